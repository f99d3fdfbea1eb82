#pragma once
// A contract's "Periodicità canone" as typed on its card (free text) read as
// a rhythm in months, and the months its fee falls due in. The rhythm is
// counted in calendar months from the month of "Data stipula": a contract
// signed on the 31st, or on 29 February, falls due in every month of its
// rhythm, short months and common years included. A text the program cannot
// read is no rhythm at all: such a contract is never invoiced on a guess.
#include <QDate>
#include <QString>

#include <optional>

struct Periodicity {
    int months = 1;
    // The word the invoice line uses: "mensile", "bimestrale", ... "annuale".
    QString name() const;
};

namespace Periodicities {

// "mensile", "Mensile.", "mens.", "ogni mese", "ogni 3 mesi", "trim.",
// "annuale", "annuo", ... ; nothing for anything else ("quindicinale",
// "settimanale", "a chiamata", an empty text).
std::optional<Periodicity> read(const QString &text);

// Whether the fee of a contract signed on signed falls due in month/year:
// the month of signing and every rhythm's months after it.
bool fallsDue(const QDate &signedOn, const Periodicity &rhythm, int year, int month);

} // namespace Periodicities
