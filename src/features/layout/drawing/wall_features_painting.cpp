/*
 * Draws a wall's openings and its appliances in two views: the plan, seen from above, and the
 * elevation, seen facing the wall. The exported painters draw the main shape and leave the symbols
 * inside it to helpers picked by the appliance string or by door against window. Appliance symbols
 * are laid out largely in fractions of their box, so they grow and shrink with it. Nothing is
 * remembered between calls except in the label list that the caller hands to paintPlanAppliance: a
 * label placed earlier keeps its spot and later ones make way, so the order of calls shows in the
 * drawing.
 */
#include "features/layout/drawing/wall_features_painting.h"

#include "features/layout/domain/kitchen_features.h"
#include "features/layout/drawing/drawing_ink.h"
#include "features/layout/drawing/elevation_geometry.h"

#include "core/theme/argb.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

const QRgb kGlass = 0x334A90C2;

double degrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

double lengthOf(QPointF vector)
{
    return std::hypot(vector.x(), vector.y());
}

// An arc in screen angles (y down, clockwise positive), not joined to its centre.
void strokeArc(
    QPainter &painter, QPointF centre, double radius, double start, double sweep, const QPen &pen)
{
    const QRectF square(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    QPainterPath path;
    // Qt measures path angles in degrees, counterclockwise, hence the minus signs: a start of
    // -pi/2 becomes 90, the top of the circle. arcMoveTo has to come first, because arcTo joins
    // the path's current point to the arc with a straight line.
    path.arcMoveTo(square, -degrees(start));
    path.arcTo(square, -degrees(start), -degrees(sweep));
    painter.strokePath(path, pen);
}

QPen withAlpha(QPen pen, double alpha)
{
    QColor color = pen.color();
    color.setAlphaF(static_cast<float>(alpha));
    pen.setColor(color);
    return pen;
}

void strokeRect(QPainter &painter, const QRectF &rect, const QPen &pen)
{
    QPainterPath path;
    path.addRect(rect);
    painter.strokePath(path, pen);
}

void strokeEllipse(QPainter &painter, const QRectF &rect, const QPen &pen)
{
    QPainterPath path;
    path.addEllipse(rect);
    painter.strokePath(path, pen);
}

void strokeCircle(QPainter &painter, QPointF centre, double radius, const QPen &pen)
{
    strokeEllipse(
        painter, QRectF(centre - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)), pen);
}

// A cooktop counts as not raised even with its bottom above the floor, so the plan gives it a
// solid outline and a fill instead of dashes.
bool isRaisedInPlan(const BoxPlacement &box)
{
    return box.bottomIn > 0 && box.appliance != u"cooktop"_s;
}

// Expects at least four corners in the order wall left, wall right, front right, front left;
// paintPlanAppliance checks the count. In at(f, g), f runs along the wall and g from the wall to
// the front, so at(0.5, 0) is the middle of the wall edge.
void paintPlanDetail(
    QPainter &painter, const QList<QPointF> &p, const BoxPlacement &box, const DrawingInk &ink)
{
    const auto at
        = [&p](double f, double g) { return p[0] + (p[1] - p[0]) * f + (p[3] - p[0]) * g; };
    // Circles and corner radii use the shorter side, so they stay round and in proportion on a
    // long box: a footprint of 36 by 24 pixels gets burners of radius 0.14 * 24 = 3.36.
    const double s = std::min(lengthOf(p[1] - p[0]), lengthOf(p[3] - p[0]));
    const QPen pen = ink.stroke(1);
    const QString kind = box.appliance.value_or(QString());
    if (kind == u"cooktop"_s) {
        for (const auto &[f, g] : { std::pair(0.27, 0.3), std::pair(0.73, 0.3),
                 std::pair(0.27, 0.72), std::pair(0.73, 0.72) })
            strokeCircle(painter, at(f, g), 0.14 * s, pen);
    } else if (kind == u"toilet"_s) {
        strokeRect(painter, QRectF(at(0.04, 0), at(0.96, 0.3)).normalized(), pen);
        strokeEllipse(painter, QRectF(at(0.14, 0.3), at(0.86, 0.98)).normalized(), pen);
    } else if (kind == u"bathtub"_s) {
        QPainterPath basin;
        basin.addRoundedRect(QRectF(at(0.05, 0.12), at(0.95, 0.88)).normalized(), 0.2 * s, 0.2 * s);
        painter.strokePath(basin, pen);
        strokeCircle(painter, at(0.12, 0.5), 0.05 * s, pen);
    } else if (kind == u"shower"_s) {
        strokeRect(painter, QRectF(at(0.04, 0.04), at(0.96, 0.96)).normalized(), pen);
        strokeCircle(painter, at(0.5, 0.5), 0.05 * s, pen);
    } else if (!isRaisedInPlan(box)) {
        // Faint diagonals mark any other box that stands on the floor, one without an appliance
        // included. A raised box without a symbol of its own gets no detail, which keeps what is
        // drawn beneath it readable.
        const QPen faint = withAlpha(pen, 0.4);
        DrawingInk::strokeLine(painter, p[0], p[2], faint);
        DrawingInk::strokeLine(painter, p[1], p[3], faint);
    }
}

