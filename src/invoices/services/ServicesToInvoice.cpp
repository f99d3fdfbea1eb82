#include "invoices/services/ServicesToInvoice.h"

#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "core/text/Amounts.h"
#include "core/text/Formats.h"
#include "core/text/TextRules.h"
#include "invoices/services/InvoicedServices.h"

#include <QFileInfo>

namespace ServicesToInvoice {

std::optional<ServicesFound> of(qint64 client, qint64 invoiceRecord, const QSet<QString> &onScreen) {
    ServicesFound found;
    const QString path = ProgramFolder::file(Archives::servicesFileName(client));
    if (client <= 0 || !QFileInfo::exists(path))
        return found; // no service supplied yet
    const std::optional<QSet<QString>> taken = InvoicedServices::taken(invoiceRecord);
    if (!taken)
        return std::nullopt;
    const RecordLayout &layout = Archives::services();
    const int date = layout.indexOf("Data"), services = layout.indexOf("Servizi"),
              amount = layout.indexOf("Importo");
    const bool read = RecordScan::forEach(path, layout, [&](const char *record, qint64 n) {
        const QString id = InvoicedServices::id(client, n);
        if (taken->contains(id) || onScreen.contains(id))
            return true;
        const QString stored = Text::trim(decodeField(layout, record, amount));
        // The amount as the services list reads it: digits and a decimal
        // comma, rounded half up once to the cent; never through a binary fraction.
        if (!Formats::isDecimalShape(stored, false)) {
            ++found.unreadable;
            return true;
        }
        found.open << ServiceToInvoice{n, Text::trim(decodeField(layout, record, date)),
                                       Text::trim(decodeField(layout, record, services)),
                                       Amounts::hundredths(stored)};
        return true;
    });
    if (!read)
        return std::nullopt;
    return found;
}

InvoiceLine line(const ServiceToInvoice &service, qint64 client, int rate, const QString &natura) {
    InvoiceLine line;
    line.description = service.date + QStringLiteral(" \u2013 ") + service.services;
    line.quantity = Decimal::whole(1);
    line.unitPrice = Decimal::fromCents(service.cents);
    line.rate = rate;
    line.natura = natura;
    line.service = InvoicedServices::id(client, service.entry);
    return line;
}

} // namespace ServicesToInvoice
