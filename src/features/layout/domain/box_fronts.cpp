/*
 * Works out how a cabinet's front divides into rows of doors, drawers and false fronts, and on
 * which side its doors hang. The catalog options become a BoxSpec per item, and frontRows first
 * lets explicitFronts use the stated counts, then falls back on the item code, kind and size. Rows
 * are listed from the bottom up and meet without gaps. The hinge functions share the 24 in limit
 * of doorCount, so that limit must change in all of them together. Documents are not edited in
 * place; a changed one is returned.
 */
#include "features/layout/domain/box_fronts.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Height in inches of the top drawer or false-front row, and the cap on the top drawer of a bank
// of three or more.
constexpr double kTopRowIn = 6.5;

std::optional<int> countOf(const nlohmann::ordered_json &options, const char *name)
{
    const auto found = options.find(name);
    if (found == options.end() || !found->is_number())
        return std::nullopt;
    const double value = found->get<double>();
    // Written as a negated test so that NaN is refused too; the upper limit keeps the cast to int
    // in range. 2.0 counts as 2, while 2.5 and -1 read as unstated.
    if (!(value >= 0) || value != std::floor(value) || value > 1e9)
        return std::nullopt;
    return int(value);
}

std::optional<bool> flagOf(const nlohmann::ordered_json &options, const char *name)
{
    const auto found = options.find(name);
    if (found == options.end() || !found->is_boolean())
        return std::nullopt;
    return found->get<bool>();
}

// A stated false_front wins over the sink rule, even when it is false.
bool falseFrontRule(const std::optional<BoxSpec> &spec)
{
    if (!spec)
        return false;
    if (spec->falseFront)
        return *spec->falseFront;
    return isSinkBox(spec);
}

// Three drawers from 4.5 to 34.5 give a 6.5 in top drawer and two of (30 - 6.5) / 2 = 11.75 in
// below it. One or two drawers share the height evenly.
QList<FrontRow> drawerBank(int count, double bottom, double top)
{
    const double height = top - bottom;
    double topDrawer = height / count;
    if (count >= 3)
        topDrawer = std::min(topDrawer, kTopRowIn);
    const double drawer = (height - topDrawer) / std::max(count - 1, 1);
    QList<FrontRow> rows;
    for (int i = 0; i < count; ++i) {
        // The last row ends on top itself, so rounding in the sums leaves no sliver.
        const double end = i == count - 1 ? top : bottom + (i + 1) * drawer;
        rows.append({ bottom + i * drawer, end, u"drawer"_s, 1 });
    }
    return rows;
}

bool isBaseLike(const QString &kind)
{
    return kind == u"base"_s || kind == u"vanity"_s;
}

} // namespace

BoxSpec BoxSpec::of(const CatalogItem &item)
{
    BoxSpec spec { .sku = item.sku };
    if (!item.options || !item.options->is_object())
        return spec;
    spec.doors = countOf(*item.options, "doors");
    spec.drawers = countOf(*item.options, "drawers");
    spec.sink = flagOf(*item.options, "sink");
    spec.falseFront = flagOf(*item.options, "false_front");
    return spec;
}

// When two items share an id, the later one replaces the earlier.
QHash<QString, BoxSpec> boxSpecs(const QList<CatalogItem> &items)
{
    QHash<QString, BoxSpec> specs;
    for (const CatalogItem &item : items)
        specs.insert(item.id, BoxSpec::of(item));
    return specs;
}

// Exactly 24 in still takes one door.
int doorCount(double widthIn)
{
    return widthIn > 24 ? 2 : 1;
}

bool isSinkBase(const QString &sku)
{
    static const QRegularExpression pattern(u"^V?SB\\d"_s);
    return pattern.match(sku.trimmed().toUpper()).hasMatch();
}

// The catalog's sink flag decides either way; the code is read only when the flag is unstated.
bool isSinkBox(const std::optional<BoxSpec> &spec)
{
    if (!spec)
        return false;
    return spec->sink ? *spec->sink : isSinkBase(spec->sku);
}

// "4DB24" gives 4, "DB18" names no count and gives 3, and "B24" is no drawer bank.
std::optional<int> drawerBankDrawers(const QString &sku)
{
    static const QRegularExpression pattern(u"^V?(\\d)?DB\\d"_s);
    const auto match = pattern.match(sku.trimmed().toUpper());
    if (!match.hasMatch())
        return std::nullopt;
    return match.hasCaptured(1) ? match.captured(1).toInt() : 3;
}

