/*
 * Blends each card's colour linearly from the one on screen to its target, working from timestamps
 * instead of stepping at each frame. retarget rebuilds the whole table, while colorAt and isEasing
 * only read it, so frames may come at any rate as long as all calls use the same clock.
 */
#include "presentation/features/calendar/widgets/card_color_easing.h"

#include <algorithm>

void CardColorEasing::retarget(const QHash<QString, QColor> &colors, qint64 nowMs)
{
    QHash<QString, Easing> cards;
    // A repeated target keeps its start time, so a call halfway does not restart the easing; a
    // changed target starts from the blend shown now, so the colour does not jump.
    for (auto it = colors.cbegin(); it != colors.cend(); ++it) {
        const auto known = _cards.constFind(it.key());
        // The start lies a full duration in the past, so a new card is already at its colour and
        // does not count as easing.
        if (known == _cards.cend())
            cards.insert(it.key(), { it.value(), it.value(), nowMs - kDurationMs });
        else if (known->to == it.value())
            cards.insert(it.key(), *known);
        else
            cards.insert(it.key(), { colorOf(*known, nowMs), it.value(), nowMs });
    }
    _cards = std::move(cards);
}

QColor CardColorEasing::colorAt(const QString &id, qint64 nowMs) const
{
    const auto known = _cards.constFind(id);
    return known == _cards.cend() ? QColor() : colorOf(*known, nowMs);
}

bool CardColorEasing::isEasing(qint64 nowMs) const
{
    return std::any_of(_cards.cbegin(), _cards.cend(),
        [nowMs](const Easing &easing) { return nowMs - easing.startMs < kDurationMs; });
}

QColor CardColorEasing::colorOf(const Easing &easing, qint64 nowMs)
{
    const double t = std::clamp(double(nowMs - easing.startMs) / kDurationMs, 0.0, 1.0);
    if (t >= 1)
        return easing.to;
    // For example, 100 ms in, t is 0.5 and a channel going from 0.2 to 0.6 stands at 0.4.
    const auto mix = [t](float from, float to) { return from + (to - from) * float(t); };
    return QColor::fromRgbF(mix(easing.from.redF(), easing.to.redF()),
        mix(easing.from.greenF(), easing.to.greenF()), mix(easing.from.blueF(), easing.to.blueF()),
        mix(easing.from.alphaF(), easing.to.alphaF()));
}
