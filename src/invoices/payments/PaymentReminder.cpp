#include "invoices/payments/PaymentReminder.h"

#include "core/platform/OpenURL.h"
#include "core/platform/WhatsAppLink.h"
#include "core/text/Formats.h"
#include "invoices/einvoice/Decimal.h"

namespace PaymentReminder {

QString text(const Receivable &r) {
    const QString late = r.isOverdue()
                             ? QStringLiteral("scaduta il %1, da %2 %3")
                                   .arg(Formats::dateText(r.due))
                                   .arg(r.daysLate)
                                   .arg(r.daysLate == 1 ? QStringLiteral("giorno") : QStringLiteral("giorni"))
                             : QStringLiteral("in scadenza il %1").arg(Formats::dateText(r.due));
    return QStringLiteral("Gentile Cliente, le ricordiamo che la fattura n. %1 del %2 risulta ancora da "
                          "saldare per %3 euro (%4). La preghiamo di provvedere al pagamento; se lo ha già "
                          "effettuato, non tenga conto di questo messaggio. Cordiali saluti.")
        .arg(r.number, Formats::dateText(r.date), Money::text(r.outstandingCents()), late);
}

QString subject(const Receivable &r) {
    return QStringLiteral("Sollecito di pagamento fattura n. %1 del %2")
        .arg(r.number, Formats::dateText(r.date));
}

QString whatsAppLink(const QString &mobile, const Receivable &r) {
    return WhatsAppLink::sendLink(mobile, text(r));
}

QString mailCommand(const QString &address, const Receivable &r) {
    return TMisc::mailCommand(address, subject(r), text(r));
}

} // namespace PaymentReminder
