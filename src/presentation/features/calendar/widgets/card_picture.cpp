/*
 * Paints a card face either straight onto the painter or through a cached pixmap that is valid for
 * one colour and one device pixel ratio. paint chooses the way, and both ways end in
 * calendarcard::paintFace on a copy of the face with its background replaced, so the stored face
 * stays as it was laid out.
 */
#include "presentation/features/calendar/widgets/card_picture.h"

#include "presentation/features/calendar/widgets/calendar_card_painter.h"

#include <QPaintDevice>
#include <QPainter>

#include <cmath>
#include <utility>

CardPicture::CardPicture(const QRectF &rect, calendarcard::CardFace face)
    : _rect(rect)
    , _face(std::move(face))
{ }

void CardPicture::paint(QPainter &painter, const QPointF &topLeft, const QColor &background)
{
    const QColor color = background.isValid() ? background : _face.background;
    const QTransform &transform = painter.transform();
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const bool pictured
        = !_picture.isNull() && _pictureColor == color && _picture.devicePixelRatio() == ratio;
    // Updated before the early returns, so that direct paints count too: three plain paints in one
    // colour go direct, then build the pixmap, then copy it.
    const bool again = std::exchange(_lastColor, color) == color;
    // Scaling or rotating would resample the pixmap, so such a painter gets the face drawn
    // directly and without snapping.
    if (transform.type() > QTransform::TxTranslate) {
        paintDirectly(painter, topLeft, color);
        return;
    }
    // The whole device pixel nearest to the corner, back in the painter's coordinates.
    const QPointF device = transform.map(topLeft) * ratio;
    // At ratio 1.5 a corner at 10.3 is device position 15.45, which rounds to 15 and maps back to
    // 10. The direct paint below uses the same corner, so the card does not shift when the pixmap
    // takes over.
    const QPointF snapped = transform.inverted().map(
        QPointF(std::round(device.x()) / ratio, std::round(device.y()) / ratio));
    if (!pictured && !again) {
        paintDirectly(painter, snapped, color);
        return;
    }
    if (!pictured)
        paintPicture(color, ratio);
    painter.drawPixmap(snapped, _picture);
}

void CardPicture::paintDirectly(
    QPainter &painter, const QPointF &topLeft, const QColor &background) const
{
    calendarcard::CardFace face = _face;
    face.background = background;
    painter.save();
    painter.translate(topLeft - _rect.topLeft());
    calendarcard::paintFace(painter, _rect, face);
    painter.restore();
}

void CardPicture::paintPicture(const QColor &background, qreal pixelRatio)
{
    // Device pixels, rounded up with one to spare: a width of 100.5 at ratio 2 gives 202.
    _picture = QPixmap(int(std::ceil(_rect.width() * pixelRatio)) + 1,
        int(std::ceil(_rect.height() * pixelRatio)) + 1);
    _picture.setDevicePixelRatio(pixelRatio);
    // A new pixmap has undefined contents, which would show wherever the face leaves pixels
    // unpainted.
    _picture.fill(Qt::transparent);
    _pictureColor = background;
    calendarcard::CardFace face = _face;
    face.background = background;
    QPainter painter(&_picture);
    painter.translate(-_rect.topLeft());
    calendarcard::paintFace(painter, _rect, face);
}
