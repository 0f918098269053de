/*
 * Measures and paints a category chip by hand on top of a checkable state button. The checked
 * state picks the fill, border, label colour and weight, which are read with the current theme on
 * each paint rather than cached. sizeHint() and paintEvent() rely on the same padding, icon and
 * gap constants and must change together, or the label and the stage dot would collide.
 */
#include "presentation/common/checklist/checklist_category_chip.h"

#include "presentation/common/widgets/labels/theme_text.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace {

constexpr int kCategoryChipHeight = 32;
constexpr int kCategoryChipIcon = 16;
constexpr int kCategoryChipPadding = 10;
constexpr int kCategoryChipGap = 6;
constexpr int kStageDotSize = 6;
constexpr qreal kCategoryChipRadius = 8;
constexpr qreal kChosenFill = 0.12;
constexpr qreal kChosenBorder = 0.5;

} // namespace

ChecklistCategoryChip::ChecklistCategoryChip(const QString &label, const QString &icon,
    const QColor &accent, bool currentStage, QWidget *parent)
    : ui::StateButton(parent)
    , _icon(icon)
    , _accent(accent)
    , _currentStage(currentStage)
{
    setText(label);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor ChecklistCategoryChip::accent() const
{
    // An invalid colour means the category has none of its own, which is what
    // checklistCategoryStrip() passes in that case.
    return readableAccent(_accent.isValid() ? _accent : ui::theme().colors.primary);
}

QColor ChecklistCategoryChip::labelColor() const
{
    return isChecked() ? accent() : ui::theme().colors.onSurfaceVariant;
}

QFont ChecklistCategoryChip::labelFont() const
{
    const ui::Theme &theme = ui::theme();
    return theme.font(theme.text.labelLarge.withWeight(isChecked() ? 600 : 500));
}

QSize ChecklistCategoryChip::sizeHint() const
{
    // Measured semi-bold, so choosing the chip does not move its neighbours.
    const ui::Theme &theme = ui::theme();
    const QFontMetrics metrics(theme.font(theme.text.labelLarge.withWeight(600)));
    // A label 50 wide gives 10 + 16 + 6 + 50 + 10 = 92, or 104 with the dot. The label then ends
    // at 82 and the dot starts at 104 - 10 - 6 = 88, which keeps the gap of 6.
    int width = kCategoryChipPadding + kCategoryChipIcon + kCategoryChipGap
        + metrics.horizontalAdvance(text()) + kCategoryChipPadding;
    if (_currentStage)
        width += kCategoryChipGap + kStageDotSize;
    return { width, kCategoryChipHeight };
}

QRectF ChecklistCategoryChip::dotArea() const
{
    if (!_currentStage)
        return {};
    return { width() - kCategoryChipPadding - qreal(kStageDotSize),
        (height() - kStageDotSize) / 2.0, qreal(kStageDotSize), qreal(kStageDotSize) };
}

void ChecklistCategoryChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in on each side, so the border of width 1 runs through pixel centres and is not
    // cut off at the widget's edge.
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = ui::roundedPath(shape, kCategoryChipRadius);
    const QColor colour = accent();
    QColor border = theme.colors.outlineVariant;
    if (isChecked()) {
        QColor fill = colour;
        fill.setAlphaF(kChosenFill);
        painter.fillPath(path, fill);
        border = colour;
        border.setAlphaF(kChosenBorder);
    }
    painter.setPen(QPen(border, 1));
    painter.drawPath(path);
    const QColor label = labelColor();
    // Painted over the fill but before the icon and the label, so the layer does not tint them.
    ui::paintStateLayer(painter, path, label, stateOpacity());
    qreal x = kCategoryChipPadding;
    ui::paintIcon(painter,
        QRectF(x, (height() - kCategoryChipIcon) / 2.0, kCategoryChipIcon, kCategoryChipIcon),
        _icon, isChecked() ? colour : theme.colors.onSurfaceVariant);
    x += kCategoryChipIcon + kCategoryChipGap;
    painter.setFont(labelFont());
    painter.setPen(label);
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (_currentStage) {
        // The pen still holds the label's colour and would outline the dot.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(dotArea());
    }
    if (focusVisible())
        ui::paintFocusRing(painter, shape, kCategoryChipRadius, theme);
}
