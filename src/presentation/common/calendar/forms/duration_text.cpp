/*
 * Reads a duration field as minutes and rewrites its text when the unit changes.
 */
#include "presentation/common/calendar/forms/duration_text.h"

#include <cmath>

std::optional<int> durationMinutesOf(const QString &text, bool inHours)
{
    bool ok = false;
    if (!inHours) {
        const int minutes = text.trimmed().toInt(&ok);
        return ok ? std::optional(minutes) : std::nullopt;
    }
    const double hours = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(hours))
        return std::nullopt;
    return int(std::lround(hours * 60));
}

DurationSwitch switchDurationUnit(const QString &text, bool toHours)
{
    if (text.trimmed().isEmpty())
        return { text, std::nullopt };
    // The text is still in the old unit, hence the negated flag.
    const std::optional<int> minutes = durationMinutesOf(text, !toHours);
    if (!minutes)
        return { text, std::nullopt };
    if (!toHours)
        return { QString::number(*minutes), minutes };
    // Only the text is rounded: 100 minutes show as "1.7" while the returned minutes stay 100.
    // Whole hours drop the decimal, so 120 shows "2".
    const QString hours = *minutes % 60 == 0 ? QString::number(*minutes / 60)
                                             : QString::number(*minutes / 60.0, 'f', 1);
    return { hours, minutes };
}
