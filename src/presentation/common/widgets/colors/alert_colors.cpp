/*
 * Turns a tint or a named tone into the fill, text and border colours of an alert. A tint is first
 * sorted into a tone by its hue; the tone then picks entries from the palette of the brightness,
 * so the tint itself does not appear in the result.
 */
#include "presentation/common/widgets/colors/alert_colors.h"

#include "core/theme/tv_colors.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kToneBorderAlpha = 0.45;

QString paletteKey(AlertTone tone)
{
    switch (tone) {
    case AlertTone::info:
        return u"info"_s;
    case AlertTone::success:
        return u"success"_s;
    case AlertTone::warning:
        return u"warning"_s;
    case AlertTone::danger:
        return u"danger"_s;
    case AlertTone::neutral:
        break;
    }
    return {};
}

} // namespace

AlertTone alertToneFromTint(const QColor &tint)
{
    const QColor hsl = tint.toHsl();
    if (hsl.hslSaturationF() < 0.15)
        return AlertTone::neutral;
    // A grey has no hue (-1); it was caught above. Whole centi-degrees, as the colour keeps it,
    // so that a hue of exactly 170 is not read as 169.999.
    const qreal hue = qRound(hsl.hslHueF() * 36000.0) / 100.0;
    // Red lies across the 0 mark, so its range has two ends: hues 345 and 10 are both danger,
    // while 40 is warning, 120 success and 300 info.
    if (hue < 15 || hue >= 330)
        return AlertTone::danger;
    if (hue < 70)
        return AlertTone::warning;
    if (hue < 170)
        return AlertTone::success;
    return AlertTone::info;
}

AlertColors AlertColors::resolve(ui::Brightness brightness, AlertTone tone)
{
    const TvColors &palette = TvColors::of(brightness);
    if (tone == AlertTone::neutral)
        return { palette[u"surface-2"], palette[u"muted"], palette[u"line"] };
    // Neutral has returned by now, so the key is not empty: the danger tone reads "danger" for its
    // text and "danger-soft" for its fill.
    const QString key = paletteKey(tone);
    const QColor foreground = palette[key];
    QColor border = foreground;
    border.setAlphaF(kToneBorderAlpha);
    return { palette[key + u"-soft"_s], foreground, border };
}

AlertColors AlertColors::of(const QColor &tint, std::optional<AlertTone> tone)
{
    return resolve(ui::theme().colors.brightness, tone.value_or(alertToneFromTint(tint)));
}
