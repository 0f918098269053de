/*
 * Derives what the kitchen card shows from a layout document: the wall to draw, counts, colours
 * and run lengths. It also builds the editor's address and the names and labels of the room
 * shapes. The functions keep no state of their own; lengths are worded in the shop's current
 * units.
 */
#include "presentation/common/layout/kitchen_card_figures.h"

#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/hex_color.h"
#include "features/layout/domain/inch_notation.h"
#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "features/layout/drawing/hex_color.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_editor.h"

#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kitchencard {

namespace {

qsizetype placementsOn(const layout::LayoutDocument &doc, const QString &wallId)
{
    return std::ranges::count_if(doc.placements(),
        [&wallId](const layout::BoxPlacement &box) { return box.wallId == wallId; });
}

} // namespace

std::optional<layout::LayoutWall> elevationWall(const layout::LayoutDocument &doc)
{
    std::optional<layout::LayoutWall> best;
    // Starting below zero lets a wall without boxes win, so the result is empty only when there
    // are no walls. On a tie the earlier wall stays: counts of 2, 5 and 5 give the second.
    qsizetype most = -1;
    for (const layout::LayoutWall &wall : doc.walls()) {
        const qsizetype count = placementsOn(doc, wall.id);
        if (count > most) {
            best = wall;
            most = count;
        }
    }
    return best;
}

int cabinetCount(const layout::LayoutDocument &doc)
{
    return int(std::ranges::count_if(doc.placements(), [](const layout::BoxPlacement &box) {
        // Fillers and appliances are placements too, but they are not counted as cabinets.
        return !layout::LayoutPlanner::isFiller(box) && !box.appliance;
    }));
}

std::optional<CatalogLine> currentLine(
    const layout::LayoutDocument &doc, const QList<CatalogLine> &lines)
{
    if (!doc.lineId())
        return std::nullopt;
    const auto found = std::ranges::find(lines, *doc.lineId(), &CatalogLine::id);
    // An id that the given lines do not contain gives the same empty result as no id at all.
    return found == lines.end() ? std::nullopt : std::optional(*found);
}

std::optional<QColor> colorOfHex(const std::optional<QString> &hex)
{
    if (!hex || !layout::isHexColorText(*hex))
        return std::nullopt;
    return parseHexColor(hex);
}

std::optional<QColor> doorColor(
    const layout::LayoutDocument &doc, const std::optional<CatalogLine> &line)
{
    // The document's own colour wins; if it is missing or not a valid hex text, the line's swatch
    // is tried instead.
    if (const std::optional<QColor> own = colorOfHex(doc.doorColorHex()))
        return own;
    return line ? colorOfHex(line->swatchHex) : std::nullopt;
}

QString baseRun(const layout::LayoutDocument &doc, const AppLocalizations &l10n)
{
    const auto totals = layout::WallLayoutEngine().totals(doc);
    // Vanity cabinets count into the base run; wall cabinets have their own figure in wallRun.
    return layout::ShopUnits::current().linear(
        totals.linearFeetFor(u"base"_s) + totals.linearFeetFor(u"vanity"_s),
        texts::linearFootShort(l10n));
}

QString wallRun(const layout::LayoutDocument &doc, const AppLocalizations &l10n)
{
    const auto totals = layout::WallLayoutEngine().totals(doc);
    return layout::ShopUnits::current().linear(
        totals.linearFeetFor(u"wall"_s), texts::linearFootShort(l10n));
}

bool priceOffered(const layout::LayoutDocument &doc, bool hasQuotes)
{
    return !hasQuotes && cabinetCount(doc) >= 1;
}

QString editorLocation(
    const QString &projectId, bool price, std::optional<layout::KitchenTemplate> shape)
{
    // Percent-encoding keeps an id containing & or = from splitting into further parameters: "a&b"
    // becomes "a%26b". The optional parts can then be appended with a plain &.
    QString location = locationOf(routeids::layout) + u"?projectId="_s
        + QString::fromUtf8(QUrl::toPercentEncoding(projectId));
    if (price)
        location += u"&price=1"_s;
    if (shape)
        location += u"&shape="_s + shapeName(*shape);
    return location;
}

const QList<layout::KitchenTemplate> &shapes()
{
    using layout::KitchenTemplate;
    // The order here is the order of the chips on the empty card, which places three to a row.
    static const QList<KitchenTemplate> all { KitchenTemplate::straight, KitchenTemplate::l10x10,
        KitchenTemplate::lIsland, KitchenTemplate::u, KitchenTemplate::galley,
        KitchenTemplate::vanity };
    return all;
}

QString shapeName(layout::KitchenTemplate shape)
{
    // Keeps what follows the first dot of the text form. The result goes into the editor's
    // address, the chips' object names and the label lookup, so a change to it reaches all three.
    return layout::textForm(shape).section(u'.', 1);
}

QString shapeLabel(const AppLocalizations &l10n, layout::KitchenTemplate shape)
{
    const layout::ShopUnits &units = layout::ShopUnits::current();
    QStringList lengths;
    for (const double length : layout::wallsIn(shape, units))
        lengths.append(layout::formatInches(length, true, units));
    // The first length is also passed by itself, so a shape must have at least one wall: first()
    // may not be called on an empty list.
    return texts::tplLabel(l10n, shapeName(shape), lengths.join(u" × "_s), lengths.first());
}

} // namespace kitchencard
