#include "invoices/package/InvoiceRegister.h"

#include "core/files/Workbook.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "core/text/Formats.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/payments/Receivables.h"
#include "invoices/receipts/ReceiptState.h"

#include <QMap>

#include <algorithm>

namespace {

// A summary's column key: "22%" or "0% N2.2".
QString keyOf(const TaxSummary &s) {
    QString rate = Money::text(s.rate); // hundredths of a percent read as cents: "22,00"
    if (rate.endsWith(QLatin1String(",00")))
        rate.chop(3);
    return rate + QLatin1Char('%') + (s.natura.isEmpty() ? QString() : QLatin1Char(' ') + s.natura);
}

// Rates first, highest first, then the Natura codes in order.
bool keyBefore(const std::pair<int, QString> &a, const std::pair<int, QString> &b) {
    if (a.second.isEmpty() != b.second.isEmpty())
        return a.second.isEmpty();
    return a.first != b.first ? a.first > b.first : a.second < b.second;
}

qint64 sign(const RegisterEntry &e) { return e.invoice.isCreditNote() ? -1 : 1; }

constexpr qint64 StampDutyCents = 200;

// "Sì" when its payments and credit notes settle the invoice, "In parte" when
// some of it is settled, "No" when nothing is; a credit note is not paid.
QString paidText(const ReceivablesBook &book, qint64 record) {
    const Receivable *r = book.find(record);
    if (!r)
        return QString();
    if (r->outstandingCents() <= 0)
        return QStringLiteral("Sì");
    return r->paidCents + r->creditedCents > 0 ? QStringLiteral("In parte") : QStringLiteral("No");
}

} // namespace

namespace InvoiceRegister {

QString fileName(const PackagePeriod &period) {
    return QStringLiteral("Registro_Fatture_%1.xls").arg(period.label);
}

std::optional<QList<RegisterEntry>> entries(const PackagePeriod &period, QString &problem) {
    const RecordLayout &layout = Archives::invoices();
    const int stateField = layout.require("Stato"), dateField = layout.require("Data");
    QList<qint64> records;
    if (!RecordScan::forEach(InvoiceStore::headersPath(), layout, [&](const char *bytes, qint64 n) {
            if (fieldBytes(layout, bytes, stateField) == QByteArrayView(InvoiceRecord::Issued) &&
                period.contains(Formats::parseDate(fieldBytes(layout, bytes, dateField))))
                records << n;
            return true;
        })) {
        problem = QStringLiteral("L'archivio delle fatture non si può leggere.");
        return std::nullopt;
    }
    const std::optional<QHash<qint64, QString>> states = ReceiptState::states();
    if (!states) {
        problem = QStringLiteral("L'archivio delle ricevute non si può leggere.");
        return std::nullopt;
    }
    // Only what is settled is read from it: the day given moves nothing but the days late.
    const ReceivablesBook book = Receivables::read(period.last);
    if (!book.readable) {
        problem = QStringLiteral("L'archivio degli incassi non si può leggere.");
        return std::nullopt;
    }
    QList<RegisterEntry> found;
    for (qint64 record : records) {
        const std::optional<InvoiceStore::Stored> stored = InvoiceStore::load(record);
        const std::optional<InvoiceTotals> totals = stored ? Totals::of(stored->invoice) : std::nullopt;
        if (!totals) {
            problem = QStringLiteral("La fattura registrata al numero %1 dell'archivio non si può leggere.")
                          .arg(record);
            return std::nullopt;
        }
        RegisterEntry e{record,
                        stored->invoice,
                        *totals,
                        stored->fileName,
                        states->value(record, stored->state),
                        paidText(book, record)};
        found << e;
    }
    std::sort(found.begin(), found.end(), [](const RegisterEntry &a, const RegisterEntry &b) {
        const int ya = a.invoice.date.year(), yb = b.invoice.date.year();
        return ya != yb ? ya < yb : a.invoice.number.toLongLong() < b.invoice.number.toLongLong();
    });
    return found;
}

QByteArray document(const PackagePeriod &period, const QList<RegisterEntry> &entries) {
    QList<std::pair<int, QString>> keys;
    for (const RegisterEntry &e : entries)
        for (const TaxSummary &s : e.totals.summaries)
            if (!keys.contains(std::pair{s.rate, s.natura}))
                keys << std::pair{s.rate, s.natura};
    std::sort(keys.begin(), keys.end(), keyBefore);

    QList<WorkbookColumn> columns{
        {QStringLiteral("Numero"), 8},       {QStringLiteral("Data"), 11},
        {QStringLiteral("Tipo"), 6},         {QStringLiteral("Cliente"), 36},
        {QStringLiteral("Partita IVA"), 14}, {QStringLiteral("Codice fiscale"), 18}};
    for (const auto &[rate, natura] : keys) {
        const QString key = keyOf(TaxSummary{rate, natura});
        columns << WorkbookColumn{QStringLiteral("Imponibile ") + key, 14}
                << WorkbookColumn{QStringLiteral("Imposta ") + key, 12};
    }
    columns << WorkbookColumn{QStringLiteral("Bollo"), 8} << WorkbookColumn{QStringLiteral("Totale"), 14}
            << WorkbookColumn{QStringLiteral("Stato"), 16} << WorkbookColumn{QStringLiteral("Pagata"), 10};

    const int amounts = int(keys.size()) * 2 + 2; // the summaries, stamp duty and total
    QList<qint64> sums(amounts, 0);
    QList<QStringList> rows;
    for (const RegisterEntry &e : entries) {
        QStringList row{e.invoice.number,     Formats::dateText(e.invoice.date), e.invoice.type,
                        e.invoice.buyer.name, e.invoice.buyer.vatNumber,         e.invoice.buyer.taxCode};
        QList<qint64> values(amounts, 0);
        for (const TaxSummary &s : e.totals.summaries) {
            const int at = int(keys.indexOf(std::pair{s.rate, s.natura})) * 2;
            values[at] += s.taxable;
            values[at + 1] += s.tax;
        }
        values[amounts - 2] = e.totals.stampDuty ? StampDutyCents : 0;
        values[amounts - 1] = e.totals.document;
        for (int i = 0; i < amounts; ++i) {
            const qint64 v = sign(e) * values.at(i);
            sums[i] += v;
            row << Money::text(v);
        }
        rows << (row << e.state << e.paid);
    }
    QStringList total{QStringLiteral("Totale"),
                      QString(),
                      QString(),
                      QStringLiteral("%1 documenti").arg(entries.size()),
                      QString(),
                      QString()};
    for (qint64 v : sums)
        total << Money::text(v);
    rows << (total << QString() << QString());
    return Workbook::document(QStringLiteral("Registro ") + period.label, columns, rows);
}

} // namespace InvoiceRegister
