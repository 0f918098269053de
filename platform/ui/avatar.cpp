/*
 * Paints a circle holding either an image or the initials of a name, sized by its own diameter or
 * the theme's. The setters store their value and ask for a repaint; setDiameter also tells the
 * layout that the size hint may differ. The theme is read at each paint and size query, so nothing
 * of it is cached here.
 */
#include "ui/avatar.h"

#include "ui/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace ui {

Avatar::Avatar(const QString &name, QWidget *parent)
    : QWidget(parent)
    , _name(name)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Avatar::setName(const QString &name)
{
    _name = name;
    update();
}

void Avatar::setImage(const QPixmap &image)
{
    _image = image;
    update();
}

void Avatar::setDiameter(int diameter)
{
    _diameter = diameter;
    updateGeometry();
    update();
}

int Avatar::diameter() const
{
    // A negative diameter falls back to the theme's as well, not just 0.
    return _diameter > 0 ? _diameter : theme().components.avatar.size;
}

QString Avatar::initialsOf(const QString &name)
{
    // simplified() trims the ends and folds runs of whitespace: " red blue  green" gives "RG", and
    // a blank name gives no initials.
    const QStringList words = name.simplified().split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QString initials = words.first().left(1);
    if (words.size() > 1)
        initials += words.last().left(1);
    return initials.toUpper();
}

QSize Avatar::sizeHint() const
{
    return { diameter(), diameter() };
}

void Avatar::paintEvent(QPaintEvent *)
{
    const Theme &t = theme();
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // A widget given less room than the diameter gets a smaller circle, still centred.
    const qreal side = qMin(qMin(width(), height()), diameter());
    const QRectF circle((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QPainterPath clip;
    clip.addEllipse(circle);
    if (!_image.isNull()) {
        painter.setClipPath(clip);
        // The image is scaled to cover the circle and its middle square is drawn: 200 by 100 at
        // side 40 becomes 80 by 40, of which x 20 to 60 shows.
        const QPixmap scaled = _image.scaled(
            circle.size().toSize(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.drawPixmap(circle.topLeft(), scaled,
            QRectF((scaled.width() - side) / 2.0, (scaled.height() - side) / 2.0, side, side));
        return;
    }
    painter.fillPath(clip, t.components.avatar.background.value_or(t.colors.primaryContainer));
    QFont font = t.font(t.text.titleMedium);
    // The letters scale with the circle, 16 px at side 40, but stay at 8 px or more.
    font.setPixelSize(qMax(8, int(side * 0.4)));
    painter.setFont(font);
    painter.setPen(t.components.avatar.foreground.value_or(t.colors.onPrimaryContainer));
    painter.drawText(circle, Qt::AlignCenter, initials());
}

} // namespace ui
