/*
 * Paints a rounded block behind whatever is put in its layout: the constructor sets insets and
 * direction, and each paint reads the stored look.
 */
#include "presentation/features/settings/quote_pdf/sample/sample_box.h"

#include <QBoxLayout>
#include <QPainter>
#include <QPainterPath>

SampleBox::SampleBox(Look look, QMargins inset, Qt::Orientation orientation, QWidget *parent)
    : QWidget(parent)
    , _look(std::move(look))
    , _content(new QBoxLayout(
          orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this))
{
    _content->setContentsMargins(inset);
    _content->setSpacing(0);
}

void SampleBox::paintEvent(QPaintEvent *)
{
    if (!_look.fill.isValid() && !_look.border.isValid())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on its path, so the path moves in by half the width: 0.5 insets by 0.25.
    const qreal half = _look.border.isValid() ? _look.borderWidth / 2 : 0;
    const QRectF box = QRectF(rect()).adjusted(half, half, -half, -half);
    QPainterPath outline;
    if (_look.topCornersOnly) {
        // Reaching down by the radius puts the lower curves outside the box, where the clip cuts
        // them off square.
        outline.addRoundedRect(box.adjusted(0, 0, 0, _look.radius), _look.radius, _look.radius);
        QPainterPath clip;
        clip.addRect(box);
        outline = outline.intersected(clip);
    } else
        outline.addRoundedRect(box, _look.radius, _look.radius);
    if (_look.fill.isValid())
        painter.fillPath(outline, _look.fill);
    if (_look.border.isValid()) {
        painter.setPen(QPen(_look.border, _look.borderWidth));
        painter.drawPath(outline);
    }
}
