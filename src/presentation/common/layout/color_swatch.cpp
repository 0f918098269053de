/*
 * Paints a filled circle inside a ring and, when it holds no colour, a neutral fill with an icon
 * over it.
 */
#include "presentation/common/layout/color_swatch.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

namespace {

constexpr double kBlockedShare = 0.55;

} // namespace

ColorSwatch::ColorSwatch(std::optional<QColor> color, int size, bool selected, QWidget *parent)
    : QWidget(parent)
    , _color(std::move(color))
    , _selected(selected)
{
    setFixedSize(size, size);
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    const ui::ColorScheme &colors = ui::theme().colors;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double ring = ringWidth();
    // The pen is centred on the outline, so a ring of 3 needs the circle moved in by 1.5 on each
    // side, or the widget's edge would clip it.
    const QRectF circle = QRectF(rect()).adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
    painter.setPen(QPen(_selected ? colors.primary : colors.outlineVariant, ring));
    painter.setBrush(_color.value_or(colors.surfaceContainerHighest));
    painter.drawEllipse(circle);
    if (_color)
        return;
    const double side = width() * kBlockedShare;
    // At a size of 40 the side is 22 and the box starts at 9, which centres it.
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    ui::paintIcon(painter, box, u"block"_s, colors.outline);
}
