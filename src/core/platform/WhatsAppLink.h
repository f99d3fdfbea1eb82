#pragma once
// The one rule of a WhatsApp Web send link, for every message the program
// prepares (appointment confirmations and reminders, payment reminders): the
// program builds the link and hands it to the desktop (TMisc::Open).
#include <QString>

namespace WhatsAppLink {

// The number WhatsApp Web reaches: the digits of the stored number with the
// country code first. A number typed the Italian way (9 or 10 digits starting
// with 3, a mobile) takes the Italian prefix 39; one that has its
// international prefix ("+39…", "0039…", "39…" of 11 or 12 digits, another
// country's) keeps its digits, without "+" or "00".
QString internationalNumber(const QString &phone);
// The send link, "phone" (internationalNumber) and "text" in this order. Both
// values are percent-encoded (UTF-8): a blank or an apostrophe left as it is
// would cut the link short in a browser.
QString sendLink(const QString &phone, const QString &text);

} // namespace WhatsAppLink
