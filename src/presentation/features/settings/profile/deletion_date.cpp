/*
 * Adds the grace period to a time stamp and writes the resulting day.
 */
#include "presentation/features/settings/profile/deletion_date.h"

#include "core/utils/time/date_time.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {

// 2,592,000,000,000 microseconds, too large for 32 bits, hence the LL.
constexpr qint64 kGraceMicroseconds = 30LL * 24 * 60 * 60 * 1000 * 1000;

} // namespace

QString deletionDateText(const DateTime &requestedAt)
{
    const DateTime due = DateTime::fromMicrosecondsSinceEpoch(
        requestedAt.microsecondsSinceEpoch() + kGraceMicroseconds, requestedAt.isUtc());
    // A request on 15 January 2024 at noon UTC gives 14/02/2024.
    const QDate day = QDate::fromString(due.toIsoDate(), Qt::ISODate);
    return u"%1/%2/%3"_s.arg(day.day(), 2, 10, QChar(u'0'))
        .arg(day.month(), 2, 10, QChar(u'0'))
        .arg(day.year());
}
