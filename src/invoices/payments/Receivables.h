#pragma once
// Where each issued invoice stands: what it asks, what its payments and credit
// notes settled, when it falls due and how late it is; the totals due,
// overdue and collected this month. Read from Fatture.pro and Incassi.pro,
// only read. Its screen: invoices/payments/Incassi.
#include <QDate>
#include <QList>
#include <QString>

struct Receivable {
    qint64 header = 0; // the invoice's record number in Fatture.pro
    QString number, fileName, client;
    qint64 clientRecord = 0;
    QDate date, due;          // due: the header's due date, else the invoice's date
    qint64 totalCents = 0;    // the net to pay
    qint64 paidCents = 0;     // its payments
    qint64 creditedCents = 0; // its issued credit notes
    int daysLate = 0;         // days past the due date, 0 when not overdue

    qint64 outstandingCents() const { return totalCents - paidCents - creditedCents; }
    bool isOverdue() const { return daysLate > 0; }
};

struct ReceivablesBook {
    QList<Receivable> invoices; // every issued invoice (no credit note), by due date
    qint64 dueCents = 0;        // outstanding on all of them
    qint64 overdueCents = 0;    // outstanding past the due date
    qint64 collectedCents = 0;  // payments dated in today's month
    int leftOut = 0;            // headers and payments that could not be read
    bool readable = true;       // false when an archive could not be read

    // The invoices not fully settled, by due date.
    QList<Receivable> open() const;
    const Receivable *find(qint64 header) const;
};

namespace Receivables {

ReceivablesBook read(const QDate &today);

} // namespace Receivables