// Cooktops go without a label, as do wall ovens and microwaves mounted above the floor; a
// microwave with bottomIn 0 keeps its label.
bool hasPlanLabel(const BoxPlacement &box)
{
    const QString kind = box.appliance.value_or(QString());
    if (kind == u"cooktop"_s)
        return false;
    return !(box.bottomIn > 0 && (kind == u"wall_oven"_s || kind == u"microwave"_s));
}

// Here g runs from the top of the rectangle down, so across(0.12) is a line near the top. An
// unknown or empty kind draws nothing, and the caller still adds outline and tag.
void paintElevationDetail(
    QPainter &painter, const QRectF &r, const QString &kind, const DrawingInk &ink)
{
    const auto p = [&r](double f, double g) {
        return QPointF(r.left() + r.width() * f, r.top() + r.height() * g);
    };
    const QPen pen = ink.stroke(1);
    const auto across = [&](double g) { DrawingInk::strokeLine(painter, p(0, g), p(1, g), pen); };
    if (kind == u"range"_s) {
        across(0.12);
        // The same inset, taken from the width, applies on all four sides, so the margin is even.
        // In a 100 by 120 rectangle the window runs from 8 to 92 across and from 36 + 8 = 44 to
        // 112 down.
        const double inset = 0.08 * r.width();
        strokeRect(painter,
            QRectF(QPointF(r.left(), r.top() + 0.3 * r.height()), r.bottomRight())
                .adjusted(inset, inset, -inset, -inset),
            pen);
    } else if (kind == u"refrigerator"_s) {
        across(0.35);
    } else if (kind == u"dishwasher"_s) {
        across(0.14);
    } else if (kind == u"hood"_s) {
        DrawingInk::strokeLine(painter, p(0, 1), p(0.3, 0), pen);
        DrawingInk::strokeLine(painter, p(1, 1), p(0.7, 0), pen);
    } else if (kind == u"wall_oven"_s) {
        across(0.12);
        DrawingInk::strokeLine(painter, p(0.2, 0.2), p(0.8, 0.2), ink.stroke(1.5));
        strokeRect(painter, QRectF(p(0.14, 0.3), p(0.86, 0.7)), pen);
    } else if (kind == u"microwave"_s) {
        strokeRect(painter, QRectF(p(0.08, 0.15), p(0.66, 0.85)), pen);
        DrawingInk::strokeLine(painter, p(0.74, 0), p(0.74, 1), pen);
    } else if (kind == u"wine_cooler"_s) {
        const QRectF glass(p(0.1, 0.08), p(0.9, 0.9));
        DrawingInk::fillRect(painter, glass, argb(kGlass));
        strokeRect(painter, glass, pen);
        // Four shelves split the glass into five equal bays: its height is 0.9 - 0.08 = 0.82, and
        // 0.82 / 5 = 0.164. The fractions must change together with those of the glass.
        for (int i = 1; i <= 4; ++i)
            DrawingInk::strokeLine(
                painter, p(0.1, 0.08 + 0.164 * i), p(0.9, 0.08 + 0.164 * i), pen);
    } else if (kind == u"toilet"_s) {
        strokeRect(painter, QRectF(p(0, 0), p(1, 0.42)), pen);
        QPainterPath bowl(p(0.28, 1));
        bowl.lineTo(p(0.06, 0.5));
        bowl.lineTo(p(0.94, 0.5));
        bowl.lineTo(p(0.72, 1));
        painter.strokePath(bowl, pen);
    } else if (kind == u"bathtub"_s) {
        across(0.18);
    } else if (kind == u"shower"_s) {
        DrawingInk::fillRect(painter, QRectF(p(0, 0), p(1, 0.95)), argb(kGlass));
        across(0.95);
        DrawingInk::strokeLine(painter, p(0.5, 0), p(0.5, 0.95), pen);
        DrawingInk::strokeLine(painter, p(0.45, 0.45), p(0.45, 0.6), ink.stroke(1.5));
    }
}

