/*
 * Breaks the placed boxes of a layout into the flat parts a shop cuts. cutList walks the
 * placements, gives each cuttable box a number and a BoxCut, and sends it down one of three paths:
 * a single panel, a corner box, or a straight cabinet. The add functions work out sizes in inches
 * and append through BoxCut::add, which drops parts with nothing to cut. cutLength writes lengths
 * for the notes in the current units.
 */
#include "features/layout/shop/cut_list.h"

#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_corners.h"
#include "l10n/texts/layout_export.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// The same height is the notch noted on the sides and the level at which fronts and backs begin,
// so the two stay in step.
constexpr double kCutToeKickIn = 4;
constexpr double kStretcherIn = 4;
constexpr double kCutRevealIn = 0.125;
constexpr double kSlideDeductionIn = 1;

// Decides how lengths are written. The step of drawer slides follows CutStock::metric instead.
bool isMetric()
{
    return ShopUnits::current().metric;
}

// One cabinet box while its parts are listed.
struct BoxCut {
    // The references must outlive this struct, which cutList builds anew for each box. `add` can
    // be const because it appends to the caller's list through `parts`.
    const BoxPlacement &box;
    const std::optional<BoxSpec> spec;
    int number = 0;
    QString label {};
    std::optional<QString> cornerNote {};
    const AppLocalizations &l10n;
    const CutStock &stock;
    QList<CutPart> &parts;

    void add(const QString &name, int qty, double lengthIn, double widthIn, const QString &material,
        int banded, std::optional<QString> note = std::nullopt) const
    {
        const ShopUnits &units = ShopUnits::current();
        // Callers may pass a count of zero or a size that came out too small and rely on this test
        // to leave the part out, as with a cabinet that takes no shelves.
        if (qty <= 0 || units.cutsToNothing(lengthIn) || units.cutsToNothing(widthIn))
            return;
        // The part's own note comes first, then the note on the box's corner, joined by a
        // semicolon.
        QStringList notes;
        if (note)
            notes.append(*note);
        if (cornerNote)
            notes.append(*cornerNote);
        parts.append(CutPart { .banded = banded,
            .box = number,
            .label = label,
            .lengthIn = lengthIn,
            .material = material,
            .note = notes.isEmpty() ? std::nullopt : std::optional(notes.join(u"; "_s)),
            .part = name,
            .qty = qty,
            .widthIn = widthIn });
    }
};

struct CabinetSizes {
    double depth = 0; // carcass depth, the back taken off
    double frontsFrom = 0;
    double top = 0;
    double insideWidth = 0;
    bool toeKick = false;
};

CabinetSizes sizesOf(const BoxPlacement &box, const CutStock &stock)
{
    const double back = stock.backIn;
    const double carcass = stock.carcassIn;
    // A toe kick needs a box that stands on the floor, is not a wall box and is over 8 in high.
    // Otherwise the fronts start at the box's own bottom.
    const bool toeKick = box.bottomIn == 0 && box.kind != u"wall"_s && box.heightIn > 8;
    return CabinetSizes { .depth = box.depthIn.value_or(depthFor(box.kind)) - back,
        .frontsFrom = toeKick ? kCutToeKickIn : box.bottomIn,
        .top = box.topIn(),
        .insideWidth = box.widthIn - 2 * carcass,
        .toeKick = toeKick };
}

int shelvesOf(const BoxCut &cut, const CabinetSizes &sizes, const QList<FrontRow> &rows)
{
    const BoxPlacement &box = cut.box;
    // A wall box gets a shelf for every full 12 in of the opening less 6 in, a tall one for every
    // 16. A wall box from 54 to 84 in has 24 in left and takes 2; a tall one with fronts from 4 to
    // 84 in has 74 and takes 4.
    const double open = sizes.top - sizes.frontsFrom - 6;
    if (box.kind == u"wall"_s)
        return std::max(0, int(std::trunc(open / 12)));
    if (box.kind == u"tall"_s)
        return std::max(0, int(std::trunc(open / 16)));
    if (isSinkBox(cut.spec))
        return 0; // the sink and its pipes take the room under the top
    // std::all_of is true for an empty list, so the check for rows keeps a box without any from
    // counting as all drawers and losing its shelf.
    const bool allDrawers = !rows.isEmpty()
        && std::all_of(
            rows.begin(), rows.end(), [](const FrontRow &row) { return row.kind == u"drawer"_s; });
    return allDrawers ? 0 : 1;
}

