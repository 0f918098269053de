/*
 * Lists the preset seed colours and converts between colours and "#RRGGBB" text.
 */
#include "core/theme/theme_presets.h"

#include "core/theme/hex_color.h"

using namespace Qt::StringLiterals;

const QList<ThemePreset> &ThemePreset::presets()
{
    static const QList<ThemePreset> list {
        { u"default"_s, u"presetDefault"_s, QColor::fromRgba(0xFF22384F) },
        { u"warm_earth"_s, u"presetWarmEarth"_s, QColor::fromRgba(0xFF8B6F47) },
        { u"forest_green"_s, u"presetForestGreen"_s, QColor::fromRgba(0xFF4A7C59) },
        { u"ocean"_s, u"presetOcean"_s, QColor::fromRgba(0xFF2E6B8A) },
        { u"sunset"_s, u"presetSunset"_s, QColor::fromRgba(0xFFC4563A) },
        { u"slate"_s, u"presetSlate"_s, QColor::fromRgba(0xFF64748B) },
    };
    return list;
}

std::optional<QColor> hexToColor(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString digits = *text;
    digits.remove(u'#');
    // Counted after the signs are gone: "#22384F" leaves six digits and passes, while eight digits
    // with an alpha give none.
    if (digits.size() != 6)
        return std::nullopt;
    return parseHexColor(digits);
}

QString colorToHex(const QColor &color)
{
    // The mask drops the alpha byte, and the padding restores leading zeros: 0xFF00000A becomes
    // "#00000A", not "#A".
    const QRgb rgb = color.rgb() & 0xFFFFFFu;
    return u"#"_s + QString::number(rgb, 16).rightJustified(6, u'0').toUpper();
}