void paintElevationCooktop(
    QPainter &painter, const QRectF &r, const BoxPlacement &box, const DrawingInk &ink)
{
    // Pixels per inch, recovered from the box's own height. With no height it is 0, so the slab
    // flattens onto the top edge and the tag sits there too, without a division by zero.
    const double q = box.heightIn > 0 ? r.height() / box.heightIn : 0;
    // The slab lies on top of the box, 0.9 inch high and outside r; the tag goes 9 inches above
    // the box to clear it.
    const QRectF slab(QPointF(r.left() + 0.06 * r.width(), r.top() - 0.9 * q),
        QPointF(r.right() - 0.06 * r.width(), r.top()));
    DrawingInk::fillRect(painter, slab, ink.color(u"surface"));
    strokeRect(painter, slab, ink.stroke(1));
    strokeRect(painter, r, ink.stroke(2));
    ink.tag(painter, applianceLabel(box, ShopUnits::current()),
        QPointF(r.center().x(), r.top() - 9 * q));
}

void paintElevationDoor(QPainter &painter, const QRectF &o, const DrawingInk &ink)
{
    // The shorter side limits the swing, so the arc stays inside the opening: one of 128 by 320
    // pixels gets radius 128. The arc starts straight above the bottom left corner and turns a
    // quarter clockwise to the bottom edge.
    const double r = std::min(o.width(), o.height());
    strokeArc(
        painter, o.bottomLeft(), r, -std::numbers::pi / 2, std::numbers::pi / 2, ink.stroke(1));
    DrawingInk::strokeLine(
        painter, o.bottomLeft(), o.bottomLeft() - QPointF(0, r), ink.stroke(1.5));
}

void paintElevationWindow(QPainter &painter, const QRectF &o, const WallOpening &opening,
    const ElevationGeometry &geometry, const DrawingInk &ink)
{
    // The frame is 1.5 inches wide but at most a quarter of the shorter side, so the glass keeps
    // at least half of each dimension. At 4 pixels per inch that is 6 pixels, yet an opening 12
    // pixels wide gets 3.
    const double t = std::min(1.5 * geometry.scale(), std::min(o.width(), o.height()) / 4);
    const QRectF glass = o.adjusted(t, t, -t, -t);
    DrawingInk::fillRect(painter, glass, argb(kGlass));
    strokeRect(painter, glass, ink.stroke(1));
    painter.save();
    // Intersecting keeps a clip the caller has set; the restore below brings it back before the
    // sill, which reaches outside the glass.
    painter.setClipRect(glass, Qt::IntersectClip);
    const QPen hatch = withAlpha(ink.stroke(1), 0.35);
    // Each line climbs to the right by the height of the glass, so the first must start that far
    // left of it or the upper left corner would stay bare.
    for (double x = glass.left() - glass.height(); x < glass.right(); x += 9)
        DrawingInk::strokeLine(
            painter, QPointF(x, glass.bottom()), QPointF(x + glass.height(), glass.top()), hatch);
    painter.restore();
    QPen sill = ink.stroke(3);
    sill.setCapStyle(Qt::SquareCap);
    DrawingInk::strokeLine(painter, geometry.at(opening.offsetIn - 1.5, opening.sillIn),
        geometry.at(opening.offsetIn + opening.widthIn + 1.5, opening.sillIn), sill);
}

} // namespace

