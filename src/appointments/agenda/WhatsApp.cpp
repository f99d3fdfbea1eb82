#include "appointments/agenda/WhatsApp.h"

#include "core/platform/WhatsAppLink.h"

namespace WhatsApp {

QString confirmationText(const QString &hours, const QString &minutes, const QString &date) {
    return QStringLiteral("Gentile Cliente, le confermiamo l'appuntamento fissato per le ore ") + hours +
           QLatin1Char(':') + minutes + QStringLiteral(" del giorno ") + date;
}

QString reminderText(const QString &time, const QString &date) {
    return QStringLiteral("Gentile Cliente, le ricordiamo l'appuntamento fissato per le ore ") + time +
           QStringLiteral(" del giorno ") + date;
}

QString internationalNumber(const QString &phone) { return WhatsAppLink::internationalNumber(phone); }

QString sendLink(const QString &phone, const QString &text) { return WhatsAppLink::sendLink(phone, text); }

} // namespace WhatsApp
