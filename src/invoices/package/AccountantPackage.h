#pragma once
// "Invia al commercialista" without its screen: one ZIP for a month or a
// quarter, "Fatture_<period>.zip", holding every e-invoice issued in it, its
// courtesy copy where one was made, the exchange system's receipts kept for
// it, and the register (invoices/package/InvoiceRegister). The archive is made
// in memory by libzip and written through core/files/WholeFileWriter (a
// temporary beside it, renamed when whole): a failed write leaves no package
// and an earlier one of that name as it was. An e-invoice or a receipt that
// cannot be read stops it; a missing courtesy copy is only told.
#include "invoices/package/PackagePeriod.h"

#include <QString>
#include <QStringList>

struct PackageResult {
    bool written = false;
    QString problem;           // why not
    QString path;              // the package written
    int invoices = 0;          // e-invoices in it
    int receipts = 0;          // receipts in it
    QStringList missingCopies; // invoices ("7/2026") without a courtesy copy
};

namespace AccountantPackage {

QString fileName(const PackagePeriod &period); // "Fatture_2026-03.zip"
// Writes the package of period into folder (with or without a trailing "/").
PackageResult write(const PackagePeriod &period, const QString &folder);

} // namespace AccountantPackage
