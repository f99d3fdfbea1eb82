#include "invoices/receipts/Receipt.h"

#include "core/text/Formats.h"

#include <QDate>

QString Receipt::code() const {
    switch (kind) {
    case Kind::Delivered:
        return QStringLiteral("RC");
    case Kind::Rejected:
        return QStringLiteral("NS");
    case Kind::NotDelivered:
        return QStringLiteral("MC");
    case Kind::Outcome:
        return QStringLiteral("NE");
    case Kind::TermsElapsed:
        return QStringLiteral("DT");
    }
    return {};
}

QString Receipt::state() const {
    switch (kind) {
    case Kind::Delivered:
        return QString::fromUtf8(ReceiptStates::Delivered);
    case Kind::Rejected:
        return QString::fromUtf8(ReceiptStates::Rejected);
    case Kind::NotDelivered:
        return QString::fromUtf8(ReceiptStates::NotDelivered);
    case Kind::Outcome:
        return QString::fromUtf8(accepted ? ReceiptStates::Accepted : ReceiptStates::Refused);
    case Kind::TermsElapsed:
        return QString::fromUtf8(ReceiptStates::TermsElapsed);
    }
    return {};
}

int Receipt::rank() const { return ReceiptStates::rank(state()); }

QString Receipt::detail() const {
    switch (kind) {
    case Kind::Delivered: {
        const QDate day = QDate::fromString(date.left(10), Qt::ISODate);
        return QStringLiteral("Consegnata al destinatario") +
               (day.isValid() ? QStringLiteral(" il ") + Formats::dateText(day) : QString()) +
               QLatin1Char('.');
    }
    case Kind::NotDelivered:
        return publicOffice ? QStringLiteral("Non consegnata all'ufficio destinatario: il Sistema di "
                                             "Interscambio riprova la consegna.")
                            : QStringLiteral("Non consegnata: disponibile nell'area riservata del cliente "
                                             "(Fatture e Corrispettivi).");
    case Kind::Outcome:
        return (accepted ? QStringLiteral("Accettata dall'ufficio destinatario.")
                         : QStringLiteral("Rifiutata dall'ufficio destinatario.")) +
               (description.isEmpty() ? QString() : QStringLiteral(" Motivo: ") + description);
    case Kind::TermsElapsed:
        return QStringLiteral("Trascorsi 15 giorni senza risposta dell'ufficio destinatario: la fattura "
                              "resta valida.");
    case Kind::Rejected:
        break;
    }
    QStringList lines;
    lines << QStringLiteral("Scartata dal Sistema di Interscambio: la fattura non è stata emessa.");
    for (const ReceiptError &e : errors) {
        QString line = QStringLiteral("Errore %1: %2").arg(e.code, e.description);
        if (!e.suggestion.isEmpty())
            line += QStringLiteral(" Suggerimento: ") + e.suggestion;
        lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

namespace ReceiptStates {
int rank(const QString &state) {
    if (state == QLatin1String(Rejected) || state == QLatin1String(NotDelivered))
        return 1;
    if (state == QLatin1String(Delivered))
        return 2;
    if (state == QLatin1String(Accepted) || state == QLatin1String(Refused) ||
        state == QLatin1String(TermsElapsed))
        return 3;
    return 0;
}
} // namespace ReceiptStates
