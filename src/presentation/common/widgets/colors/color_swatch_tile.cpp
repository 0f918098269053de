/*
 * Paints a colour swatch in layers, back to front: glow, colour, border and check mark, with glow
 * and mark for the selected state only. The widget's fixed size includes a margin for the glow. A
 * click does not change the selection by itself; that takes a call of setSelected().
 */
#include "presentation/common/widgets/colors/color_swatch_tile.h"

#include "core/theme/radius_scale_theme.h"
#include "core/utils/readable_color.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace {

// Room around the swatch for the glow of the selected one.
constexpr int kSwatchGlowMargin = 5;

} // namespace

ColorSwatchTile::ColorSwatchTile(const QColor &color, bool selected, int size, Shape shape,
    std::optional<QColor> selectedBorderColor, QWidget *parent)
    : QAbstractButton(parent)
    , _color(color)
    , _selected(selected)
    , _size(size)
    , _shape(shape)
    , _selectedBorderColor(std::move(selectedBorderColor))
{
    setCursor(Qt::PointingHandCursor);
    setFixedSize(sizeHint());
}

void ColorSwatchTile::setSelected(bool selected)
{
    _selected = selected;
    update();
}

QSize ColorSwatchTile::sizeHint() const
{
    // The margin counts on both sides, so a swatch of 40 makes a widget of 50.
    return { _size + 2 * kSwatchGlowMargin, _size + 2 * kSwatchGlowMargin };
}

void ColorSwatchTile::paintEvent(QPaintEvent *)
{
    const ui::Theme &theme = ui::theme();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box(kSwatchGlowMargin, kSwatchGlowMargin, _size, _size);
    const qreal radius = scaledRadius(CornerRadii::circular(8)).topLeft.width();
    const auto shapeOf = [&](const QRectF &area) {
        QPainterPath path;
        if (_shape == Shape::circle)
            path.addEllipse(area);
        else
            path.addRoundedRect(area, radius, radius);
        return path;
    };
    if (_selected) {
        // Filled from the widest ring inwards, each over the last, so the glow thickens towards
        // the swatch: alpha is about 0.07 at ring 5 and 0.33 at ring 1, times the colour's own
        // alpha.
        for (int ring = kSwatchGlowMargin; ring > 0; --ring) {
            QColor glow = _color;
            glow.setAlphaF(0.4 * (1.0 - qreal(ring) / (kSwatchGlowMargin + 1)) * _color.alphaF());
            painter.fillPath(shapeOf(box.adjusted(-ring, -ring, ring, ring)), glow);
        }
    }
    painter.fillPath(shapeOf(box), _color);
    const QColor outline
        = theme.colors.outline.isValid() ? theme.colors.outline : theme.colors.onBackground;
    const qreal width = _selected ? 3 : 1;
    const QColor border = _selected ? _selectedBorderColor.value_or(theme.colors.primary)
                                    : ui::withAlpha(outline, 0.3);
    painter.setPen(QPen(border, width));
    // A pen is centred on its path, so the path is drawn in by half the width (1.5 when selected)
    // to keep the border inside the swatch.
    painter.drawPath(shapeOf(box.adjusted(width / 2, width / 2, -width / 2, -width / 2)));
    if (_selected) {
        const QRectF mark(box.center() - QPointF(10, 10), QSizeF(20, 20));
        ui::paintIcon(painter, mark, u"check"_s, ReadableColor::foreground(_color));
    }
}