void paintPlanWall(QPainter &painter, const LayoutWall &wall, QPointF s, QPointF e, QPointF n,
    const QPen &wallPen, double scale, const DrawingInk &ink)
{
    const double length = lengthOf(e - s);
    // Unit vector along the wall; a wall without length falls back to the horizontal so that the
    // division cannot fail.
    const QPointF u = length > 0 ? (e - s) / length : QPointF(1, 0);
    const auto position = [&](double x) { return s + u * x * scale; };

    // The gaps are cut in one pass from the start of the wall, which needs the openings in order
    // of offset. Sorting a copy leaves the document as it is.
    QList<WallOpening> openings = wall.openings;
    std::stable_sort(openings.begin(), openings.end(),
        [](const WallOpening &a, const WallOpening &b) { return a.offsetIn < b.offsetIn; });

    double cursor = 0;
    for (const WallOpening &opening : std::as_const(openings)) {
        if (cursor < opening.offsetIn)
            DrawingInk::strokeLine(painter, position(cursor), position(opening.offsetIn), wallPen);
        // The maximum keeps overlapping openings from moving the cursor back. Openings at 10 to 40
        // and 20 to 30 leave it at 40, so on a wall of 120 the line covers 0 to 10 and 40 to 120.
        cursor = std::max(cursor, opening.offsetIn + opening.widthIn);
    }
    if (cursor < wall.lengthIn)
        DrawingInk::strokeLine(painter, position(cursor), e, wallPen);

    const double c = wallPen.widthF();
    const QPen jambPen = ink.stroke(1.5);
    const QPen thin = ink.stroke(1);
    for (const WallOpening &opening : std::as_const(openings)) {
        const QPointF j1 = position(opening.offsetIn);
        const QPointF j2 = position(opening.offsetIn + opening.widthIn);
        DrawingInk::strokeLine(painter, j1 - n * c, j1 + n * c, jambPen);
        DrawingInk::strokeLine(painter, j2 - n * c, j2 + n * c, jambPen);
        if (opening.isDoor()) {
            const double w = opening.widthIn * scale;
            DrawingInk::strokeLine(painter, j1, j1 + n * w, jambPen);
            // The leaf stands open along n from the first jamb, and the arc swings from there to
            // u, the closed position. The sweep is the signed angle from n to u, so it turns the
            // right way on whichever side n points: with u = (1, 0) and n = (0, 1) it starts at
            // pi/2 and sweeps -pi/2, ending at the second jamb.
            const double start = std::atan2(n.y(), n.x());
            const double sweep
                = std::atan2(n.x() * u.y() - n.y() * u.x(), n.x() * u.x() + n.y() * u.y());
            strokeArc(painter, j1, w, start, sweep, thin);
        } else {
            // Half the pen's width to either side puts the two glazing lines on the edges of the
            // wall line.
            DrawingInk::strokeLine(painter, j1 - n * c / 2, j2 - n * c / 2, thin);
            DrawingInk::strokeLine(painter, j1 + n * c / 2, j2 + n * c / 2, thin);
        }
    }
}

QRectF clearLabelPlace(QSizeF size, QPointF centre, QPointF across, const QList<QRectF> &taken)
{
    constexpr int kTries = 3;
    constexpr double kLabelGap = 2;
    const auto at = [&size](QPointF middle) {
        return QRectF(middle - QPointF(size.width() / 2, size.height() / 2), size);
    };
    const auto clear = [&taken](const QRectF &place) {
        return std::none_of(taken.begin(), taken.end(),
            [&place](const QRectF &other) { return other.intersects(place); });
    };
    if (clear(at(centre)))
        return at(centre);
    // With a label 12 high the step is 14, and the places tried are +14, -14, +28, -28, +42 and
    // -42 along `across`. The gap of 2 leaves air between stacked labels.
    const double step = size.height() + kLabelGap;
    for (int k = 1; k <= kTries; ++k) {
        for (const double side : { 1.0, -1.0 }) {
            const QRectF place = at(centre + across * (side * step * k));
            if (clear(place))
                return place;
        }
    }
    return at(centre);
}