void addCarcass(const BoxCut &cut, const CabinetSizes &sizes, const QList<FrontRow> &rows)
{
    const BoxPlacement &box = cut.box;
    const std::optional<QString> toeNote = sizes.toeKick
        ? std::optional(texts::cutToeNotch(cut.l10n, cutLength(kCutToeKickIn)))
        : std::nullopt;
    cut.add(texts::cutSide(cut.l10n), 2, box.heightIn, sizes.depth, u"carcass"_s, 1, toeNote);
    cut.add(texts::cutBottom(cut.l10n), 1, sizes.insideWidth, sizes.depth, u"carcass"_s, 1);
    // Base and vanity boxes are held by two stretchers in place of a full top.
    if (box.kind == u"base"_s || box.kind == u"vanity"_s)
        cut.add(texts::cutStretcher(cut.l10n), 2, sizes.insideWidth, kStretcherIn, u"carcass"_s, 0);
    else
        cut.add(texts::cutTop(cut.l10n), 1, sizes.insideWidth, sizes.depth, u"carcass"_s, 1);
    // The back spans the full box width because it sits behind the sides, whose depth already has
    // its thickness taken off.
    cut.add(texts::cutBack(cut.l10n), 1, sizes.top - sizes.frontsFrom, box.widthIn, u"back"_s, 0);
    cut.add(texts::cutShelf(cut.l10n), shelvesOf(cut, sizes, rows), sizes.insideWidth - 1.0 / 16,
        sizes.depth - 1, u"carcass"_s, 1);
}

// Slides come in the steps of the system the shop buys them in: 50 mm, or 2 in.
double slideLengthIn(double depth, const CutStock &stock)
{
    // Rounds down, so a slide cannot be longer than the depth left. At 23.75 in deep, 22.75
    // remains: 22 in by steps of 2 in, or 577 mm cut to 550 and turned back into inches.
    if (stock.metric)
        return std::trunc((depth - kSlideDeductionIn) * kMmPerIn / 50) * 50 / kMmPerIn;
    return std::trunc((depth - kSlideDeductionIn) / 2) * 2;
}

void addDrawerBoxes(const BoxCut &cut, const CabinetSizes &sizes, double height, int count)
{
    const double side = cut.stock.drawerIn;
    const double slide = slideLengthIn(sizes.depth, cut.stock);
    // A drawer box is 2 in lower than its front, kept between 3 and 10 in: a 6 in front gives
    // 3.875, a 4 in one would give 1.875 and gets 3.
    const double boxHeight = std::clamp(height - kCutRevealIn - 2, 3.0, 10.0);
    // Drawers side by side share the inside width equally. `count` must be above zero, which
    // addFronts has checked.
    const double opening = sizes.insideWidth / count;
    const QString note = isMetric()
        ? texts::cutSlideNote(cut.l10n, cutLength(slide) + u" mm"_s, u"13 mm"_s)
        : texts::cutSlideNote(cut.l10n, cutLength(slide) + u" in"_s, u"1/2″"_s);
    cut.add(texts::cutDrawerSide(cut.l10n), 2 * count, slide, boxHeight, u"drawer"_s, 1, note);
    // The slides take 1 in of the opening and the two drawer sides their thickness: 34.5 in with
    // 0.5 in stock leaves 32.5.
    cut.add(texts::cutDrawerEnds(cut.l10n), 2 * count, opening - 1 - 2 * side, boxHeight,
        u"drawer"_s, 1);
    // The bottom is half an inch larger each way than the room inside the drawer box, and is cut
    // from the back's material.
    cut.add(texts::cutDrawerBottom(cut.l10n), count, opening - 1 - 2 * side + 0.5,
        slide - 2 * side + 0.5, u"back"_s, 0);
}

void addFronts(const BoxCut &cut, const CabinetSizes &sizes, const QList<FrontRow> &rows)
{
    for (const FrontRow &row : rows) {
        // Skips an empty row before its count is used as a divisor.
        if (row.count <= 0)
            continue;
        const double height = row.topIn - row.bottomIn;
        // A kind other than drawer or false front is listed as a door.
        const QString name = row.kind == u"drawer"_s ? texts::cutDrawerFront(cut.l10n)
            : row.kind == u"false"_s                 ? texts::cutFalseFront(cut.l10n)
                                                     : texts::cutDoor(cut.l10n);
        // The reveal comes off each front after the width is shared: two doors on a 36 in box are
        // 17.875 in wide.
        cut.add(name, row.count, height - kCutRevealIn, cut.box.widthIn / row.count - kCutRevealIn,
            u"front"_s, 4);
        if (row.kind == u"drawer"_s)
            addDrawerBoxes(cut, sizes, height, row.count);
    }
}

