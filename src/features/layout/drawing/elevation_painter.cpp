/*
 * Paints the front view of one wall in layers, where later layers cover earlier ones: band,
 * openings, countertops, boxes, corners, codes, note markers and dimensions. `paint` filters and
 * sorts the wall's boxes once, then hands them to the helpers inside an `ElevationScene`. The
 * helpers keep no state of their own and place everything through the shared `ElevationGeometry`,
 * so a position in inches means the same in each layer.
 */
#include "features/layout/drawing/elevation_painter.h"

#include "core/theme/hex_color.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/box_option_marks.h"
#include "features/layout/drawing/corner_drawing.h"
#include "features/layout/drawing/elevation_geometry.h"
#include "features/layout/drawing/plan_geometry.h"
#include "features/layout/drawing/plan_painter.h"
#include "features/layout/drawing/wall_features_painting.h"

#include "core/theme/argb.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace layout {
namespace {

const QRgb kWarmAccent = 0xFFC4922F;
constexpr double kWallTintAlpha = 0.45;
constexpr double kFrontPenAlpha = 0.7;
constexpr double kBandIn = 96;
constexpr double kCounterBottomIn = 34.5;
constexpr double kCounterTopIn = 36;

// Bundles references only, some of them to locals of `paint`, so a scene must not outlive the call
// that built it.
struct ElevationScene {
    const LayoutDocument &doc;
    const LayoutWall &wall;
    const ElevationGeometry &geometry;
    const QList<BoxPlacement> &boxes;
    const QHash<QString, BoxSpec> &specs;
    const DrawingInk &ink;
    const std::optional<QColor> &doorColor;
    const std::optional<QString> &selectedId;
};

bool isApplianceBox(const BoxPlacement &box)
{
    return box.kind == u"appliance"_s;
}

QList<BoxPlacement> viewBoxes(const LayoutDocument &doc, const QString &wallId)
{
    QList<BoxPlacement> boxes;
    for (const BoxPlacement &box : doc.placements()) {
        if (box.wallId == wallId)
            boxes.append(box);
    }
    // Appliances sort behind all other boxes and are therefore painted later, on top of a cabinet
    // that surrounds them. Within each group boxes run left to right, and the stable sort keeps
    // document order for equal x.
    std::stable_sort(boxes.begin(), boxes.end(), [](const BoxPlacement &a, const BoxPlacement &b) {
        if (isApplianceBox(a) != isApplianceBox(b))
            return !isApplianceBox(a);
        return a.xIn < b.xIn;
    });
    return boxes;
}

// Empty when the catalogue item is not among the specs; callers must cope, as `paintCode` does by
// showing the box kind instead.
std::optional<BoxSpec> specOf(const QHash<QString, BoxSpec> &specs, const BoxPlacement &box)
{
    const auto found = specs.constFind(box.catalogItemId);
    if (found == specs.constEnd())
        return std::nullopt;
    return *found;
}

// Stroking a path takes the pen directly, so the painter's current pen and brush play no part and
// stay as they were.
void strokeBox(QPainter &painter, const QRectF &rect, const QPen &pen)
{
    QPainterPath path;
    path.addRect(rect);
    painter.strokePath(path, pen);
}

void paintWallBand(QPainter &painter, const ElevationScene &scene, bool showWallColor)
{
    // The first point is the bottom-left corner and the second the top-right, so the raw rectangle
    // has a negative height until it is normalised.
    const QRectF band
        = QRectF(scene.geometry.at(0, 0), scene.geometry.at(scene.wall.lengthIn, kBandIn))
              .normalized();
    if (showWallColor) {
        // A wall colour that does not parse leaves the band untinted.
        if (auto tint = parseHexColor(scene.doc.wallColorHex())) {
            tint->setAlphaF(static_cast<float>(kWallTintAlpha));
            DrawingInk::fillRect(painter, band, *tint);
        }
    }
    DrawingInk::dashedRect(painter, band, scene.ink.stroke(1, scene.ink.color(u"line")), 4);
    // The floor line runs 4 in past the wall at both ends.
    DrawingInk::strokeLine(painter, scene.geometry.at(-4, 0),
        scene.geometry.at(scene.wall.lengthIn + 4, 0), scene.ink.stroke(2));
}

bool takesCountertop(const BoxPlacement &box)
{
    static const QStringList kFixtures { u"toilet"_s, u"bathtub"_s, u"shower"_s };
    // The limit sits just above 34.5 in so that rounding does not exclude a standard base box. A
    // 34.5 in dishwasher on the floor gets a top, a 36 in range does not, and the listed fixtures
    // are refused whatever their height.
    return box.bottomIn == 0 && box.topIn() <= 34.51
        && !(box.appliance && kFixtures.contains(*box.appliance));
}

void paintCountertops(QPainter &painter, const ElevationScene &scene)
{
    for (const BoxPlacement &box : scene.boxes) {
        if (!takesCountertop(box))
            continue;
        // Each box paints only the strip over its own width; neighbours that touch form one
        // continuous top.
        DrawingInk::fillRect(painter,
            QRectF(scene.geometry.at(box.xIn, kCounterBottomIn),
                scene.geometry.at(box.rightIn(), kCounterTopIn))
                .normalized(),
            argb(kWarmAccent));
    }
}

bool handleOnLeft(const BoxPlacement &box, int count, int cell)
{
    // With several doors the left half carries handles on the right and the right half on the
    // left, so a pair meets in the middle: for count 2, cell 0 gives 0 >= 1, false, and cell 1
    // gives true. Only a single door looks at the hinge, its handle going opposite.
    if (count >= 2)
        return cell >= count / 2.0;
    return box.hinge == u"R"_s;
}

void paintFrontCell(QPainter &painter, const BoxPlacement &box, const FrontRow &row,
    const QRectF &cell, int index, const QPen &frontPen, double scale)
{
    const bool door = row.kind.startsWith(u"door"_s);
    // The margin is 2.25 in at drawing scale, capped at a quarter of the cell so that small fronts
    // keep some area. At 4 px per inch a door cell 40 px wide gets min(9, 10) = 9 px, while one 20
    // px wide gets 5.
    const double quarter = door ? cell.width() / 4 : std::min(cell.width(), cell.height()) / 4;
    const double inset = std::min(2.25 * scale, quarter);
    const QRectF shrunk = cell.adjusted(inset, inset, -inset, -inset);
    // Frames of 2 px or less in either direction are left out; a negative size from the inset also
    // ends here.
    if (shrunk.width() > 2 && shrunk.height() > 2)
        strokeBox(painter, shrunk, frontPen);
    QPen warm(argb(kWarmAccent));
    warm.setWidthF(2);
    warm.setCapStyle(Qt::FlatCap);
    if (row.kind == u"drawer"_s) {
        const QPointF c = shrunk.center();
        DrawingInk::strokeLine(painter, c - QPointF(4, 0), c + QPointF(4, 0), warm);
    } else if (door) {
        const double x
            = handleOnLeft(box, row.count, index) ? shrunk.left() + 3 : shrunk.right() - 3;
        // Wall cabinet doors are gripped from below, so their mark sits near the bottom edge;
        // other doors have it near the top. The 8 px mark ends 2 px short of that edge.
        const double y = row.kind == u"door-wall"_s ? shrunk.bottom() - 6 : shrunk.top() + 6;
        DrawingInk::strokeLine(painter, QPointF(x, y - 4), QPointF(x, y + 4), warm);
    }
}

void paintFronts(QPainter &painter, const ElevationScene &scene, const BoxPlacement &box,
    const QRectF &rect, const QPen &frontPen)
{
    // Door rows are gathered while the fronts are painted, because the option marks below need
    // their rectangles and door counts.
    QList<DoorFront> doors;
    const auto rows = frontRows(box, specOf(scene.specs, box), box.bottomIn, box.topIn());
    for (const FrontRow &row : rows) {
        const QRectF rowRect = QRectF(
            scene.geometry.at(box.xIn, row.bottomIn), scene.geometry.at(box.rightIn(), row.topIn))
                                   .normalized();
        // A row with a count of zero still becomes one cell, which also keeps the division below
        // valid.
        const int count = std::max(1, row.count);
        const double cellWidth = rowRect.width() / count;
        if (row.kind.startsWith(u"door"_s))
            doors.append({ rowRect, count });
        for (int j = 0; j < count; ++j) {
            const QRectF cell(
                rowRect.left() + j * cellWidth, rowRect.top(), cellWidth, rowRect.height());
            paintFrontCell(painter, box, row, cell, j, frontPen, scene.geometry.scale());
        }
    }
    // Runs after the rows so that the option marks lie over the front lines.
    paintElevationOptions(
        painter, scene.ink, box, rect, doors, frontPen.color(), scene.geometry.scale());
}

void paintBox(QPainter &painter, const ElevationScene &scene, const BoxPlacement &box)
{
    const QRectF rect = scene.geometry.rect(box);
    // With nothing selected the optional is empty and compares unequal to every id.
    const bool selected = box.id == scene.selectedId;
    if (isApplianceBox(box)) {
        paintElevationAppliance(painter, rect, box, scene.ink, selected);
        return;
    }
    // Selection takes precedence over the door colour, and the plain surface colour is used when
    // neither applies.
    const QColor fill = selected ? scene.ink.color(u"accent-soft")
                                 : scene.doorColor.value_or(scene.ink.color(u"surface"));
    DrawingInk::fillRect(painter, rect, fill);
    strokeBox(painter, rect, scene.ink.stroke(1.5));
    // Fillers have no doors or drawers, so fill and outline are enough.
    if (LayoutPlanner::isFiller(box))
        return;
    QPen frontPen = scene.ink.stroke(1);
    // Front lines must stay readable on a chosen door colour, so they take the contrast colour for
    // that fill. A selected box has the accent fill instead and keeps the normal ink.
    if (!selected && scene.doorColor) {
        QColor color = DrawingInk::onFill(*scene.doorColor);
        color.setAlphaF(static_cast<float>(kFrontPenAlpha));
        frontPen.setColor(color);
    }
    paintFronts(painter, scene, box, rect, frontPen);
}

// Centres the code in the part of a tall box below whatever nests in it, so the tag does not land
// on the nested box. For a box from 0 with a nested oven starting at 30 in, the label goes to 15
// in; without nested boxes it goes to the middle.
double codeMidHeight(const ElevationScene &scene, const BoxPlacement &box, const QRectF &rect)
{
    double lowest = std::numeric_limits<double>::infinity();
    for (const BoxPlacement &other : scene.boxes) {
        if (other.id != box.id && drawingEngine().nests(other, box))
            lowest = std::min(lowest, other.bottomIn);
    }
    if (!std::isfinite(lowest))
        return rect.center().y();
    return scene.geometry.at(0, (box.bottomIn + lowest) / 2).y();
}

// Chooses between three placements. A raised box has its tag 50 in above the floor with a leader
// to its bottom edge, a floor box taller than 54 in carries the tag inside without a leader, and a
// lower one has it at 40 in with a leader down to the countertop. An empty `leaderEnd` marks the
// inside case from here on.
void paintCode(QPainter &painter, const ElevationScene &scene, const BoxPlacement &box)
{
    const QRectF rect = scene.geometry.rect(box);
    const auto spec = specOf(scene.specs, box);
    const QString code = (spec ? spec->sku : box.kind).toUpper();
    const double inf = std::numeric_limits<double>::infinity();
    std::optional<QPointF> leaderEnd;
    double labelY = 0;
    if (box.bottomIn > 0) {
        labelY = scene.geometry.at(0, 50).y();
        leaderEnd = QPointF(rect.center().x(), rect.bottom());
    } else if (box.topIn() > 54) {
        labelY = codeMidHeight(scene, box, rect);
    } else {
        labelY = scene.geometry.at(0, 40).y();
        leaderEnd = QPointF(rect.center().x(), scene.geometry.at(0, kCounterTopIn).y());
    }
    // The infinite height makes this a test of width only. A code that passes is held to the box
    // width less 10 px; otherwise the tag has no width limit.
    const double maxWidth = scene.ink.codeFits(code, rect.width(), inf) ? rect.width() - 10 : inf;
    if (leaderEnd) {
        // Compares the limited text with its unlimited form to find the height added by wrapping.
        // Half of that moves the tag away from the leader end, so the edge facing the leader stays
        // put: 14 px extra moves the centre 7 px, up when the leader points down.
        const double grown = scene.ink.text(code, { .maxWidth = maxWidth }).height()
            - scene.ink.text(code).height();
        labelY += (leaderEnd->y() >= labelY ? -grown : grown) / 2;
    }
    // Only a tag lying on an unselected box blends into the door colour; the others use the
    // default tag fill.
    const bool inside = !leaderEnd && box.id != scene.selectedId;
    const QRectF tag = scene.ink.tag(painter, code, QPointF(rect.center().x(), labelY),
        inside ? scene.doorColor : std::nullopt, maxWidth);
    if (!leaderEnd)
        return;
    // The leader leaves from the tag edge that faces its end point, so it does not cross the text.
    const double fromY = leaderEnd->y() >= tag.top() ? tag.bottom() : tag.top();
    DrawingInk::strokeLine(
        painter, QPointF(rect.center().x(), fromY), *leaderEnd, scene.ink.stroke(1));
    // A 3.5 px square centred on the end point finishes the leader.
    DrawingInk::fillRect(painter, QRectF(*leaderEnd - QPointF(1.75, 1.75), QSizeF(3.5, 3.5)),
        scene.ink.color(u"drawing"));
}

void paintElevationNoteMarkers(QPainter &painter, const ElevationScene &scene)
{
    const QMap<QString, int> numbers = scene.doc.noteNumbers();
    // Boxes without a numbered note are skipped. The marker centre lies 10 px inside the top right
    // corner.
    for (const BoxPlacement &box : scene.boxes) {
        const auto number = numbers.constFind(box.id);
        if (number != numbers.constEnd())
            scene.ink.noteMarker(
                painter, scene.geometry.rect(box).topRight() + QPointF(-10, 10), *number);
    }
}

bool isUpperBox(const BoxPlacement &box)
{
    // A raised appliance counts as an upper only from about 54 in, with a little room for
    // rounding. An oven set at 30 in is thus kept out of the upper dimension row, while any raised
    // cabinet is in it.
    return box.bottomIn > 0 && (!isApplianceBox(box) || box.bottomIn >= 53.99);
}

void paintDimensions(QPainter &painter, const ElevationScene &scene)
{
    const ShopUnits &units = ShopUnits::current();
    const ElevationGeometry &g = scene.geometry;
    // Floor box widths go 18 px below the floor line and the full wall length 26 px below those,
    // 44 px in total, which fits in the 64 px floor margin of the geometry.
    const double y0 = g.at(0, 0).y() + 18;
    for (const BoxPlacement &box : scene.boxes) {
        if (box.bottomIn == 0)
            scene.ink.dimension(painter, QPointF(g.at(box.xIn, 0).x(), y0),
                QPointF(g.at(box.rightIn(), 0).x(), y0), formatInches(box.widthIn, false, units));
    }
    scene.ink.dimension(painter, QPointF(g.at(0, 0).x(), y0 + 26),
        QPointF(g.at(scene.wall.lengthIn, 0).x(), y0 + 26),
        formatInches(scene.wall.lengthIn, true, units));
    // Canvas y shrinks upwards, so the minimum is the highest upper edge. All upper widths share
    // one row 10 px above it, and a value still infinite means there are no uppers and no row.
    double top = std::numeric_limits<double>::infinity();
    for (const BoxPlacement &box : scene.boxes) {
        if (isUpperBox(box))
            top = std::min(top, g.rect(box).top());
    }
    if (!std::isfinite(top))
        return;
    for (const BoxPlacement &box : scene.boxes) {
        if (isUpperBox(box))
            scene.ink.dimension(painter, QPointF(g.at(box.xIn, 0).x(), top - 10),
                QPointF(g.at(box.rightIn(), 0).x(), top - 10),
                formatInches(box.widthIn, false, units));
    }
}

} // namespace

