#pragma once

class QImage;
class QPainter;
class QRectF;

/// Draws `image` scaled to cover `box` whole, centred, its overflow cut by the painter's clip.
void drawCoveringImage(QPainter &painter, const QRectF &box, const QImage &image);
