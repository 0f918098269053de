#include "core/theme/theme_presets.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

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
    if (!text || text->isEmpty())
        return std::nullopt;
    QString digits = *text;
    digits.remove(u'#');
    if (digits.size() != 6)
        return std::nullopt;
    // toUInt would also take a "0x" prefix or a sign; only the six digits themselves count.
    if (!std::all_of(digits.cbegin(), digits.cend(), isHexDigit))
        return std::nullopt;
    const uint rgb = digits.toUInt(nullptr, 16);
    return QColor::fromRgba(0xFF000000u | rgb);
}

QString colorToHex(const QColor &color)
{
    const QRgb rgb = color.rgb() & 0xFFFFFFu;
    return u"#"_s + QString::number(rgb, 16).rightJustified(6, u'0').toUpper();
}
