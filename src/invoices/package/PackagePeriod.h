#pragma once
// The period an accountant's package covers: a month or a calendar quarter.
#include <QDate>
#include <QString>

struct PackagePeriod {
    QDate first;
    QDate last;
    QString label; // "2026-03" for a month, "2026-T1" for a quarter: the files' names

    static PackagePeriod month(int year, int month);
    static PackagePeriod quarter(int year, int quarter); // 1..4
    bool contains(const QDate &date) const { return date.isValid() && date >= first && date <= last; }
};
