#include "features/layout/drawing/hex_color.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace layout {

std::optional<QColor> parseHexColor(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    QString digits = *text;
    const qsizetype hash = digits.indexOf(u'#');
    if (hash >= 0)
        digits.remove(hash, 1);
    const qsizetype count = digits.size();
    if (count != 6 && count != 8)
        return std::nullopt;
    if (count == 6)
        digits.prepend(u"FF"_s);
    for (const QChar c : std::as_const(digits)) {
        if (!QStringView(u"0123456789abcdefABCDEF").contains(c))
            return std::nullopt;
    }
    bool ok = false;
    const QRgb value = digits.toUInt(&ok, 16);
    if (!ok)
        return std::nullopt;
    return QColor::fromRgba(value);
}

bool isHexColorText(const QString &text)
{
    static const QRegularExpression pattern(u"^#[0-9A-Fa-f]{6}$"_s);
    return pattern.match(text).hasMatch();
}

const QStringList &wallPaintPresets()
{
    static const QStringList presets { u"#F2EEE3"_s, u"#D6CFC2"_s, u"#D3D4D1"_s, u"#C9D6DF"_s,
        u"#B7C0A8"_s, u"#E8D9C4"_s, u"#2E3E55"_s, u"#4A4B4D"_s };
    return presets;
}

} // namespace layout
