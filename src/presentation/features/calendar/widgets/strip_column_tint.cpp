/*
 * Keeps one linear fade for each column that a card has entered or left and works out its level
 * from the time passed in, so nothing here ticks; a new fade starts where the old one had got to.
 */
#include "presentation/features/calendar/widgets/strip_column_tint.h"

#include <algorithm>

void StripColumnTint::setHovered(std::optional<int> day, qint64 nowMs)
{
    if (day == _hovered)
        return;
    if (_hovered)
        fadeTo(*_hovered, 0, nowMs);
    if (day)
        fadeTo(*day, 1, nowMs);
    _hovered = day;
}

void StripColumnTint::fadeTo(int day, double level, qint64 nowMs)
{
    // The level is read before the old fade is replaced: left after 60 of 150 ms, a column fades
    // from 0.4.
    _columns.insert(day, { levelAt(day, nowMs), level, nowMs });
}

double StripColumnTint::levelAt(int day, qint64 nowMs) const
{
    const auto known = _columns.constFind(day);
    return known == _columns.cend() ? 0 : levelOf(*known, nowMs);
}

bool StripColumnTint::isEasing(qint64 nowMs) const
{
    return std::any_of(_columns.cbegin(), _columns.cend(),
        [nowMs](const Fade &fade) { return nowMs - fade.startMs < kDurationMs; });
}

double StripColumnTint::levelOf(const Fade &fade, qint64 nowMs)
{
    const double t = std::clamp(double(nowMs - fade.startMs) / kDurationMs, 0.0, 1.0);
    return fade.from + (fade.to - fade.from) * t;
}
