/*
 * Stores a new look for a kitchen drawing and can put the old one back. saveKitchenLook() runs in
 * a fixed order: fetch the items of the line being left, let the move hook change the boxes, fit
 * the fillers again, set line and colour, then save. undoKitchenLook() saves the earlier drawing
 * over the result. Neither catches anything, so a failure at any step before the save leaves the
 * stored drawing as it was.
 */
#include "presentation/common/layout/kitchen_look_change.h"

#include "features/layout/domain/layout_planner.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/domain/wall_layout_engine.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/layout/layout_holder.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

constexpr double kCardTolerance = 0.0001;

QString lineNameOf(const QList<CatalogLine> &lines, const QString &lineId)
{
    // An id that is not among the lines gives an empty name, not an error.
    const auto found = std::ranges::find(lines, lineId, &CatalogLine::id);
    return found == lines.end() ? QString() : found->name;
}

// The items of the line the drawing leaves; none when it has no line or keeps the one it has.
QCoro::Task<QList<layout::CatalogItem>> oldLineItems(
    LayoutPricingHolder &catalog, const layout::LayoutDocument &doc, const QString &newLineId)
{
    // The test for a line comes first because the comparison after it dereferences the id.
    if (!doc.lineId() || *doc.lineId() == newLineId)
        co_return QList<layout::CatalogItem> {};
    auto reading = catalog.allItems(*doc.lineId(), std::nullopt, QString());
    const QList<CatalogItem> items = co_await std::move(reading);
    co_return layoutItemsOf(items);
}

} // namespace

QCoro::Task<KitchenLookSaved> saveKitchenLook(LayoutHolder &layouts, LayoutPricingHolder &catalog,
    const KitchenLookHooks &hooks, QString projectId, layout::LayoutDocument before,
    QList<CatalogLine> lines, KitchenLook look)
{
    // Stays empty for a look without a line; the boxes are then kept and only the look is set.
    std::optional<KitchenLineMove> move;
    if (look.lineId) {
        const QString lineId = *look.lineId;
        const QString lineName = lineNameOf(lines, lineId);
        const QList<layout::CatalogItem> old = co_await oldLineItems(catalog, before, lineId);
        auto moving = hooks.move(before, old, lineId, lineName);
        move = co_await std::move(moving);
    }
    // Starts from the old drawing, so a move that changed no box leaves its boxes and fillers
    // alone.
    layout::LayoutDocument next = before;
    if (move && move->moved) {
        const layout::LayoutPlanner planner { layout::WallLayoutEngine(kCardTolerance),
            layout::ShopUnits::current() };
        next = planner.withFillers(move->doc, move->items);
    }
    // Set after the move, so the picked line and colour hold whichever drawing next came from.
    next = next.withLook(look.hex, look.lineId);
    auto saving = layouts.save(projectId, next, true);
    const layout::LayoutDocument saved = co_await std::move(saving);
    co_return KitchenLookSaved { .saved = saved, .move = move };
}

QCoro::Task<layout::LayoutDocument> undoKitchenLook(LayoutHolder &layouts, QString projectId,
    layout::LayoutDocument before, layout::LayoutDocument saved)
{
    nlohmann::ordered_json json = before.toJson();
    // The save is checked against the stored version. If before had version 7 and saved has 8, the
    // old boxes go out with 8; with 7 they would be refused as out of date.
    json["version"] = saved.version();
    const layout::LayoutDocument restored = layout::LayoutDocument::fromJson(json);
    auto saving = layouts.save(projectId, restored, true);
    co_return co_await std::move(saving);
}
