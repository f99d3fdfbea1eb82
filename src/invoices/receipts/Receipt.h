#pragma once
// One answer of the exchange system (SdI) about an invoice file, as read from
// its XML notice: what it says and the state it gives the invoice.
#include <QList>
#include <QString>

struct ReceiptError {
    QString code;
    QString description;
    QString suggestion;
};

struct Receipt {
    enum class Kind {
        Delivered,    // RC: RicevutaConsegna
        Rejected,     // NS: RicevutaScarto / NotificaScarto
        NotDelivered, // MC: RicevutaImpossibilitaRecapito / NotificaMancataConsegna
        Outcome,      // NE: NotificaEsito, accepted (EC01) or refused (EC02) by the office
        TermsElapsed, // DT: NotificaDecorrenzaTermini, no answer from the office in 15 days
    };
    Kind kind = Kind::Delivered;
    bool publicOffice = false; // the public administration's notices (MessaggiTypes)
    QString identifier;        // IdentificativoSdI
    QString invoiceFile;       // NomeFile: the invoice file it answers
    QString date;              // when delivered or received, as written
    QString description;       // Descrizione, when given
    bool accepted = false;     // NE: EC01
    QList<ReceiptError> errors;

    // "RC", "NS", "MC", "NE", "DT": the type in the notice's file name.
    QString code() const;
    // The invoice's state after it.
    QString state() const;
    // Later notices outrank earlier ones (NS / MC < RC < NE / DT), so the
    // state does not depend on the order they are read in.
    int rank() const;
    // What the office is told, in Italian (the errors with their suggestions).
    QString detail() const;
};

namespace ReceiptStates {
inline constexpr const char *Delivered = "Consegnata";
inline constexpr const char *NotDelivered = "Non consegnata";
inline constexpr const char *Rejected = "Scartata";
inline constexpr const char *Accepted = "Accettata";
inline constexpr const char *Refused = "Rifiutata";
inline constexpr const char *TermsElapsed = "Decorrenza termini";
// The rank of a stored state (0 for none or an unknown text).
int rank(const QString &state);
} // namespace ReceiptStates
