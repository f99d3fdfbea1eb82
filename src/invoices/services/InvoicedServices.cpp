#include "invoices/services/InvoicedServices.h"

#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "invoices/archive/InvoiceStore.h"

#include <QFileInfo>

namespace InvoicedServices {

QString id(qint64 client, qint64 entry) { return QStringLiteral("%1/%2").arg(client).arg(entry); }

std::optional<QSet<QString>> taken(qint64 except) {
    QSet<QString> out;
    const QString path = InvoiceStore::linesPath();
    if (!QFileInfo::exists(path))
        return out; // no invoice yet
    const RecordLayout &layout = Archives::invoiceLines();
    const int owner = layout.indexOf("Fattura"), service = layout.indexOf("Servizio");
    const QByteArray skipped = except > 0 ? QByteArray::number(except) : QByteArray();
    const bool read = RecordScan::forEach(path, layout, [&](const char *record, qint64) {
        const QByteArrayView invoice = fieldBytes(layout, record, owner);
        const QByteArrayView from = fieldBytes(layout, record, service);
        if (!invoice.isEmpty() && !from.isEmpty() && invoice != skipped)
            out.insert(QString::fromLatin1(from.data(), from.size()));
        return true;
    });
    if (!read)
        return std::nullopt;
    return out;
}

std::optional<QList<TakenService>> takenElsewhere(const Invoice &invoice, qint64 record) {
    QList<TakenService> out;
    bool any = false;
    for (const InvoiceLine &line : invoice.lines)
        any = any || !line.service.isEmpty();
    if (!any)
        return out;
    const std::optional<QSet<QString>> elsewhere = taken(record);
    if (!elsewhere)
        return std::nullopt;
    for (const InvoiceLine &line : invoice.lines)
        if (!line.service.isEmpty() && elsewhere->contains(line.service))
            out << TakenService{line.service, line.description};
    return out;
}

} // namespace InvoicedServices
