#include "appointments/agenda/BusyDays.h"

#include "core/records/Archives.h"
#include "core/records/RecordLayout.h"
#include "core/records/RecordScan.h"
#include "core/text/Formats.h"

namespace BusyDays {

Month::Month(int year, int month)
    : m_year(year), m_month(month), m_field(Archives::appointments().indexOf("Data")) {}

void Month::see(const char *record) {
    see(Formats::parseDate(fieldBytes(Archives::appointments(), record, m_field)));
}

void Month::see(const QDate &date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day); // one conversion for the three parts
    if (date.isValid() && year == m_year && month == m_month)
        m_days |= quint32(1) << day;
}

quint32 inMonth(const QString &path, int year, int month) {
    Month m(year, month);
    RecordScan::forEach(path, Archives::appointments(), [&m](const char *record, qint64) {
        m.see(record);
        return true;
    });
    return m.days();
}

} // namespace BusyDays
