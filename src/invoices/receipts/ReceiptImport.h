#pragma once
// "Importa ricevute SdI" without its screen: each file chosen is read
// (invoices/receipts/ReceiptXml), matched to the issued invoice whose file it
// answers (NomeFile, the same file name and progressive; a notice's own name
// in the exchange system's form "IT…_…_RC_001.xml" must agree with it), copied
// whole into the invoice's year folder beside its e-invoice (kept for the
// accountant's package), and only then recorded (invoices/receipts/
// ReceiptState). A file that cannot be read, is no receipt, fails its schema
// or answers no issued invoice changes nothing and is listed with the reason.
#include <QList>
#include <QString>
#include <QStringList>

struct ReceiptImportLine {
    QString file;    // the name of the file chosen
    QString invoice; // "7/2026", empty when none matched
    QString state;   // the invoice's state after it, empty when not applied
    QString detail;  // what it says, or why it was not applied
    bool applied = false;
};

namespace ReceiptImport {
QList<ReceiptImportLine> run(const QStringList &paths);
} // namespace ReceiptImport
