/*
 * Draws a map's markers, circles, polygons and lines in view pixels. paintMarker() takes the pin,
 * caption and badge as one pixmap from markerSprite(), which renders each look once and caches it,
 * then paints a loaded picture over the pin and the badge again on top. Marker and circle
 * positions and polygon outlines arrive already projected, while paintPolyline() projects its own
 * points. The cache is shared by every caller and holds QPixmaps, so this code belongs on the GUI
 * thread.
 */
#include "ui/map/map_feature_painter.h"

#include "ui/icons.h"
#include "ui/theme.h"

#include <QCache>
#include <QFontMetricsF>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace ui::mappainting {

namespace {

// The same as the default of MapMarkerData::diameter; captions, badges and pictures are laid out
// with it.
constexpr qreal kPinDiameter = 40;
constexpr qreal kDashOn = 10;
constexpr qreal kDashOff = 8;

QPolygonF projected(const QList<GeoPoint> &points, const MapProjector &project)
{
    QPolygonF polygon;
    polygon.reserve(points.size());
    for (const GeoPoint &point : points)
        polygon.append(project(point));
    return polygon;
}

// Fewer than two points give 0.
qreal lengthOf(const QPolygonF &line)
{
    qreal length = 0;
    for (qsizetype i = 1; i < line.size(); ++i)
        length += QLineF(line[i - 1], line[i]).length();
    return length;
}

void paintPinShadow(QPainter &painter, const QRectF &circle, const QColor &shadow)
{
    // A soft shadow 2 px down: a few widening rings standing in for a blur of 4.
    const QColor base = shadow.isValid() ? shadow : QColor(Qt::black);
    for (int step = 0; step < 4; ++step) {
        painter.setPen(Qt::NoPen);
        // Each of the four rings carries a quarter of the opacity. Where all overlap they add up
        // to about 0.23, and the outermost edge has only one, which makes the fade.
        painter.setBrush(withAlpha(base, 0.25 / 4));
        painter.drawEllipse(circle.translated(0, 2).adjusted(-step, -step, step, step));
    }
}

void paintCaption(QPainter &painter, const QString &label, const QRectF &box)
{
    const Theme &t = theme();
    QFont font = t.font(t.text.labelSmall);
    font.setPixelSize(10);
    font.setWeight(QFont::Medium);
    const QFontMetricsF metrics(font);
    const qreal height = metrics.height() + 2;
    // The 8 px are 4 of padding on each side. In a box 64 px wide, a label of 70 px would need 78,
    // so the caption stops at 64 and the label is elided to 56.
    const qreal width = std::min(box.width(), metrics.horizontalAdvance(label) + 8);
    const QRectF caption(box.center().x() - width / 2, box.top() + kPinDiameter + 2, width, height);
    QPainterPath path;
    path.addRoundedRect(caption, 4, 4);
    painter.fillPath(path, withAlpha(t.colors.surface, 0.85));
    painter.setFont(font);
    painter.setPen(t.colors.onSurfaceVariant);
    painter.drawText(caption.adjusted(4, 1, -4, -1), Qt::AlignCenter,
        metrics.elidedText(label, Qt::ElideRight, caption.width() - 8));
}

// The border pen of an area; a dotted one puts a square dot of the border's width every 2.5
// widths.
QPen borderPen(const QColor &color, double width, double opacity, bool dotted)
{
    // Qt draws a pen of width 0 as a one pixel line, so no border needs no pen.
    if (width <= 0)
        return Qt::NoPen;
    QPen pen(withAlpha(color, opacity), width);
    if (dotted) {
        // Square caps would grow each dot into the gap after it.
        pen.setCapStyle(Qt::FlatCap);
        // Dashes count in pen widths: a 2 px border gets 2 px on and 3 px off, a dot every 5 px.
        pen.setDashPattern({ 1, 1.5 });
    }
    return pen;
}

void drawMarker(QPainter &painter, const MapMarkerData &marker, const QRectF &box)
{
    const Theme &t = theme();
    const qreal diameter = marker.diameter;
    // The pin sits at the top of the box, which leaves the rest for the caption.
    const QRectF circle(box.center().x() - diameter / 2, box.top(), diameter, diameter);
    painter.setOpacity(std::clamp(marker.opacity, 0.0, 1.0));
    paintPinShadow(painter, circle, t.colors.shadow);
    const bool picture = !marker.imageUrl.isEmpty();
    // A marker picture is drawn as its substitute: the shop icon on the marker's colour.
    painter.setBrush(marker.color);
    // A ring colour of the marker's own also brings its own width; otherwise the ring is 2 px
    // wide.
    const QColor ring = marker.ringColor.isValid() ? marker.ringColor
                                                   : (picture ? marker.color : t.colors.surface);
    const qreal ringWidth = marker.ringColor.isValid() ? marker.ringWidth : 2;
    painter.setPen(QPen(ring, ringWidth));
    // A pen is centred on the outline, so the ellipse shrinks by half the ring on each side: with
    // a 2 px ring, a 40 px pin is drawn 38 px across and its stroke reaches 40.
    painter.drawEllipse(
        circle.adjusted(ringWidth / 2, ringWidth / 2, -ringWidth / 2, -ringWidth / 2));
    const QColor glyphColor = marker.glyphColor.isValid() ? marker.glyphColor : t.colors.onPrimary;
    if (!marker.text.isEmpty()) {
        QFont font = t.font(t.text.labelSmall);
        // A 40 px pin gets 16 px text; a 16 px pin would get 6 and is held at 8.
        font.setPixelSize(std::max(8, int(std::lround(diameter * 0.4))));
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(glyphColor);
        painter.drawText(circle, Qt::AlignCenter, marker.text);
    } else {
        const qreal icon = marker.glyphSize > 0 ? marker.glyphSize : (picture ? 20 : 24);
        const QRectF iconBox(
            circle.center().x() - icon / 2, circle.center().y() - icon / 2, icon, icon);
        const QString glyph = !marker.icon.isEmpty()
            ? marker.icon
            : (picture ? QStringLiteral("storefront") : QStringLiteral("location_on"));
        paintIcon(painter, iconBox, glyph, glyphColor);
    }
    if (!marker.label.isEmpty())
        paintCaption(painter, marker.label, box);
}

// The stop number: a pill of the marker's colour edged in white at the pin's lower right.
void paintBadge(QPainter &painter, const MapMarkerData &marker, const QRectF &box)
{
    if (marker.badge.isEmpty())
        return;
    const QRectF circle(box.center().x() - kPinDiameter / 2, box.top(), kPinDiameter, kPinDiameter);
    QFont font = theme().font(theme().text.labelSmall);
    font.setPixelSize(10);
    font.setBold(true);
    const QFontMetricsF metrics(font);
    const qreal height = 16;
    // Never narrower than high, so a single digit sits in a round badge while a text 14 px wide
    // stretches it to 22.
    const qreal width = std::max(height, metrics.horizontalAdvance(marker.badge) + 8);
    const QRectF pill(circle.right() - width, circle.bottom() - height, width, height);
    painter.save();
    painter.setOpacity(std::clamp(marker.opacity, 0.0, 1.0));
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(marker.color);
    painter.drawRoundedRect(pill, height / 2, height / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pill, Qt::AlignCenter, marker.badge);
    painter.restore();
}

// The loaded picture over the substitute: the surface-coloured circle, the picture covering it,
// and the ring in the marker's colour.
void paintMarkerPicture(
    QPainter &painter, const MapMarkerData &marker, const QRectF &box, const QImage &picture)
{
    const Theme &t = theme();
    const QRectF circle(box.center().x() - kPinDiameter / 2, box.top(), kPinDiameter, kPinDiameter);
    const QRectF inner = circle.adjusted(2, 2, -2, -2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(std::clamp(marker.opacity, 0.0, 1.0));
    painter.setPen(Qt::NoPen);
    // The surface colour shows through where the picture is transparent.
    painter.setBrush(t.colors.surface);
    painter.drawEllipse(inner);
    QPainterPath clip;
    clip.addEllipse(inner);
    painter.setClipPath(clip);
    // Scaled to cover the 36 px circle without distortion: a 200 by 100 picture becomes 72 by 36,
    // and the clip cuts 18 px off each side.
    const QSizeF covering
        = QSizeF(picture.size()).scaled(inner.size(), Qt::KeepAspectRatioByExpanding);
    painter.drawImage(
        QRectF(inner.center() - QPointF(covering.width(), covering.height()) / 2, covering),
        picture);
    // The ring lies just outside the clipped circle, between radius 18 and 20, so it would vanish
    // if the clip were still on.
    painter.setClipping(false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(marker.color, 2));
    painter.drawEllipse(circle.adjusted(1, 1, -1, -1));
    painter.restore();
}

// Markers of one look are drawn once and reused: painting glyphs and shadows for every marker
// of every frame would make panning stutter.
QPixmap markerSprite(const MapMarkerData &marker, qreal ratio)
{
    // Each sprite costs 1, so this holds 512 looks and drops the least recently used.
    static QCache<QString, QPixmap> sprites(512);
    const Theme &t = theme();
    // Position, id, title and tap handler are left out because they do not change the look, so a
    // marker keeps its sprite while the map pans. Of the picture only its presence counts, as the
    // sprite shows just the substitute. A new field that alters the look needs a place here, or
    // markers differing only in it would share a sprite.
    const QString key = marker.color.name(QColor::HexArgb) + u'|' + marker.label + u'|'
        + marker.icon + u'|' + marker.badge + u'|' + marker.ringColor.name(QColor::HexArgb) + u'|'
        + QString::number(marker.ringWidth) + u'|' + QString::number(marker.diameter) + u'|'
        + QString::number(marker.glyphSize) + u'|' + marker.glyphColor.name(QColor::HexArgb) + u'|'
        + marker.text + u'|' + QString::number(marker.imageUrl.isEmpty()) + u'|'
        + QString::number(marker.opacity) + u'|' + QString::number(ratio) + u'|'
        + t.colors.surface.name() + t.colors.onPrimary.name() + t.colors.onSurfaceVariant.name();
    if (const QPixmap *cached = sprites.object(key))
        return *cached;
    const QRectF box = markerBox(marker, {});
    // Sized in device pixels: a 40 by 40 box at ratio 2 makes an 80 by 80 pixmap. With the ratio
    // set on it, painting still uses logical coordinates.
    QPixmap sprite((box.size() * ratio).toSize());
    sprite.setDevicePixelRatio(ratio);
    sprite.fill(Qt::transparent);
    QPainter painter(&sprite);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMarker(painter, marker, box.translated(-box.topLeft()));
    paintBadge(painter, marker, box.translated(-box.topLeft()));
    painter.end();
    // The cache owns and may later delete its copy; the caller gets its own QPixmap, which stays
    // valid after that.
    sprites.insert(key, new QPixmap(sprite));
    return sprite;
}

} // namespace

QRectF markerBox(const MapMarkerData &marker, QPointF at)
{
    const qreal d = marker.diameter;
    // The whole box is centred, not the pin: a captioned 40 px pin has a box from 30 px above the
    // point to 30 below, which puts the pin's centre 10 px above the point.
    const QSizeF size = marker.label.isEmpty() ? QSizeF(d, d) : QSizeF(d + 24, d + 20);
    return { at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height() };
}

QVector<qreal> dashPattern(qreal length)
{
    // A line of n dashes has n - 1 gaps, so adding one gap to its length makes it n whole periods
    // of 18. For 110 px, 118 / 18 rounds to 7 dashes, naturally 118 px long, and shrinking by 0.93
    // gives about 9.3 on and 7.5 off.
    const int dashes = std::max(1, int(std::lround((length + kDashOff) / (kDashOn + kDashOff))));
    const qreal natural = dashes * kDashOn + (dashes - 1) * kDashOff;
    const qreal stretch = natural > 0 ? length / natural : 1;
    return { kDashOn * stretch, kDashOff * stretch };
}

void paintMarker(QPainter &painter, const MapMarkerData &marker, QPointF at, const QImage *picture)
{
    const QRectF box = markerBox(marker, at);
    // Taken from the target, so screens of different scale each get a sharp sprite.
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    painter.drawPixmap(box.topLeft(), markerSprite(marker, ratio));
    if (picture && !picture->isNull() && !marker.imageUrl.isEmpty()) {
        paintMarkerPicture(painter, marker, box, *picture);
        // The picture covers the pin, not its number.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        paintBadge(painter, marker, box);
        painter.restore();
    }
}

void paintCircle(QPainter &painter, const MapCircleData &circle, QPointF at, qreal radiusPixels)
{
    painter.setBrush(withAlpha(circle.color, circle.fillOpacity));
    painter.setPen(
        borderPen(circle.color, circle.borderWidth, circle.borderOpacity, circle.dotted));
    painter.drawEllipse(at, radiusPixels, radiusPixels);
}

void paintPolygon(QPainter &painter, const MapPolygonData &polygon, const QPolygonF &outline)
{
    // Fewer than three corners enclose no area.
    if (outline.size() < 3)
        return;
    painter.setBrush(withAlpha(polygon.color, polygon.fillOpacity));
    painter.setPen(
        borderPen(polygon.color, polygon.borderWidth, polygon.borderOpacity, polygon.dotted));
    painter.drawPolygon(outline);
}

void paintPolyline(QPainter &painter, const MapPolylineData &line, const MapProjector &project)
{
    if (line.points.size() < 2 || line.width <= 0)
        return;
    const QPolygonF points = projected(line.points, project);
    if (line.borderColor.isValid() && line.borderWidth > 0) {
        painter.setBrush(Qt::NoBrush);
        // The border is a wider line underneath: 2 px of border on a 4 px line makes 8 px, of
        // which 2 show on each side. It stays solid below a dashed line, so its colour fills the
        // gaps.
        painter.setPen(QPen(line.borderColor, line.width + 2 * line.borderWidth, Qt::SolidLine,
            Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(points);
    }
    // Round caps would lengthen each dash by half the width at both ends, so a line without a
    // border keeps flat ones.
    QPen pen(line.color, line.width, Qt::SolidLine,
        line.borderColor.isValid() ? Qt::RoundCap : Qt::FlatCap, Qt::RoundJoin);
    if (line.dashed) {
        // QPen measures dashes in pen widths.
        QVector<qreal> pattern = dashPattern(lengthOf(points));
        // On a 4 px line, 10 on and 8 off become 2.5 and 2. The width is above 0 here because of
        // the check at the top.
        for (qreal &part : pattern)
            part /= line.width;
        pen.setDashPattern(pattern);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pen);
    painter.drawPolyline(points);
}

} // namespace ui::mappainting
