/*
 * Normalises and checks typed `#RRGGBB` colours and supplies the presets. `hexAfterTyping` cleans
 * the text before checking it, so ` #a1b2c3 ` becomes `#A1B2C3`.
 */
#include "features/layout/drawing/hex_color.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace layout {

bool isHexColorText(const QString &text)
{
    static const QRegularExpression pattern(u"^#[0-9A-Fa-f]{6}$"_s);
    return pattern.match(text).hasMatch();
}

const QStringList &wallPaintPresets()
{
    // Written in capitals like the result of `typedHexColor`, so a typed preset compares equal to
    // its entry.
    static const QStringList presets { u"#F2EEE3"_s, u"#D6CFC2"_s, u"#D3D4D1"_s, u"#C9D6DF"_s,
        u"#B7C0A8"_s, u"#E8D9C4"_s, u"#2E3E55"_s, u"#4A4B4D"_s };
    return presets;
}

const QStringList &doorColorPresets()
{
    static const QStringList presets { u"#F4F1EA"_s, u"#D9D6CF"_s, u"#8A8D8F"_s, u"#22384F"_s,
        u"#7D8C74"_s, u"#1F1F1F"_s, u"#B8875A"_s };
    return presets;
}

QString typedHexColor(const QString &text)
{
    return text.trimmed().toUpper();
}

std::optional<QString> hexAfterTyping(const QString &text, const std::optional<QString> &current)
{
    const QString colour = typedHexColor(text);
    // Clearing the entry removes the colour, whereas an incomplete one such as `#12` keeps
    // `current`.
    if (colour.isEmpty())
        return std::nullopt;
    return isHexColorText(colour) ? std::optional(colour) : current;
}

} // namespace layout
