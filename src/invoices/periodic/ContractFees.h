#pragma once
// The contracts whose fee falls due in a month, each with what stands in the
// way of its invoice or the invoice it already has. A contract is read from
// Contratti.pro through core/: "Periodicità canone" (txtPeriodicita) as a
// rhythm counted from "Data stipula" (txtData), the fee txtImpCanone (four
// decimals, rounded half up to the cent), and the client's billing data found
// by the contract's copies of the client's VAT number (txtPartitaIvaCli) or
// tax code (txtCodFiscCli). The periods already invoiced are in
// Fatture_Canoni.pro (invoices/periodic/FeeBatch writes it).
#include "invoices/einvoice/Invoice.h"
#include "invoices/periodic/Periodicity.h"

#include <QList>
#include <QString>

#include <optional>

// A month as the user types it: "mm/yyyy".
struct FeePeriod {
    int year = 0;
    int month = 0;
    static std::optional<FeePeriod> parse(const QString &text);
    static FeePeriod of(const QDate &day);
    QString text() const;
};

struct ContractFee {
    enum class State {
        ToInvoice,          // draft holds the invoice to make
        Draft,              // invoiced by the draft of header record invoice
        Issued,             // invoiced and issued: invoiceNumber
        UnknownPeriodicity, // listed every month, never invoiced
        UnreadableDate,
        UnreadableFee,
        NoBillingData,
        ClientUnreadable,
    };
    qint64 contract = 0; // record number in Contratti.pro
    QString number;      // txtNumContratto
    QString client;
    QString periodicity; // as typed
    QString feeText;     // as typed
    qint64 cents = 0;
    State state = State::ToInvoice;
    qint64 invoice = 0;
    QString invoiceNumber;
    Invoice draft;

    // What the list's state column says, in Italian.
    QString stateText() const;
};

namespace ContractFees {

QString claimsPath(); // Fatture_Canoni.pro in the program folder

// The invoice line of a contract's fee: "Canone <periodicità> <mm/yyyy>,
// contratto n. <number>".
QString lineText(const Periodicity &rhythm, const FeePeriod &period, const QString &number);

// Every contract whose fee falls due in period (and every one whose rhythm
// or date cannot be read), in the archive's order; a draft for those to
// invoice, dated today with the settings' payment. Nothing when an archive
// cannot be read.
std::optional<QList<ContractFee>> due(const FeePeriod &period);

} // namespace ContractFees
