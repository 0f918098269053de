#include "presentation/common/checklist/checklist_category_chip.h"

#include "presentation/common/widgets/theme_text.h"

#include "ui/icons.h"
#include "ui/painting.h"
#include "ui/theme.h"

#include <QPainter>

namespace {

constexpr int kChipHeight = 32;
constexpr int kChipIcon = 16;
constexpr int kChipPadding = 10;
constexpr int kChipGap = 6;
constexpr int kDotSize = 6;
constexpr qreal kChipRadius = 8;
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
    int width
        = kChipPadding + kChipIcon + kChipGap + metrics.horizontalAdvance(text()) + kChipPadding;
    if (_currentStage)
        width += kChipGap + kDotSize;
    return { width, kChipHeight };
}

QRectF ChecklistCategoryChip::dotArea() const
{
    if (!_currentStage)
        return {};
    return { width() - kChipPadding - qreal(kDotSize), (height() - kDotSize) / 2.0, qreal(kDotSize),
        qreal(kDotSize) };
}

void ChecklistCategoryChip::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QPainterPath path = ui::roundedPath(shape, kChipRadius);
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
    ui::paintStateLayer(painter, path, label, stateOpacity());
    qreal x = kChipPadding;
    ui::paintIcon(painter, QRectF(x, (height() - kChipIcon) / 2.0, kChipIcon, kChipIcon), _icon,
        isChecked() ? colour : theme.colors.onSurfaceVariant);
    x += kChipIcon + kChipGap;
    painter.setFont(labelFont());
    painter.setPen(label);
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    if (_currentStage) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(dotArea());
    }
    if (focusVisible())
        ui::paintFocusRing(painter, shape, kChipRadius, theme);
}