// A lazy susan or diagonal corner box as the plan and the 3D view draw it: an L of its own run
// along its wall and its leg along the next wall, both of its depth. Its sides close the two ends,
// a back stands against each wall, and its bottom, top and shelves are the L (or, with a diagonal
// front, the L with its inside corner cut across) cut from their bounding panel.
struct CornerCut {
    double faceIn = 0; // the open front along the box's own wall
    double legFaceIn = 0; // the open front along the next wall
    double reachIn = 0; // how far the leg reaches from the box's wall
    bool diagonal = false;

    [[nodiscard]] QString shapeNote(const AppLocalizations &l10n) const
    {
        // The parts list holds only the bounding rectangle, so this note carries the two face
        // lengths needed to cut the shape from it.
        return diagonal ? texts::cutDiagonalNote(l10n, cutLength(faceIn), cutLength(legFaceIn))
                        : texts::cutLShapeNote(l10n, cutLength(faceIn), cutLength(legFaceIn));
    }
};

void addCornerCarcass(const BoxCut &cut, const CabinetSizes &sizes, const CornerCut &corner)
{
    const BoxPlacement &box = cut.box;
    const double carcass = cut.stock.carcassIn;
    const double back = cut.stock.backIn;
    // Each run of the L ends at one side panel, so a single carcass thickness comes off in either
    // direction, not two as in a straight box.
    const double along = box.widthIn - carcass;
    const double across = corner.reachIn - carcass;
    const QString shape = corner.shapeNote(cut.l10n);
    const std::optional<QString> toeNote = sizes.toeKick
        ? std::optional(texts::cutToeNotch(cut.l10n, cutLength(kCutToeKickIn)))
        : std::nullopt;
    cut.add(texts::cutSide(cut.l10n), 2, box.heightIn, sizes.depth, u"carcass"_s, 1, toeNote);
    cut.add(texts::cutBottom(cut.l10n), 1, along, across, u"carcass"_s, 1, shape);
    if (box.kind == u"base"_s || box.kind == u"vanity"_s) {
        // Both runs need their own pair of stretchers.
        for (const double length : { along, across })
            cut.add(texts::cutStretcher(cut.l10n), 2, length, kStretcherIn, u"carcass"_s, 0);
    } else {
        cut.add(texts::cutTop(cut.l10n), 1, along, across, u"carcass"_s, 1, shape);
    }
    cut.add(texts::cutBack(cut.l10n), 1, sizes.top - sizes.frontsFrom, box.widthIn, u"back"_s, 0);
    // The second back is shorter by one back thickness, as it butts against the first in the
    // corner.
    cut.add(texts::cutBack(cut.l10n), 1, sizes.top - sizes.frontsFrom, corner.reachIn - back,
        u"back"_s, 0);
    // A lazy susan turns on its trays; a diagonal box takes the shelves of its kind.
    const int shelves = box.corner == CornerType::lazySusan ? 0 : shelvesOf(cut, sizes, {});
    cut.add(texts::cutShelf(cut.l10n), shelves, along - 1.0 / 16, across - 1.0 / 16, u"carcass"_s,
        1, shape);
}

// One front per face and row: a lazy susan's pair hinged together at the inside corner, or one
// across a diagonal box's front.
void addCornerFronts(const BoxCut &cut, const CabinetSizes &sizes, const CornerCut &corner)
{
    // A diagonal front is the hypotenuse of the two open faces: 12 and 12 in give 16.97 before the
    // reveal.
    const QList<double> faces = corner.diagonal
        ? QList<double> { std::hypot(corner.faceIn, corner.legFaceIn) }
        : QList<double> { corner.faceIn, corner.legFaceIn };
    // The rows give heights and kinds here. Their count only tells whether there is a front, since
    // the width comes from the faces.
    for (const FrontRow &row : frontRows(cut.box, cut.spec, sizes.frontsFrom, sizes.top)) {
        if (row.count <= 0)
            continue;
        const QString name = row.kind == u"drawer"_s ? texts::cutDrawerFront(cut.l10n)
            : row.kind == u"false"_s                 ? texts::cutFalseFront(cut.l10n)
                                                     : texts::cutDoor(cut.l10n);
        for (const double face : faces)
            cut.add(name, 1, row.topIn - row.bottomIn - kCutRevealIn, face - kCutRevealIn,
                u"front"_s, 4);
    }
}

