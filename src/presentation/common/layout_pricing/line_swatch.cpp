#include "presentation/common/layout_pricing/line_swatch.h"

#include "features/layout/drawing/plan_geometry.h"

#include "ui/theme.h"

#include <QLabel>
#include <QPainter>

QPixmap roundSwatch(const std::optional<QColor> &colour, int size)
{
    const qreal ratio = 2;
    QPixmap pixmap(QSize(size, size) * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ui::theme().colors.outline, 1));
    painter.setBrush(colour ? QBrush(*colour) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1, size - 1));
    return pixmap;
}

QLabel *lineSwatch(const std::optional<QString> &hex, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setFixedSize(size, size);
    label->setPixmap(roundSwatch(layout::doorColorFromHex(hex), size));
    return label;
}
