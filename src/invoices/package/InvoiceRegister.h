#pragma once
// The register of the invoices issued in a period, "Registro_Fatture_<period>.xls"
// (core/files/Workbook): number, date, client, VAT number, the taxable amount
// and the tax of each rate and Natura the period holds, stamp duty, total,
// state (the exchange system's, invoices/receipts/ReceiptState) and paid, then
// a row of totals. Amounts come from the invoice's lines by the one rule of the
// e-invoice (invoices/einvoice/Totals), in cents; a credit note's are negative,
// so the totals are what was billed net.
#include "invoices/einvoice/Invoice.h"
#include "invoices/einvoice/Totals.h"
#include "invoices/package/PackagePeriod.h"

#include <QList>
#include <QString>

#include <optional>

struct RegisterEntry {
    qint64 record = 0; // header record number in Fatture.pro
    Invoice invoice;
    InvoiceTotals totals;
    QString fileName; // the e-invoice's
    QString state;    // the receipts' state, or the header's
    QString paid;     // "Sì", "In parte" or "No"; empty for a credit note
};

namespace InvoiceRegister {

// The issued invoices dated in period, by year and number; nothing when an
// archive or an invoice cannot be read (problem says which).
std::optional<QList<RegisterEntry>> entries(const PackagePeriod &period, QString &problem);

QString fileName(const PackagePeriod &period); // "Registro_Fatture_2026-03.xls"
// The register's bytes.
QByteArray document(const PackagePeriod &period, const QList<RegisterEntry> &entries);

} // namespace InvoiceRegister