std::optional<QList<FrontRow>> explicitFronts(const BoxPlacement &box,
    const std::optional<BoxSpec> &spec, std::optional<bool> high, double bottom, double top)
{
    // Both counts must be stated, and a given high, even false, leaves the rows to frontRows.
    if (!spec || !spec->doors || !spec->drawers || box.corner || high)
        return std::nullopt;
    const int doors = *spec->doors;
    const int drawers = *spec->drawers;
    const double height = top - bottom;
    if (doors == 0)
        return drawers > 0 ? drawerBank(drawers, bottom, top) : QList<FrontRow> {};
    const QString doorStyle = box.bottomIn > 0 ? u"door-wall"_s : u"door-base"_s;
    QList<FrontRow> rows;
    if (box.kind == u"tall"_s) {
        // Drawers of a tall box sit at its foot, each at most 10 in high and together at most 40
        // percent of the height. Two drawers in 84 in take 10 in each, not 16.8.
        const double drawer = drawers > 0 ? std::min(height * 0.4 / drawers, 10.0) : 0.0;
        for (int i = 0; i < drawers; ++i)
            rows.append({ bottom + i * drawer, bottom + (i + 1) * drawer, u"drawer"_s, 1 });
        const double doorsBottom = bottom + drawers * drawer;
        // More than 60 in of door height is split at 58 percent, and the lower row gets the odd
        // door: three doors become two below and one above.
        if (doors > 1 && top - doorsBottom > 60) {
            const double split = doorsBottom + 0.58 * (top - doorsBottom);
            const int lower = (doors + 1) / 2;
            rows.append({ doorsBottom, split, u"door-base"_s, lower });
            rows.append({ split, top, u"door-wall"_s, doors - lower });
        } else {
            rows.append({ doorsBottom, top, doorStyle, doors });
        }
        return rows;
    }
    const bool falseFront
        = drawers == 0 && isBaseLike(box.kind) && height >= 20 && falseFrontRule(spec);
    // The drawers stand side by side in a single top row, while a false front repeats the door
    // count.
    if (drawers > 0 || falseFront) {
        rows.append({ bottom, top - kTopRowIn, doorStyle, doors });
        rows.append({ top - kTopRowIn, top, falseFront ? u"false"_s : u"drawer"_s,
            falseFront ? doors : drawers });
    } else {
        rows.append({ bottom, top, doorStyle, doors });
    }
    return rows;
}

QList<FrontRow> frontRows(const BoxPlacement &box, const std::optional<BoxSpec> &spec,
    double bottom, double top, std::optional<bool> high, std::optional<double> widthIn)
{
    if (auto rows = explicitFronts(box, spec, high, bottom, top))
        return *rows;
    const double height = top - bottom;
    const int doors = doorCount(widthIn.value_or(box.widthIn));
    if (isBaseLike(box.kind)) {
        // The code is tried before the general base layout, so a drawer bank gets no doors.
        if (const auto drawers = drawerBankDrawers(spec ? spec->sku : QString()))
            return drawerBank(*drawers, bottom, top);
        if (height >= 20 && box.corner != CornerType::lazySusan) {
            return { { bottom, top - kTopRowIn, u"door-base"_s, doors },
                { top - kTopRowIn, top, falseFrontRule(spec) ? u"false"_s : u"drawer"_s, doors } };
        }
    }
    // An 84 in box standing on the floor splits at 48.72 in.
    if (box.kind == u"tall"_s && height > 60) {
        const double split = bottom + 0.58 * height;
        return { { bottom, split, u"door-base"_s, doors }, { split, top, u"door-wall"_s, doors } };
    }
    // The caller's high overrides what the box's own height above the floor suggests.
    const bool wallStyle = high ? *high : box.bottomIn > 0;
    return { { bottom, top, wallStyle ? u"door-wall"_s : u"door-base"_s, doors } };
}

std::optional<QString> defaultHinge(const QString &kind, double widthIn)
{
    if (kind != u"base"_s && kind != u"vanity"_s && kind != u"wall"_s && kind != u"tall"_s)
        return std::nullopt;
    return widthIn > 24 ? u"both"_s : u"L"_s;
}

QStringList hingeChoices(const BoxPlacement &box)
{
    if (!defaultHinge(box.kind, box.widthIn))
        return {};
    if (box.widthIn > 24)
        return { u"both"_s };
    return { u"L"_s, u"R"_s };
}

// The chosen side survives only while kind and door count stay the same: 18 to 21 in keeps "R", 24
// to 27 in becomes "both".
std::optional<QString> hingeAfterResize(
    const BoxPlacement &before, const QString &kind, double widthIn)
{
    if (before.hinge && kind == before.kind && doorCount(widthIn) == doorCount(before.widthIn))
        return before.hinge;
    return defaultHinge(kind, widthIn);
}

// An absent option leaves the box's value as it was, so a hinge can be changed here but not
// cleared. An id that matches no box changes none.
LayoutDocument setBoxOptions(const LayoutDocument &doc, const QString &placementId,
    const std::optional<QString> &hinge, std::optional<bool> finishedEndLeft,
    std::optional<bool> finishedEndRight)
{
    QList<BoxPlacement> boxes = doc.placements();
    for (BoxPlacement &box : boxes) {
        if (box.id != placementId)
            continue;
        if (hinge)
            box.hinge = hinge;
        box.finishedEndLeft = finishedEndLeft.value_or(box.finishedEndLeft);
        box.finishedEndRight = finishedEndRight.value_or(box.finishedEndRight);
    }
    return doc.withPlacements(std::move(boxes));
}

std::optional<LayoutDocument> flipHinge(const LayoutDocument &doc, const QString &placementId)
{
    const auto &boxes = doc.placements();
    const auto found = std::find_if(
        boxes.begin(), boxes.end(), [&](const BoxPlacement &b) { return b.id == placementId; });
    // Only a box with a choice of sides can flip; one with two doors, or of a kind without hinges,
    // gives nothing.
    if (found == boxes.end() || hingeChoices(*found) != QStringList { u"L"_s, u"R"_s })
        return std::nullopt;
    return setBoxOptions(doc, placementId, found->hinge == u"L"_s ? u"R"_s : u"L"_s);
}

} // namespace layout
