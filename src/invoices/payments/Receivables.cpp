#include "invoices/payments/Receivables.h"

#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "core/text/Formats.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/einvoice/Decimal.h"
#include "invoices/payments/Payments.h"

#include <QHash>

#include <algorithm>

namespace {

constexpr const char *CreditNote = "TD04";

std::optional<qint64> cents(const QString &stored) {
    const std::optional<Decimal> d = Decimal::parse(stored);
    if (!d || d->decimals() > 2)
        return std::nullopt;
    return d->timesInCents(Decimal::whole(1));
}

// The key a credit note names its invoice by: number and date.
QString linkKey(const QString &number, const QDate &date) {
    return number + QLatin1Char('|') + date.toString(Qt::ISODate);
}

} // namespace

QList<Receivable> ReceivablesBook::open() const {
    QList<Receivable> out;
    for (const Receivable &r : invoices)
        if (r.outstandingCents() > 0)
            out.append(r);
    return out;
}

const Receivable *ReceivablesBook::find(qint64 header) const {
    for (const Receivable &r : invoices)
        if (r.header == header)
            return &r;
    return nullptr;
}

namespace Receivables {

ReceivablesBook read(const QDate &today) {
    ReceivablesBook book;
    const RecordLayout &layout = Archives::invoices();
    const int stato = layout.require("Stato"), tipo = layout.require("Tipo"),
              numero = layout.require("Numero"), data = layout.require("Data"),
              scadenza = layout.require("Scadenza"), nomeFile = layout.require("NomeFile"),
              denominazione = layout.require("Denominazione"), cliente = layout.require("Cliente"),
              netto = layout.require("Netto"), totale = layout.require("Totale"),
              rifNumero = layout.require("RifNumero"), rifData = layout.require("RifData");
    const QString issued = QString::fromLatin1(InvoiceRecord::Issued);
    QHash<QString, qint64> credited; // by the credited invoice's number and date
    const auto amountOf = [&](const char *record) {
        const QString net = decodeField(layout, record, netto);
        return cents(net.isEmpty() ? decodeField(layout, record, totale) : net);
    };
    book.readable = RecordScan::forEach(
        ProgramFolder::file(layout.fileName()), layout, [&](const char *record, qint64 n) {
            if (decodeField(layout, record, stato) != issued)
                return true;
            const std::optional<qint64> amount = amountOf(record);
            const QDate date = Formats::parseDate(fieldBytes(layout, record, data));
            if (!amount || !date.isValid()) {
                ++book.leftOut;
                return true;
            }
            if (decodeField(layout, record, tipo) == QLatin1String(CreditNote)) {
                credited[linkKey(decodeField(layout, record, rifNumero),
                                 Formats::parseDate(fieldBytes(layout, record, rifData)))] += *amount;
                return true;
            }
            Receivable r;
            r.header = n;
            r.number = decodeField(layout, record, numero);
            r.fileName = decodeField(layout, record, nomeFile);
            r.client = decodeField(layout, record, denominazione);
            r.clientRecord = decodeField(layout, record, cliente).toLongLong();
            r.date = date;
            const QDate due = Formats::parseDate(fieldBytes(layout, record, scadenza));
            r.due = due.isValid() ? due : date;
            r.totalCents = *amount;
            r.daysLate = r.due < today ? int(r.due.daysTo(today)) : 0;
            book.invoices.append(r);
            return true;
        });

    QHash<qint64, qsizetype> byHeader;
    for (qsizetype i = 0; i < book.invoices.size(); ++i) {
        Receivable &r = book.invoices[i];
        byHeader.insert(r.header, i);
        r.creditedCents = credited.value(linkKey(r.number, r.date));
    }
    int leftOutPayments = 0;
    const std::optional<QList<Payments::Payment>> payments = Payments::all(&leftOutPayments);
    book.leftOut += leftOutPayments;
    if (!payments)
        book.readable = false;
    for (const Payments::Payment &p : payments.value_or(QList<Payments::Payment>())) {
        if (p.date.year() == today.year() && p.date.month() == today.month())
            book.collectedCents += p.cents;
        const auto at = byHeader.constFind(p.invoice);
        // A payment counts for the invoice it names only while that record
        // still holds the same file: never for a record used otherwise.
        if (at != byHeader.cend() && book.invoices.at(*at).fileName == p.fileName)
            book.invoices[*at].paidCents += p.cents;
    }

    std::stable_sort(book.invoices.begin(), book.invoices.end(),
                     [](const Receivable &a, const Receivable &b) {
                         return a.due != b.due ? a.due < b.due : a.header < b.header;
                     });
    for (const Receivable &r : std::as_const(book.invoices)) {
        const qint64 outstanding = r.outstandingCents();
        if (outstanding <= 0)
            continue;
        book.dueCents += outstanding;
        if (r.isOverdue())
            book.overdueCents += outstanding;
    }
    return book;
}

} // namespace Receivables
