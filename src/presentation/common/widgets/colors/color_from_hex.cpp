/*
 * Reads colour texts into colours and compares two such texts; neither job needs the "#".
 */
#include "presentation/common/widgets/colors/color_from_hex.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"

#include <optional>

using namespace Qt::StringLiterals;

QColor colorFromHex(const QString &text)
{
    QString digits = text;
    digits.remove(u'#');
    // Without alpha digits the colour is made opaque: "#2196F3" becomes "FF2196F3".
    if (digits.size() != 8)
        digits.prepend(u"FF"_s);
    bool ok = false;
    const qulonglong value = digits.toULongLong(&ok, 16);
    if (!ok)
        return argb(fixedcolors::kGrey500);
    return QColor::fromRgba(static_cast<QRgb>(value & 0xFFFFFFFFu));
}

bool hexEquals(const std::optional<QString> &first, const QString &second)
{
    if (!first)
        return false;
    // Both sides go through the same clean-up: "#a1b2c3" and "A1B2C3" each give "A1B2C3".
    const auto normal = [](QString text) {
        text = text.toUpper();
        if (const qsizetype hash = text.indexOf(u'#'); hash >= 0)
            text.remove(hash, 1);
        return text;
    };
    return normal(*first) == normal(second);
}
