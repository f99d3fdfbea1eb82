#include "invoices/payments/Payments.h"

#include "core/platform/Clock.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordFile.h"
#include "core/records/RecordScan.h"
#include "core/text/Formats.h"
#include "invoices/einvoice/Decimal.h"
#include "invoices/payments/Receivables.h"

namespace {

QString path() { return ProgramFolder::file(Archives::payments().fileName()); }

} // namespace

namespace Payments {

QStringList methods() {
    return {QStringLiteral("Bonifico bancario"),  QStringLiteral("Contanti"), QStringLiteral("Assegno"),
            QStringLiteral("Carta di pagamento"), QStringLiteral("RiBa"),     QStringLiteral("RID / SDD"),
            QStringLiteral("Compensazione")};
}

bool record(const Payment &payment) {
    Record r(Archives::payments());
    r.set("Fattura", QString::number(payment.invoice));
    r.set("NomeFile", payment.fileName);
    r.set("Data", Formats::dateText(payment.date));
    r.set("Metodo", payment.method);
    r.set("Importo", Decimal::fromCents(payment.cents).text());
    RecordFile file(path(), Archives::payments().size());
    if (!file.open())
        return false;
    const bool written = file.append(r.bytes());
    file.close();
    return written;
}

std::optional<QList<Payment>> all(int *leftOut) {
    const RecordLayout &layout = Archives::payments();
    const int fattura = layout.require("Fattura"), nomeFile = layout.require("NomeFile"),
              data = layout.require("Data"), metodo = layout.require("Metodo"),
              importo = layout.require("Importo");
    QList<Payment> out;
    int unreadable = 0;
    const bool read = RecordScan::forEach(path(), layout, [&](const char *record, qint64) {
        Payment p;
        bool numbered = false;
        p.invoice = decodeField(layout, record, fattura).toLongLong(&numbered);
        p.fileName = decodeField(layout, record, nomeFile);
        p.date = Formats::parseDate(fieldBytes(layout, record, data));
        p.method = decodeField(layout, record, metodo);
        const std::optional<Decimal> amount = Decimal::parse(decodeField(layout, record, importo));
        const std::optional<qint64> cents =
            amount && amount->decimals() <= 2 ? amount->timesInCents(Decimal::whole(1)) : std::nullopt;
        if (!numbered || !p.date.isValid() || !cents) {
            ++unreadable;
            return true;
        }
        p.cents = *cents;
        out.append(p);
        return true;
    });
    if (leftOut)
        *leftOut = unreadable;
    if (!read)
        return std::nullopt;
    return out;
}

qint64 paidCents(qint64 headerRecord) {
    const ReceivablesBook book = Receivables::read(Clock::today());
    const Receivable *r = book.find(headerRecord);
    return r ? r->paidCents + r->creditedCents : 0;
}

} // namespace Payments
