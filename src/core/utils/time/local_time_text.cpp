/*
 * Hands the instant to DateTime as a local value, so the text carries no "Z".
 */
#include "core/utils/time/local_time_text.h"

#include "core/utils/time/date_time.h"

QString localTimeText(const QDateTime &time)
{
    return DateTime::fromMicrosecondsSinceEpoch(time.toMSecsSinceEpoch() * 1000, false).toIso8601();
}
