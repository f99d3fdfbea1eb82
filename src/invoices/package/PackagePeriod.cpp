#include "invoices/package/PackagePeriod.h"

PackagePeriod PackagePeriod::month(int year, int month) {
    const QDate first(year, month, 1);
    return {first, first.addMonths(1).addDays(-1),
            QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0'))};
}

PackagePeriod PackagePeriod::quarter(int year, int quarter) {
    const QDate first(year, 3 * (quarter - 1) + 1, 1);
    return {first, first.addMonths(3).addDays(-1), QStringLiteral("%1-T%2").arg(year).arg(quarter)};
}
