#include "invoices/periodic/ContractFees.h"

#include "core/platform/Clock.h"
#include "core/platform/ProgramFolder.h"
#include "core/records/Archives.h"
#include "core/records/RecordScan.h"
#include "core/text/Formats.h"
#include "core/text/TextRules.h"
#include "invoices/archive/InvoiceRecord.h"
#include "invoices/archive/InvoiceStore.h"
#include "invoices/billing/BillingData.h"
#include "invoices/card/ClientBuyer.h"
#include "invoices/card/NewLineTax.h"
#include "invoices/settings/InvoiceSettings.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace {

struct Invoiced {
    qint64 header = 0;
    QString state;
    QString number;
};

QString key(qint64 contract, const QString &period) { return QString::number(contract) + u'|' + period; }

// The periods invoiced: a record whose invoice is a header of Fatture.pro.
// One given back (empty) or naming a header never written is no invoice.
std::optional<QHash<QString, Invoiced>> invoiced() {
    QHash<QString, Invoiced> found;
    if (!QFileInfo::exists(ContractFees::claimsPath()))
        return found;
    const RecordLayout &claims = Archives::contractFees();
    const int contract = claims.indexOf("Contratto"), period = claims.indexOf("Periodo"),
              invoice = claims.indexOf("Fattura");
    QHash<qint64, QString> byHeader;
    if (!RecordScan::forEach(ContractFees::claimsPath(), claims, [&](const char *r, qint64) {
            const qint64 header = fieldBytes(claims, r, invoice).toByteArray().toLongLong();
            if (header > 0)
                byHeader.insert(header, key(fieldBytes(claims, r, contract).toByteArray().toLongLong(),
                                            decodeField(claims, r, period)));
            return true;
        }))
        return std::nullopt;
    if (byHeader.isEmpty())
        return found;
    const RecordLayout &headers = Archives::invoices();
    const int state = headers.indexOf("Stato"), number = headers.indexOf("Numero"),
              year = headers.indexOf("Anno");
    if (!RecordScan::forEach(InvoiceStore::headersPath(), headers, [&](const char *r, qint64 n) {
            if (const auto k = byHeader.constFind(n); k != byHeader.cend())
                found.insert(*k, {n, decodeField(headers, r, state),
                                  decodeField(headers, r, number) + u'/' + decodeField(headers, r, year)});
            return true;
        }))
        return std::nullopt;
    return found;
}

std::optional<qint64> feeCents(const QString &text) {
    const std::optional<Decimal> fee = Decimal::parse(Text::trim(text));
    if (!fee || fee->isNegative() || fee->isZero())
        return std::nullopt;
    return fee->timesInCents(Decimal::whole(1));
}

// What every draft of the month shares: today's date and the settings' payment.
Invoice blankDraft() {
    Invoice draft;
    draft.date = Clock::today();
    draft.payment = InvoiceSettings::payment();
    draft.paymentDays = InvoiceSettings::paymentDays();
    draft.due = draft.date.addDays(draft.paymentDays);
    return draft;
}

Invoice draftFor(Invoice draft, const Buyer &buyer, const QString &line, qint64 cents, const Seller &seller) {
    draft.buyer = buyer;
    const LineTax tax = NewLineTax::of(buyer, seller);
    InvoiceLine fee;
    fee.description = line;
    fee.unitPrice = Decimal::fromCents(cents);
    fee.rate = tax.rate;
    fee.natura = tax.natura;
    draft.lines << fee;
    return draft;
}

} // namespace

std::optional<FeePeriod> FeePeriod::parse(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{4})$"));
    const QRegularExpressionMatch m = form.match(Text::trim(text));
    if (!m.hasMatch())
        return std::nullopt;
    const int month = m.captured(1).toInt(), year = m.captured(2).toInt();
    if (month < 1 || month > 12 || year < 1900)
        return std::nullopt;
    return FeePeriod{year, month};
}

FeePeriod FeePeriod::of(const QDate &day) { return {day.year(), day.month()}; }

