/*
 * Paints a pill with a processor's mark and name. Style, font and text colour are looked up from
 * the gateway name each time they are needed, so nothing is cached and a repaint picks up the
 * current theme. sizeHint and paintEvent share the same font, label and measures, and have to
 * change together or the text no longer fits.
 */
#include "presentation/common/payments/processor_badge.h"

#include "presentation/common/payments/payment_method_icons.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSvgRenderer>

namespace {

constexpr int kBadgeMarkSize = 14;
constexpr int kBadgeGap = 4;
constexpr int kBadgePaddingX = 8;
constexpr int kBadgeHeight = 22;
// More than half of the height of 22, so the sides curve all the way with no straight stretch.
constexpr qreal kBadgeRadius = 12;

} // namespace

ProcessorBadge::ProcessorBadge(const std::optional<QString> &gatewayName, QWidget *parent)
    : QWidget(parent)
    , _gatewayName(gatewayName)
{
    // Fixed both ways, so a layout keeps the badge at its size hint and does not stretch the pill.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString ProcessorBadge::label() const
{
    return processorBadgeStyle(_gatewayName).label;
}

QFont ProcessorBadge::labelFont() const
{
    ui::TextStyle style = ui::textStyle(11, 600, 0);
    return ui::theme().font(style);
}

QColor ProcessorBadge::foreground() const
{
    const QColor brand = processorBadgeStyle(_gatewayName).brandColor;
    // A style without a brand colour holds an invalid QColor, and the theme's primary colour takes
    // its place.
    return readableAccent(brand.isValid() ? brand : ui::theme().colors.primary);
}

QSize ProcessorBadge::sizeHint() const
{
    const int text = QFontMetrics(labelFont()).horizontalAdvance(label());
    // A label 40 wide gives 8 * 2 + 14 + 4 + 40 = 74 by 22.
    return { kBadgePaddingX * 2 + kBadgeMarkSize + kBadgeGap + text, kBadgeHeight };
}

void ProcessorBadge::paintEvent(QPaintEvent *)
{
    const ProcessorBadgeStyle style = processorBadgeStyle(_gatewayName);
    const ui::ColorScheme &colors = ui::theme().colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.brandColor.isValid() ? ui::withAlpha(style.brandColor, 0.12)
                                                : ui::withAlpha(colors.primaryContainer, 0.5));
    painter.drawRoundedRect(QRectF(rect()), kBadgeRadius, kBadgeRadius);

    const QRectF mark(
        kBadgePaddingX, (height() - kBadgeMarkSize) / 2.0, kBadgeMarkSize, kBadgeMarkSize);
    // An SVG mark is drawn in its own colours, while a glyph takes the foreground colour and is
    // inset by half a pixel on each side, to 13 by 13.
    if (!style.svgAsset.isEmpty()) {
        QSvgRenderer(paymentAssetResource(style.svgAsset)).render(&painter, mark);
    } else {
        ui::paintIcon(painter, mark.adjusted(0.5, 0.5, -0.5, -0.5), style.glyphName, foreground());
    }
    painter.setFont(labelFont());
    painter.setPen(foreground());
    // The text starts at 8 + 14 + 4 = 26 and its box runs to the right edge. In a badge 74 wide
    // that leaves 48: the label's 40 and the padding of 8.
    painter.drawText(
        QRectF(mark.right() + kBadgeGap, 0, width() - mark.right() - kBadgeGap, height()),
        Qt::AlignLeft | Qt::AlignVCenter, style.label);
}
