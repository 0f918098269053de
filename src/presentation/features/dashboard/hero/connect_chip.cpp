/*
 * Measures and paints a briefing pill with a tinted SVG icon and a bold label. setContent()
 * supplies label and tint and triggers both a new size and a repaint, while the icon asset is
 * fixed at construction.
 */
#include "presentation/features/dashboard/hero/connect_chip.h"

#include "presentation/common/widgets/images/tinted_svg.h"

#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kConnectChipHeight = 32;
constexpr int kConnectChipIcon = 16;
constexpr int kConnectChipPadding = 12;
constexpr int kConnectChipGap = 6;

// Used for measuring and for drawing; a different font in either place would cut the label or
// leave a gap.
QFont connectLabelFont()
{
    QFont font = ui::theme().font(ui::theme().text.bodySmall);
    font.setBold(true);
    return font;
}

} // namespace

ConnectChip::ConnectChip(const QString &iconAsset, QWidget *parent)
    : BriefingPill(parent)
    , _iconAsset(iconAsset)
{ }

void ConnectChip::setContent(const QString &label, const QColor &tint)
{
    _label = label;
    _tint = tint;
    setAccessibleName(label);
    // Label and size hint change together, and the layout only asks for the hint again when told.
    updateGeometry();
    update();
}

QSize ConnectChip::sizeHint() const
{
    // Everything but the label takes 12 + 16 + 6 + 12 = 46 pixels.
    const int width = kConnectChipPadding + kConnectChipIcon + kConnectChipGap
        + QFontMetrics(connectLabelFont()).horizontalAdvance(_label) + kConnectChipPadding;
    return { width, kConnectChipHeight };
}

void ConnectChip::paintIcon(QPainter &painter, const QRectF &box) const
{
    // The asset path is looked up among the Qt resources. The device pixel ratio is passed along
    // so the icon is rendered for the screen's density.
    painter.drawImage(box.topLeft(),
        tintedSvg(u":/"_s + _iconAsset, box.size().toSize(), devicePixelRatioF(), _tint));
}

void ConnectChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel border sharp and within the widget.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(hasFocus() ? theme.colors.primary : theme.colors.outlineVariant, 1));
    painter.setBrush(theme.colors.surfaceContainerLowest);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    const qreal x = kConnectChipPadding;
    paintIcon(painter,
        QRectF(x, (height() - kConnectChipIcon) / 2.0, kConnectChipIcon, kConnectChipIcon));
    // The text starts at 12 + 16 + 6 = 34, matching the parts counted in sizeHint().
    const qreal textX = x + kConnectChipIcon + kConnectChipGap;
    painter.setPen(theme.colors.onSurface);
    painter.setFont(connectLabelFont());
    painter.drawText(
        QRectF(textX, 0, width() - textX, height()), Qt::AlignLeft | Qt::AlignVCenter, _label);
}
