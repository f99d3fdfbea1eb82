#include "invoices/periodic/Periodicity.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The words an office types for each rhythm, accents and case taken away.
const QHash<QString, int> &words() {
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        const auto add = [&t](int months, std::initializer_list<const char *> forms) {
            for (const char *f : forms)
                t.insert(QString::fromLatin1(f), months);
        };
        add(1, {"mensile", "mensili", "mensilmente", "mens", "mese", "al mese", "ogni mese", "1 mese",
                "canone mensile", "rata mensile"});
        add(2, {"bimestrale", "bimestrali", "bimestre", "bim", "bimestr", "ogni bimestre", "ogni due mesi",
                "due mesi"});
        add(3, {"trimestrale", "trimestrali", "trimestralmente", "trimestre", "trim", "trimestr",
                "ogni trimestre", "ogni tre mesi", "tre mesi"});
        add(4, {"quadrimestrale", "quadrimestrali", "quadrimestre", "quadrim", "quadr", "quadrimestr",
                "ogni quadrimestre", "ogni quattro mesi", "quattro mesi"});
        add(6, {"semestrale", "semestrali", "semestralmente", "semestre", "sem", "semestr", "ogni semestre",
                "ogni sei mesi", "sei mesi"});
        add(12, {"annuale", "annuali", "annualmente", "annuo", "annua", "anno", "ann", "annual", "ogni anno",
                 "all'anno", "l'anno", "dodici mesi"});
        return t;
    }();
    return table;
}

QString plain(const QString &text) {
    QString folded = text.normalized(QString::NormalizationForm_D);
    folded.remove(QRegularExpression(QStringLiteral("\\p{Mn}")));
    folded = folded.toLower().replace(QChar(0x2019), QLatin1Char('\''));
    // "Trim." and "mensile," read as their word; blanks counted once.
    folded.replace(QRegularExpression(QStringLiteral("[.,;:]")), QStringLiteral(" "));
    return folded.simplified();
}

} // namespace

QString Periodicity::name() const {
    switch (months) {
    case 1:
        return QStringLiteral("mensile");
    case 2:
        return QStringLiteral("bimestrale");
    case 3:
        return QStringLiteral("trimestrale");
    case 4:
        return QStringLiteral("quadrimestrale");
    case 6:
        return QStringLiteral("semestrale");
    default:
        return QStringLiteral("annuale");
    }
}

namespace Periodicities {

std::optional<Periodicity> read(const QString &text) {
    const QString p = plain(text);
    if (const auto found = words().constFind(p); found != words().cend())
        return Periodicity{*found};
    // "ogni 3 mesi", "3 mesi", "ogni 12 mesi": a number of months the rhythms know.
    static const QRegularExpression inMonths(QStringLiteral("^(?:ogni )?(\\d{1,2}) mes[ei]$"));
    if (const QRegularExpressionMatch m = inMonths.match(p); m.hasMatch()) {
        const int months = m.captured(1).toInt();
        if (months == 1 || months == 2 || months == 3 || months == 4 || months == 6 || months == 12)
            return Periodicity{months};
    }
    return std::nullopt;
}

bool fallsDue(const QDate &signedOn, const Periodicity &rhythm, int year, int month) {
    if (!signedOn.isValid() || rhythm.months <= 0)
        return false;
    const int elapsed = (year * 12 + month - 1) - (signedOn.year() * 12 + signedOn.month() - 1);
    return elapsed >= 0 && elapsed % rhythm.months == 0;
}

} // namespace Periodicities
