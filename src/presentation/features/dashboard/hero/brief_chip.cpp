/*
 * Measures and paints a briefing pill with an icon, a count and a label. setContent() stores the
 * values and asks for both a new size and a repaint; sizeHint() and paintEvent() then step through
 * the same paddings, gaps and fonts, so a change to one must be made in the other.
 */
#include "presentation/features/dashboard/hero/brief_chip.h"

#include "presentation/common/widgets/app_glass.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBriefChipHeight = 32;
constexpr int kBriefChipIcon = 16;
constexpr int kBriefChipPadding = 12;
constexpr int kBriefChipGap = 6;

// Shared by measuring and painting, so the text takes exactly the width reserved for it.
QFont briefCountFont()
{
    const ui::Theme &theme = ui::theme();
    QFont font = theme.font(theme.text.labelLarge);
    font.setBold(true);
    return font;
}

QFont briefLabelFont()
{
    return ui::theme().font(ui::theme().text.bodySmall);
}

} // namespace

BriefChip::BriefChip(const QString &icon, const QColor &accent, QWidget *parent)
    : BriefingPill(parent)
    , _icon(icon)
    , _accent(accent)
{ }

void BriefChip::setContent(std::optional<int> count, const QString &label, bool urgent)
{
    _count = count;
    _label = label;
    _urgent = urgent;
    setAccessibleName(countText() + u' ' + label);
    // The pill has a fixed size policy, so its layout must be told that the size hint changed with
    // the text.
    updateGeometry();
    update();
}

QString BriefChip::countText() const
{
    return _count ? QString::number(*_count) : u"—"_s;
}

QSize BriefChip::sizeHint() const
{
    // The fixed parts add up to 12 + 16 + 6 + 6 + 12 = 52 pixels, plus the widths of count and
    // label.
    const int width = kBriefChipPadding + kBriefChipIcon + kBriefChipGap
        + QFontMetrics(briefCountFont()).horizontalAdvance(countText()) + kBriefChipGap
        + QFontMetrics(briefLabelFont()).horizontalAdvance(_label) + kBriefChipPadding;
    return { width, kBriefChipHeight };
}

void BriefChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, the 1-pixel border falls on whole pixels and inside the
    // widget.
    const QRectF pill = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(_urgent ? AppGlass::tintBorder(_accent)
                                : (hasFocus() ? theme.colors.primary : theme.colors.outlineVariant),
        1));
    painter.setBrush(_urgent ? AppGlass::tintFill(_accent, theme.brightness())
                             : theme.colors.surfaceContainerLowest);
    painter.drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);

    // x moves from part to part: the icon starts at 12, the count at 34, and the label follows the
    // measured count and another gap.
    qreal x = kBriefChipPadding;
    ui::paintIcon(painter,
        QRectF(x, (height() - kBriefChipIcon) / 2.0, kBriefChipIcon, kBriefChipIcon), _icon,
        _accent);
    x += kBriefChipIcon + kBriefChipGap;
    painter.setPen(theme.colors.onSurface);
    painter.setFont(briefCountFont());
    const QString count = countText();
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, count);
    x += QFontMetrics(briefCountFont()).horizontalAdvance(count) + kBriefChipGap;
    painter.setPen(theme.colors.onSurfaceVariant);
    painter.setFont(briefLabelFont());
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, _label);
}