QString FeePeriod::text() const {
    return QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

QString ContractFee::stateText() const {
    switch (state) {
    case State::ToInvoice:
        return QStringLiteral("Da fatturare");
    case State::Draft:
        return QStringLiteral("Fatturato: bozza da emettere");
    case State::Issued:
        return QStringLiteral("Fatturato: fattura n. %1").arg(invoiceNumber);
    case State::UnknownPeriodicity:
        return QStringLiteral("Periodicità non riconosciuta: \"%1\"").arg(periodicity);
    case State::UnreadableDate:
        return QStringLiteral("Data di stipula non leggibile");
    case State::UnreadableFee:
        return QStringLiteral("Importo del canone non leggibile: \"%1\"").arg(feeText);
    case State::NoBillingData:
        return QStringLiteral("Il cliente non ha dati di fatturazione (partita IVA o codice fiscale "
                              "del contratto non trovati)");
    case State::ClientUnreadable:
        return QStringLiteral("La scheda del cliente non è leggibile");
    }
    return {};
}

namespace ContractFees {

QString claimsPath() { return ProgramFolder::file(Archives::contractFees().fileName()); }

QString lineText(const Periodicity &rhythm, const FeePeriod &period, const QString &number) {
    return QStringLiteral("Canone %1 %2, contratto n. %3").arg(rhythm.name(), period.text(), number);
}

std::optional<QList<ContractFee>> due(const FeePeriod &period) {
    const std::optional<QHash<QString, Invoiced>> done = invoiced();
    if (!done)
        return std::nullopt;
    const Seller seller = InvoiceSettings::seller();
    const Invoice blank = blankDraft();
    const RecordLayout &layout = Archives::contracts();
    const QString path = ProgramFolder::file(layout.fileName());
    QList<ContractFee> fees;
    if (QFileInfo::exists(path) && !RecordScan::forEach(path, layout, [&](const char *r, qint64 n) {
            const auto text = [&](const char *field) {
                return decodeField(layout, r, layout.indexOf(field));
            };
            ContractFee fee;
            fee.contract = n;
            fee.periodicity = text("txtPeriodicita");
            fee.feeText = text("txtImpCanone");
            // A contract with neither fee nor rhythm bills nothing periodically.
            if (fee.periodicity.isEmpty() && fee.feeText.isEmpty())
                return true;
            fee.number = text("txtNumContratto");
            fee.client = text("txtCliente");
            const std::optional<Periodicity> rhythm = Periodicities::read(fee.periodicity);
            const QDate signedOn = Formats::parseDate(text("txtData"));
            if (!rhythm)
                fee.state = ContractFee::State::UnknownPeriodicity;
            else if (!signedOn.isValid())
                fee.state = ContractFee::State::UnreadableDate;
            else if (!Periodicities::fallsDue(signedOn, *rhythm, period.year, period.month))
                return true;
            if (fee.state == ContractFee::State::ToInvoice) {
                if (const auto was = done->constFind(key(n, period.text())); was != done->cend()) {
                    fee.invoice = was->header;
                    fee.invoiceNumber = was->number;
                    fee.state = was->state == QLatin1String(InvoiceRecord::Issued)
                                    ? ContractFee::State::Issued
                                    : ContractFee::State::Draft;
                }
            }
            const std::optional<qint64> cents = feeCents(fee.feeText);
            if (cents)
                fee.cents = *cents;
            if (fee.state != ContractFee::State::ToInvoice) {
                fees << fee;
                return true;
            }
            if (!cents) {
                fee.state = ContractFee::State::UnreadableFee;
                fees << fee;
                return true;
            }
            const std::optional<BillingData> billing =
                BillingStore::forFiscalCode(text("txtPartitaIvaCli"), text("txtCodFiscCli"));
            const std::optional<Record> client = billing ? ClientBuyer::read(billing->client) : std::nullopt;
            if (!billing)
                fee.state = ContractFee::State::NoBillingData;
            else if (!client)
                fee.state = ContractFee::State::ClientUnreadable;
            else
                fee.draft = draftFor(blank, ClientBuyer::of(*client, billing->client),
                                     lineText(*rhythm, period, fee.number), fee.cents, seller);
            fees << fee;
            return true;
        }))
        return std::nullopt;
    return fees;
}

} // namespace ContractFees