std::optional<CornerCut> cornerCutOf(const LayoutDocument &doc, const BoxPlacement &box)
{
    const auto leg = cornerLeg(doc, box);
    if (!leg)
        return std::nullopt;
    // The leg's depth comes off the box's width to leave the open face, and is added to the leg's
    // own face to get its reach. A 36 in box with a 24 in deep leg running from 24 to 36 has faces
    // of 12 and 12 and a reach of 36.
    return CornerCut { .faceIn = box.widthIn - leg->depthIn,
        .legFaceIn = leg->endIn - leg->startIn,
        .reachIn = leg->endIn - leg->startIn + leg->depthIn,
        .diagonal = box.corner == CornerType::diagonal };
}

bool isCutKind(const QString &kind)
{
    static const QStringList kinds { u"base"_s, u"wall"_s, u"tall"_s, u"vanity"_s, u"filler"_s,
        u"panel"_s };
    return kinds.contains(kind);
}

} // namespace

QString cutLength(double inches)
{
    // Metric lengths are whole millimetres, so 23.75 in reads 603.
    if (isMetric())
        return QString::number(qint64(std::round(inches * kMmPerIn)));
    // Inches are rounded to 1/32, which five decimals write exactly. Whole numbers return early,
    // so the loop that strips zeros always stops at a decimal: 17.87500 becomes 17.875.
    const double rounded = std::round(inches * 32) / 32;
    if (rounded == std::trunc(rounded))
        return QString::number(qint64(rounded));
    QString text = QString::number(rounded, 'f', 5);
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

QList<CutPart> cutList(const LayoutDocument &doc, const QHash<QString, BoxSpec> &specs,
    const AppLocalizations &l10n, const CutStock &stock)
{
    QList<CutPart> parts;
    int number = 0;
    for (const BoxPlacement &box : doc.placements()) {
        // Skipped boxes take no number, so the numbers on the labels run without gaps.
        if (box.appliance || !isCutKind(box.kind))
            continue;
        const auto found = specs.constFind(box.catalogItemId);
        const std::optional<BoxSpec> spec
            = found == specs.cend() ? std::nullopt : std::optional(*found);
        // A box without a known SKU is labelled by its kind, such as "#3 BASE".
        const QString sku = spec && !spec->sku.isEmpty() ? spec->sku : box.kind.toUpper();
        const std::optional<CornerCut> corner = cornerCutOf(doc, box);
        ++number;
        // A corner box for which no leg is found is listed as a straight cabinet, with a note on
        // its parts saying so. In the label the number is filled in before the SKU, so a percent
        // sign in the SKU is left alone.
        const BoxCut cut { .box = box,
            .spec = spec,
            .number = number,
            .label = u"#%1 %2"_s.arg(number).arg(sku),
            .cornerNote
            = box.corner && !corner ? std::optional(texts::cutCornerNote(l10n)) : std::nullopt,
            .l10n = l10n,
            .stock = stock,
            .parts = parts };
        // Fillers and panels are one piece of front material at full size, with no reveal taken
        // off.
        if (box.kind == u"filler"_s || box.kind == u"panel"_s) {
            cut.add(box.kind == u"filler"_s ? texts::cutFiller(l10n) : texts::cutPanel(l10n), 1,
                box.heightIn, box.widthIn, u"front"_s, 4);
            continue;
        }
        const CabinetSizes sizes = sizesOf(box, stock);
        if (corner) {
            addCornerCarcass(cut, sizes, *corner);
            addCornerFronts(cut, sizes, *corner);
            continue;
        }
        // The same rows decide the shelf count in the carcass and the fronts, so both see one
        // division of the box.
        const QList<FrontRow> rows = frontRows(box, spec, sizes.frontsFrom, sizes.top);
        addCarcass(cut, sizes, rows);
        addFronts(cut, sizes, rows);
    }
    return parts;
}

} // namespace layout
