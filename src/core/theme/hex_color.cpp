/*
 * Reads and compares colour texts. `parseHexColor` does the strict reading, and `colorFromHex`
 * wraps it with a grey fallback; `hexEquals` compares normalised text without parsing, so it also
 * works on texts that name no colour.
 */
#include "core/theme/hex_color.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <algorithm>

namespace {

// toUInt would also take a "0x" prefix or a sign; only the digits themselves count.
bool isHexColorDigit(QChar c)
{
    return QStringView(u"0123456789abcdefABCDEF").contains(c);
}

} // namespace

std::optional<QColor> parseHexColor(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const QStringView digits = QStringView(*text).sliced(text->startsWith(u'#') ? 1 : 0);
    if (digits.size() != 6 && digits.size() != 8)
        return std::nullopt;
    // Must precede `toUInt`, whose success flag is not asked for.
    if (!std::all_of(digits.begin(), digits.end(), isHexColorDigit))
        return std::nullopt;
    const QRgb value = digits.toUInt(nullptr, 16);
    // Six digits leave the alpha byte at zero, so it is filled in: "22384F" reads as 0x0022384F
    // and becomes 0xFF22384F.
    return QColor::fromRgba(digits.size() == 6 ? 0xFF000000u | value : value);
}

QColor colorFromHex(const QString &text)
{
    return parseHexColor(text).value_or(argb(fixedcolors::kGrey500));
}

bool hexEquals(const std::optional<QString> &first, const QString &second)
{
    if (!first)
        return false;
    const auto normal = [](QString text) {
        text = text.toUpper();
        if (const qsizetype hash = text.indexOf(u'#'); hash >= 0)
            text.remove(hash, 1);
        return text;
    };
    return normal(*first) == normal(second);
}
