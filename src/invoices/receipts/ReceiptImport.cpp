#include "invoices/receipts/ReceiptImport.h"

#include "core/files/WholeFileWriter.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/einvoice/EInvoiceFile.h"
#include "invoices/receipts/ReceiptState.h"
#include "invoices/receipts/ReceiptXml.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Larger than any notice the exchange system sends, signature included.
constexpr qint64 LargestReceipt = 4 * 1024 * 1024;

struct IssuedInvoice {
    qint64 record = 0;
    QString number, year, fileName;
};

// The issued invoice whose file is base; nothing when none (or the archive cannot be read).
std::optional<IssuedInvoice> issuedWithFile(const QString &base, bool &readable) {
    const RecordLayout &layout = Archives::invoices();
    const int state = layout.require("Stato"), file = layout.require("NomeFile");
    std::optional<IssuedInvoice> found;
    readable = RecordScan::forEach(InvoiceStore::headersPath(), layout, [&](const char *bytes, qint64 n) {
        if (decodeField(layout, bytes, state) != QLatin1String(InvoiceRecord::Issued))
            return true;
        const QString name = decodeField(layout, bytes, file);
        if (ReceiptState::baseName(name) != base)
            return true;
        found = IssuedInvoice{n, decodeField(layout, bytes, layout.require("Numero")),
                              decodeField(layout, bytes, layout.require("Anno")), name};
        return false;
    });
    return found;
}

// "IT01234567897_00001_RC_001.xml": the invoice's base, the type, the number.
const QRegularExpression &notice() {
    static const QRegularExpression form(
        QStringLiteral("^([A-Z]{2}[A-Z0-9]{1,28}_[A-Z0-9]{1,5})_([A-Z]{2})_([0-9]{3})\\.XML$"),
        QRegularExpression::CaseInsensitiveOption);
    return form;
}

enum class Kept { Written, AlreadyThere, Conflict, Failed };

// Puts the receipt's bytes at name in folder, unless a file of that name holds them already.
Kept keep(const QString &folder, const QString &name, const QByteArray &bytes) {
    QFile existing(folder + name);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly))
            return Kept::Failed;
        return existing.readAll() == bytes ? Kept::AlreadyThere : Kept::Conflict;
    }
    WholeFileWriter writer(folder + name);
    if (!writer.open() || !writer.write(bytes))
        return Kept::Failed;
    switch (writer.commitAsNew()) {
    case WholeFileWriter::Placing::Placed:
        return Kept::Written;
    case WholeFileWriter::Placing::TargetExists:
        writer.cancel();
        return keep(folder, name, bytes); // another desk kept one meanwhile: compare with it
    case WholeFileWriter::Placing::Failed:
        break;
    }
    return Kept::Failed;
}

// The name the receipt is kept under: its own when it has the exchange
// system's form, else one in that form with the first free number.
QString keptName(const QString &chosen, const QString &base, const QString &code, const QString &folder,
                 const QByteArray &bytes) {
    if (notice().match(chosen).hasMatch())
        return chosen;
    for (int n = 1; n < 1000; ++n) {
        const QString name = QStringLiteral("%1_%2_%3.xml").arg(base, code).arg(n, 3, 10, QLatin1Char('0'));
        QFile f(folder + name);
        if (!f.exists() || (f.open(QIODevice::ReadOnly) && f.readAll() == bytes))
            return name;
    }
    return {};
}

ReceiptImportLine importOne(const QString &path) {
    ReceiptImportLine line;
    line.file = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > LargestReceipt) {
        line.detail = file.isOpen() ? QStringLiteral("Il file è troppo grande per essere una ricevuta.")
                                    : QStringLiteral("Il file non si può leggere.");
        return line;
    }
    const QByteArray bytes = file.readAll();
    file.close();
    const ReceiptXml::Read read = ReceiptXml::read(bytes);
    if (!read.receipt) {
        line.detail = read.problem;
        return line;
    }
    const Receipt &receipt = *read.receipt;
    const QString base = ReceiptState::baseName(receipt.invoiceFile);
    const QRegularExpressionMatch form = notice().match(line.file);
    if (form.hasMatch() &&
        (form.captured(1).toUpper() != base || form.captured(2).toUpper() != receipt.code())) {
        line.detail =
            QStringLiteral("Il nome del file non corrisponde alla ricevuta che contiene (%1 per il file "
                           "%2).")
                .arg(receipt.code(), receipt.invoiceFile);
        return line;
    }
    bool readable = true;
    const std::optional<IssuedInvoice> invoice = issuedWithFile(base, readable);
    if (!readable) {
        line.detail = QStringLiteral("L'archivio delle fatture non si può leggere.");
        return line;
    }
    if (!invoice) {
        line.detail =
            QStringLiteral("Nessuna fattura emessa corrisponde al file %1.").arg(receipt.invoiceFile);
        return line;
    }
    line.invoice = invoice->number + QLatin1Char('/') + invoice->year;
    const QString folder = EInvoiceFile::folder(invoice->year.toInt());
    const QString name = keptName(line.file, base, receipt.code(), folder, bytes);
    const std::optional<QList<ReceiptState::Entry>> earlier = ReceiptState::of(invoice->record);
    if (!earlier) {
        line.detail = QStringLiteral("L'archivio delle ricevute non si può leggere.");
        return line;
    }
    for (const ReceiptState::Entry &e : *earlier)
        if (e.receipt.compare(name, Qt::CaseInsensitive) == 0 &&
            keep(folder, name, bytes) == Kept::AlreadyThere) {
            line.state = ReceiptState::stateOf(invoice->record);
            line.detail = QStringLiteral("Ricevuta già importata.");
            return line;
        }
    switch (name.isEmpty() ? Kept::Conflict : keep(folder, name, bytes)) {
    case Kept::Written:
    case Kept::AlreadyThere:
        break;
    case Kept::Conflict:
        line.detail =
            QStringLiteral("Nella cartella della fattura c'è già una ricevuta %1 diversa da questa.")
                .arg(name.isEmpty() ? line.file : name);
        return line;
    case Kept::Failed:
        line.detail = QStringLiteral("La ricevuta non si può copiare nella cartella %1.").arg(folder);
        return line;
    }
    const ReceiptState::Entry entry{
        invoice->record, invoice->fileName,  receipt.code(),  receipt.state(), name,
        receipt.date,    receipt.identifier, receipt.detail()};
    if (!ReceiptState::add(entry)) {
        line.detail = QStringLiteral("Lo stato della fattura non si può registrare in %1.")
                          .arg(Archives::invoiceReceipts().fileName());
        return line;
    }
    line.applied = true;
    line.state = ReceiptState::stateOf(invoice->record);
    line.detail = receipt.detail();
    return line;
}

} // namespace

namespace ReceiptImport {

QList<ReceiptImportLine> run(const QStringList &paths) {
    QList<ReceiptImportLine> lines;
    for (const QString &path : paths)
        lines << importOne(path);
    return lines;
}

} // namespace ReceiptImport
