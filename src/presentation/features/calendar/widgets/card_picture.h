#pragma once

#include "presentation/features/calendar/widgets/calendar_card_face.h"

#include <QColor>
#include <QPixmap>
#include <QRectF>

class QPainter;

// A card's face with the last picture painted of it, so that frames which only move the card,
// as scrolling and dragging do, copy pixels instead of laying out and shaping its texts again.
// The picture is made at the second paint in one colour: a card painted once, as when a period
// opens, or easing to a new colour, is painted directly.
class CardPicture {
public:
    // The face as laid out for `rect`.
    CardPicture(const QRectF &rect, calendarcard::CardFace face);

    // Paints the card with its top left corner at `topLeft`, rounded to a whole pixel of the
    // screen, in `background` (the face's own colour when invalid).
    void paint(QPainter &painter, const QPointF &topLeft, const QColor &background);

private:
    void paintDirectly(QPainter &painter, const QPointF &topLeft, const QColor &background) const;
    void paintPicture(const QColor &background, qreal pixelRatio);

    QRectF _rect;
    calendarcard::CardFace _face;
    QPixmap _picture;
    QColor _pictureColor;
    // The colour of the last paint.
    QColor _lastColor;
};
