/*
 * Holds the swatch palettes for holiday messages and converts between colours and their stored
 * text. Reading is strict and yields no colour for other text, so callers can fall back to a
 * default.
 */
#include "presentation/features/calendar_settings/holiday_messages/holiday_message_colors.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/readable_color.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

QList<QColor> opaque(std::initializer_list<QRgb> values)
{
    QList<QColor> colors;
    for (const QRgb value : values)
        colors.append(QColor::fromRgba(value));
    return colors;
}

} // namespace

const QList<QColor> &holidayBackgroundPalette()
{
    static const QList<QColor> colors = opaque({ 0xFFC62828, 0xFF2E7D32, 0xFF1565C0, 0xFFE65100,
        0xFF6A1B9A, 0xFF00838F, 0xFFAD1457, 0xFF4E342E, 0xFF37474F, 0xFF1B5E20 });
    return colors;
}

const QList<QColor> &holidayTextPalette()
{
    static const QList<QColor> colors
        = opaque({ fixedcolors::kWhite, fixedcolors::kBlack, 0xFFFFF9C4, 0xFFE3F2FD, 0xFFF3E5F5 });
    return colors;
}

QString holidayColorText(const QColor &color)
{
    // The mask drops the alpha and the width of 6 keeps leading zeros: 0xFF00838F becomes
    // "#00838f", not "#838f".
    return u"#%1"_s.arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toLower();
}

std::optional<QColor> holidayStoredColor(const std::optional<QString> &text)
{
    static const QRegularExpression form(u"^#[0-9A-Fa-f]{6}$"_s);
    if (!text || !form.match(*text).hasMatch())
        return std::nullopt;
    // The digits carry no alpha, so full opacity is added: "#2e7d32" gives 0xFF2E7D32.
    return QColor::fromRgb(QRgb(0xFF000000u | text->mid(1).toUInt(nullptr, 16)));
}

QColor holidayTextColorOn(const QColor &background, const std::optional<QString> &storedText)
{
    if (const std::optional<QColor> stored = holidayStoredColor(storedText))
        return *stored;
    // A luminance of exactly 0.5 still counts as dark and gets white.
    return QColor::fromRgba(ReadableColor::relativeLuminance(background) > 0.5
            ? fixedcolors::kBlack
            : fixedcolors::kWhite);
}
