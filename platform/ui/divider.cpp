/*
 * Paints a bar of the theme's thickness, centred across the widget and shortened along its length
 * by the insets. Thickness and colour are read from the theme at each use, not stored.
 */
#include "ui/divider.h"

#include "ui/theme.h"

#include <QPainter>

namespace ui {

Divider::Divider(Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , _orientation(orientation)
{
    // Stretches along the line and stays at the hinted thickness across it.
    setSizePolicy(orientation == Qt::Horizontal ? QSizePolicy::Expanding : QSizePolicy::Fixed,
        orientation == Qt::Horizontal ? QSizePolicy::Fixed : QSizePolicy::Expanding);
}

void Divider::setInsets(int start, int end)
{
    _start = start;
    _end = end;
    update();
}

QColor Divider::color() const
{
    return theme().components.divider.color.value_or(theme().colors.outlineVariant);
}

QSize Divider::sizeHint() const
{
    const int thickness = theme().components.divider.thickness;
    return _orientation == Qt::Horizontal ? QSize(100, thickness) : QSize(thickness, 100);
}

void Divider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int thickness = theme().components.divider.thickness;
    if (_orientation == Qt::Horizontal)
        painter.fillRect(
            QRect(_start, (height() - thickness) / 2, width() - _start - _end, thickness), color());
    else
        painter.fillRect(
            QRect((width() - thickness) / 2, _start, thickness, height() - _start - _end), color());
}

} // namespace ui
