#pragma once
// The payments received for issued invoices, in Incassi.pro: one record per
// payment, naming the invoice by its header's record number and file name.
// Partial payments add up; a credit note settles what it credits (read from
// the invoice headers, never stored twice). Its screen: invoices/payments/Incassi.
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace Payments {

struct Payment {
    qint64 invoice = 0; // the header's record number in Fatture.pro
    QString fileName;   // the invoice's e-invoice file name, as a check
    QDate date;
    QString method;
    qint64 cents = 0;
};

// The methods offered when a payment is recorded.
QStringList methods();

// Appends the payment (one record, under the file's lock, so two desks
// recording at once lose none). False when it cannot be written.
bool record(const Payment &payment);

// Every readable payment; one whose date or amount cannot be read is left out
// and counted in leftOut. Nothing when the file cannot be read.
std::optional<QList<Payment>> all(int *leftOut = nullptr);

// What settles the invoice of header record `headerRecord`: its payments plus
// the credit notes issued against it, in cents (0 for no such invoice). Each
// call reads both archives: for many invoices at once (a register), read
// Receivables once instead.
qint64 paidCents(qint64 headerRecord);

} // namespace Payments
