#pragma once
// Where an issued invoice stands with the exchange system. Every receipt
// applied is one record of Ricevute_Fatture.pro (appended under the file's
// lock, never written over), keyed by the invoice's header record number and
// the file name it answers: an invoice sent again under a new file name starts
// afresh. The state is the receipt of highest rank for the invoice's current
// file (the latest among equals), so receipts read in any order give the same
// state; an invoice without receipts keeps its header's state ("Emessa").
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace ReceiptState {

QString path();

struct Entry {
    qint64 invoice = 0; // header record number in Fatture.pro
    QString fileName;   // the invoice file it answers ("IT01234567897_00001.xml")
    QString kind;       // "RC", "NS", ...
    QString state;      // "Consegnata", ...
    QString receipt;    // the receipt's file name, kept in the invoice's year folder
    QString date;
    QString identifier; // IdentificativoSdI
    QString detail;     // what the office was told (errors cut to the field)
};

// The receipts applied to header record invoice (every file name), in order;
// nothing when the file cannot be read.
std::optional<QList<Entry>> of(qint64 invoice);
// False when the file cannot be written.
bool add(const Entry &entry);

// The state of header record headerRecord: the receipts' for its current file,
// else its header's; empty when the header cannot be read.
QString stateOf(qint64 headerRecord);
// The receipts' state of every invoice that has one for its current file
// (header record → state), for lists and the register; nothing when a file
// cannot be read.
std::optional<QHash<qint64, QString>> states();

// The base of an invoice file name, for matching: "IT01234567897_00001" for
// "IT01234567897_00001.xml" or ".xml.p7m", in capitals.
QString baseName(const QString &fileName);

} // namespace ReceiptState
