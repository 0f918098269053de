/*
 * Converts between the texts of the schedule sheet and numbers, without state or widgets.
 */
#include "presentation/features/calendar/quick_view/schedule_info_rules.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace scheduleinfo {

namespace {

int wholeNumberOr0(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    // Empty text and numbers too large for int both fail to read and count as 0.
    return ok ? value : 0;
}

QString twoDigits(int value)
{
    return u"%1"_s.arg(value, 2, 10, QChar(u'0'));
}

} // namespace

std::optional<Start> parseStart(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    const QStringList parts = text->split(u':');
    if (parts.size() < 2)
        return std::nullopt;
    bool hourOk = false;
    bool minuteOk = false;
    const int hour = parts.at(0).trimmed().toInt(&hourOk);
    const int minute = parts.at(1).trimmed().toInt(&minuteOk);
    if (!hourOk || !minuteOk)
        return std::nullopt;
    // The range is not checked: "25:10" gives hour 25.
    return Start { hour, minute };
}

int durationOf(const QString &hours, const QString &minutes)
{
    // The sum is 64-bit because large hours times 60 would overflow int. "1" and "90" give 150;
    // two empty fields give 0, raised to 15.
    const qint64 total = qint64(wholeNumberOr0(hours)) * 60 + wholeNumberOr0(minutes);
    return int(std::clamp<qint64>(total, kShortest, kLongest));
}

std::optional<QString> endLabel(const std::optional<Start> &start, int minutes)
{
    if (!start)
        return std::nullopt;
    const int end = start->hour * 60 + start->minute + minutes;
    // 23:30 plus 90 minutes is 1500; 1500 / 60 is 25, which wraps to 1, so the label is "01:00".
    return twoDigits((end / 60) % 24) + u":"_s + twoDigits(end % 60);
}

QString startText(const Start &start)
{
    return twoDigits(start.hour) + u":"_s + twoDigits(start.minute);
}

} // namespace scheduleinfo
