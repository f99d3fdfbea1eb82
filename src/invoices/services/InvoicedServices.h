#pragma once
// Which services supplied are on an invoice already. A line imported from
// the services file names the service it came from ("<client>/<entry>", the
// client's record number and the entry's record number in its services
// file); the services file itself is never changed. A service counts as taken
// while a line of any invoice, draft or issued, holds it: a line taken off a
// draft belongs to no invoice any more and frees it.
// Its screens: invoices/services/ServiziDaFatturare, invoices/card/Fatture.
#include "invoices/einvoice/Invoice.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct TakenService {
    QString service;     // "<client>/<entry>"
    QString description; // the line that holds it here
};

namespace InvoicedServices {

QString id(qint64 client, qint64 entry);

// The services held by the lines of every invoice but header record number
// except (0: every invoice); nothing when the lines cannot be read.
std::optional<QSet<QString>> taken(qint64 except);
// The invoice's lines whose services another invoice holds.
std::optional<QList<TakenService>> takenElsewhere(const Invoice &invoice, qint64 record);

} // namespace InvoicedServices
