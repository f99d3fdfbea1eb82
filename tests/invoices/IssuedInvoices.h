#pragma once
// Issued invoices and credit notes for the payments tests, stored as the
// invoice card stores them (a draft saved, then marked issued with its file).
#include "InvoiceSamples.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/einvoice/Totals.h"

namespace Issued {

struct Made {
    qint64 record = 0;
    QString fileName;
    qint64 cents = 0; // the net to pay
};

// An invoice (or a credit note of `linked`) of one line at 22% for `price`,
// numbered `number`, dated `date`, due `due` (none: no due date), of client
// record `client`.
inline Made invoice(const QString &number, const QDate &date, const QDate &due, const char *price,
                    qint64 client = 0, const Made *linked = nullptr, const QString &linkedNumber = {},
                    const QDate &linkedDate = {}) {
    Invoice i = Samples::privatePerson();
    i.buyer.clientNumber = client;
    i.buyer.name = QStringLiteral("Cliente ") + number;
    i.date = date;
    i.due = due;
    i.lines = {Samples::line(QStringLiteral("Pulizia uffici"), "1", price)};
    if (linked) {
        i.type = QString::fromLatin1(Invoice::CreditNote);
        i.linkedNumber = linkedNumber;
        i.linkedDate = linkedDate;
    }
    Made made;
    if (!InvoiceStore::saveDraft(i, made.record))
        return {};
    i.number = number;
    i.progressive = QStringLiteral("%1").arg(made.record, 5, 10, QLatin1Char('0'));
    made.fileName = QStringLiteral("IT01234567897_") + i.progressive + QStringLiteral(".xml");
    const std::optional<InvoiceTotals> totals = Totals::of(i);
    if (!totals || !InvoiceStore::markIssued(made.record, i, made.fileName, *totals))
        return {};
    made.cents = totals->toPay;
    return made;
}

} // namespace Issued
