/*
 * Mixes two colours channel by channel in floating point.
 */
#include "core/utils/color_blend.h"

QColor colorOver(const QColor &top, const QColor &bottom)
{
    // With an opacity of 0.25, a channel of 1.0 over 0.0 gives 0.25. The alpha of `bottom` is not
    // read.
    const qreal a = top.alphaF();
    const auto mix = [a](qreal over, qreal under) { return over * a + under * (1 - a); };
    return QColor::fromRgbF(float(mix(top.redF(), bottom.redF())),
        float(mix(top.greenF(), bottom.greenF())), float(mix(top.blueF(), bottom.blueF())));
}

QColor colorBetween(const QColor &from, const QColor &towards, double share)
{
    // From 0.2 to 0.6 a share of 0.5 gives 0.4.
    const auto step
        = [share](qreal start, qreal end) { return float(start + (end - start) * share); };
    return QColor::fromRgbF(step(from.redF(), towards.redF()),
        step(from.greenF(), towards.greenF()), step(from.blueF(), towards.blueF()),
        step(from.alphaF(), towards.alphaF()));
}