void paintPlanAppliance(QPainter &painter, const QList<QPointF> &outline, const BoxPlacement &box,
    const DrawingInk &ink, bool selected, QList<QRectF> &labels)
{
    if (outline.size() < 4)
        return;
    const bool raised = isRaisedInPlan(box);
    // Selection wins over the raised state. A raised box that is not selected stays unfilled, so
    // what was painted below it shows through its dashed outline.
    if (selected)
        DrawingInk::fillPolygon(painter, outline, ink.color(u"accent-soft"));
    else if (!raised)
        DrawingInk::fillPolygon(painter, outline, ink.color(u"surface"));
    for (qsizetype i = 0; i < 4; ++i) {
        const QPointF from = outline[i];
        const QPointF to = outline[(i + 1) % 4];
        if (raised)
            DrawingInk::dashedLine(painter, from, to, ink.stroke(1), 3);
        else
            DrawingInk::strokeLine(painter, from, to, ink.stroke(1.5));
    }
    paintPlanDetail(painter, outline, box, ink);
    if (!hasPlanLabel(box))
        return;
    const QString label = applianceLabel(box, ShopUnits::current());
    // Without room for the text and 10 pixels more along the wall edge, the label is dropped, and
    // nothing is added to `labels`.
    if (ink.text(label).width() + 10 >= lengthOf(outline[1] - outline[0]))
        return;
    // A hood over its range has the range's footprint: its label moves front or back.
    const QPointF depth = outline[3] - outline[0];
    const double deep = lengthOf(depth);
    const QPointF across = deep > 0 ? depth / deep : QPointF(0, 1);
    const QRectF place = clearLabelPlace(ink.tagSize(label),
        (outline[0] + outline[1] + outline[2] + outline[3]) / 4, across, labels);
    // The rectangle that tag returns is recorded, so that appliances painted later avoid it.
    labels.append(ink.tag(painter, label, place.center()));
}

void paintElevationAppliance(QPainter &painter, const QRectF &rect, const BoxPlacement &box,
    const DrawingInk &ink, bool selected)
{
    DrawingInk::fillRect(painter, rect, ink.color(selected ? u"accent-soft" : u"surface"));
    const QString kind = box.appliance.value_or(QString());
    // The cooktop painter draws its own outline and puts its tag above the box, so the common
    // ending must not run as well.
    if (kind == u"cooktop"_s) {
        paintElevationCooktop(painter, rect, box, ink);
        return;
    }
    paintElevationDetail(painter, rect, kind, ink);
    strokeRect(painter, rect, ink.stroke(2));
    ink.tag(painter, applianceLabel(box, ShopUnits::current()), rect.center());
}

void paintElevationOpenings(QPainter &painter, const ElevationGeometry &geometry,
    const LayoutWall &wall, const DrawingInk &ink)
{
    for (const WallOpening &opening : wall.openings) {
        // normalized() puts the corners in order whichever way the geometry maps heights to the
        // screen; the door and window painters rely on bottomLeft() and on positive sizes.
        const QRectF o = QRectF(geometry.at(opening.offsetIn, opening.sillIn),
            geometry.at(opening.offsetIn + opening.widthIn, opening.sillIn + opening.heightIn))
                             .normalized();
        // The fill comes first, as it covers whatever the wall already shows in the opening.
        DrawingInk::fillRect(painter, o, ink.color(u"ground"));
        strokeRect(painter, o, ink.stroke(2));
        if (opening.isDoor())
            paintElevationDoor(painter, o, ink);
        else
            paintElevationWindow(painter, o, opening, geometry, ink);
    }
}

} // namespace layout