// Document, wall and specs are held by value, but the ink holds just a pointer to its palette,
// which must outlive this painter.
ElevationPainter::ElevationPainter(LayoutDocument doc, LayoutWall wall,
    QHash<QString, BoxSpec> specs, DrawingInk ink, Options options)
    : _doc(std::move(doc))
    , _wall(std::move(wall))
    , _specs(std::move(specs))
    , _ink(std::move(ink))
    , _options(std::move(options))
{ }

void ElevationPainter::paint(QPainter &painter, QSizeF size) const
{
    // Paired with the restore at the end, so the caller gets its painter state back, including the
    // render hint.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const std::optional<QColor> doorColor = boxDoorColor(_doc, _wall.id, _options.doorColor);
    const ElevationGeometry geometry(_wall, size);
    const QList<BoxPlacement> boxes = viewBoxes(_doc, _wall.id);
    const ElevationScene scene { _doc, _wall, geometry, boxes, _specs, _ink, doorColor,
        _options.selectedId };
    paintWallBand(painter, scene, _options.showWallColor);
    paintElevationOpenings(painter, geometry, _wall, _ink);
    paintCountertops(painter, scene);
    for (const BoxPlacement &box : boxes)
        paintBox(painter, scene, box);
    paintElevationCorners(painter, geometry, _doc, _wall, _specs, _ink);
    // Codes wait until all boxes are painted; drawn along with its own box, a tag could be covered
    // by the next one.
    for (const BoxPlacement &box : boxes) {
        if (!LayoutPlanner::isFiller(box) && !isApplianceBox(box))
            paintCode(painter, scene, box);
    }
    paintElevationNoteMarkers(painter, scene);
    paintDimensions(painter, scene);
    painter.restore();
}

bool ElevationPainter::shouldRepaint(const ElevationPainter &previous) const
{
    // Inks are compared by palette address, so two palettes with equal colours still count as a
    // change.
    return !previous._doc.isSameAs(_doc) || previous._wall.id != _wall.id
        || previous._wall.lengthIn != _wall.lengthIn
        || previous._options.selectedId != _options.selectedId
        || previous._options.doorColor != _options.doorColor || !previous._ink.sharesPalette(_ink);
}

} // namespace layout
