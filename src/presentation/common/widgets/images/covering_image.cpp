#include "presentation/common/widgets/images/covering_image.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

void drawCoveringImage(QPainter &painter, const QRectF &box, const QImage &image)
{
    const QSizeF scaled = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(QRectF(box.center().x() - scaled.width() / 2,
                          box.center().y() - scaled.height() / 2, scaled.width(), scaled.height()),
        image);
}
