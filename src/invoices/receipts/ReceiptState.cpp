#include "invoices/receipts/ReceiptState.h"

#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "core/records/RecordScan.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/receipts/Receipt.h"

#include <QFile>

namespace {

ReceiptState::Entry entryOf(const Record &r) {
    return {r.get("Fattura").toLongLong(),
            r.get("NomeFile"),
            r.get("Tipo"),
            r.get("Stato"),
            r.get("Ricevuta"),
            r.get("Data"),
            r.get("IdSdI"),
            r.get("Dettaglio")};
}

// Every entry, in the order appended.
std::optional<QList<ReceiptState::Entry>> all() {
    const RecordLayout &layout = Archives::invoiceReceipts();
    QList<ReceiptState::Entry> entries;
    if (!QFile::exists(ReceiptState::path()))
        return entries; // no receipt yet: reading makes no file
    Record r(layout);
    const bool read = RecordScan::forEach(ReceiptState::path(), layout, [&](const char *bytes, qint64) {
        r.bytes() = QByteArray(bytes, layout.size());
        entries << entryOf(r);
        return true;
    });
    if (!read)
        return std::nullopt;
    return entries;
}

// The state the entries give file name fileName: highest rank, latest among equals.
QString stateFrom(const QList<ReceiptState::Entry> &entries, qint64 invoice, const QString &fileName) {
    QString state;
    int best = 0;
    const QString base = ReceiptState::baseName(fileName);
    for (const ReceiptState::Entry &e : entries)
        if (e.invoice == invoice && ReceiptState::baseName(e.fileName) == base) {
            const int rank = ReceiptStates::rank(e.state);
            if (rank >= best && rank > 0) {
                best = rank;
                state = e.state;
            }
        }
    return state;
}

} // namespace

namespace ReceiptState {

QString path() { return ProgramFolder::path() + Archives::invoiceReceipts().fileName(); }

QString baseName(const QString &fileName) {
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return (dot < 0 ? fileName : fileName.left(dot)).trimmed().toUpper();
}

std::optional<QList<Entry>> of(qint64 invoice) {
    const std::optional<QList<Entry>> entries = all();
    if (!entries)
        return std::nullopt;
    QList<Entry> found;
    for (const Entry &e : *entries)
        if (e.invoice == invoice)
            found << e;
    return found;
}

bool add(const Entry &entry) {
    Record r(Archives::invoiceReceipts());
    r.set("Fattura", QString::number(entry.invoice));
    r.set("NomeFile", entry.fileName);
    r.set("Tipo", entry.kind);
    r.set("Stato", entry.state);
    r.set("Ricevuta", entry.receipt);
    r.set("Data", entry.date);
    r.set("IdSdI", entry.identifier);
    r.set("Dettaglio", QString(entry.detail).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    RecordFile file(path(), r.layout().size());
    if (!file.open())
        return false;
    const bool written = file.append(r.bytes());
    file.close();
    return written;
}

QString stateOf(qint64 headerRecord) {
    Record header(Archives::invoices());
    if (!RecordScan::readRecord(InvoiceStore::headersPath(), headerRecord, header))
        return {};
    const std::optional<QList<Entry>> entries = all();
    const QString received = entries ? stateFrom(*entries, headerRecord, header.get("NomeFile")) : QString();
    return received.isEmpty() ? InvoiceRecord::state(header) : received;
}

std::optional<QHash<qint64, QString>> states() {
    const std::optional<QList<Entry>> entries = all();
    if (!entries)
        return std::nullopt;
    QHash<qint64, QString> result;
    if (entries->isEmpty())
        return result;
    QHash<qint64, QList<Entry>> byInvoice;
    for (const Entry &e : *entries)
        byInvoice[e.invoice] << e;
    const RecordLayout &layout = Archives::invoices();
    const int fileField = layout.require("NomeFile");
    const bool read =
        RecordScan::forEach(InvoiceStore::headersPath(), layout, [&](const char *bytes, qint64 n) {
            const auto own = byInvoice.constFind(n);
            if (own == byInvoice.constEnd())
                return true;
            const QString state = stateFrom(*own, n, decodeField(layout, bytes, fileField));
            if (!state.isEmpty())
                result.insert(n, state);
            return true;
        });
    if (!read)
        return std::nullopt;
    return result;
}

} // namespace ReceiptState
