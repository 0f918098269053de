/*
 * Turns a layout into the lines of a catalog quote, and the draft into a request. quoteDraft walks
 * the areas, sorts the billed boxes of each and feeds them one by one to addItem, which joins
 * equal ones into a line; quoteQuantities counts pieces per item without regard to areas.
 * CatalogQuoteDraft is changed by copy: its changing methods return a new draft and leave the old
 * one as it was, so a result that is not kept is lost.
 */
#include "features/layout/domain/quote_draft.h"

#include "core/utils/json/json_qstring.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/layout_planner.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// If an id occurs twice, the later item replaces the earlier.
QHash<QString, CatalogItem> itemsById(const QList<CatalogItem> &items)
{
    QHash<QString, CatalogItem> byId;
    for (const CatalogItem &item : items)
        byId.insert(item.id, item);
    return byId;
}

// Only a filler can need several pieces, as many as its width takes from stock: 7.5 in out of 3 in
// stock is ceil(2.49997), so 3. An unknown item or one without a positive width counts as one
// piece, which also avoids dividing by zero.
int quantityOf(const BoxPlacement &box, const QHash<QString, CatalogItem> &items)
{
    if (!LayoutPlanner::isFiller(box))
        return 1;
    const auto item = items.constFind(box.catalogItemId);
    if (item == items.cend() || !(item->widthIn.value_or(0) > 0))
        return 1;
    // A piece within the planners' tolerance (1/10,000 in) of its stock is that one piece.
    return int(std::ceil((box.widthIn - 0.0001) / *item->widthIn));
}

bool billed(const BoxPlacement &box, const ShopUnits &units)
{
    return !box.appliance && !units.cutsToNothing(box.widthIn)
        && !units.cutsToNothing(box.heightIn);
}

// The ends are modifications with a list price of 0, left before right. addItem compares the lists
// in order, so the order must be fixed for equal boxes to share a line.
QList<DraftMod> finishedEnds(const BoxPlacement &box)
{
    QList<DraftMod> mods;
    if (box.finishedEndLeft)
        mods.append({ 0.0, u"Finished end left"_s });
    if (box.finishedEndRight)
        mods.append({ 0.0, u"Finished end right"_s });
    return mods;
}

} // namespace

// Lines join only when item, wall reference, area, hinge and modifications all agree. The position
// is not compared, so a joined line keeps that of its first box: the same cabinet at positions 1
// and 3 gives one line of 2 at position 1.
CatalogQuoteDraft CatalogQuoteDraft::addItem(const CatalogItem &item, int qty,
    std::optional<QString> hinge, QList<DraftMod> mods, std::optional<QString> area,
    std::optional<QString> wallRef, std::optional<int> position) const
{
    CatalogQuoteDraft copy = *this;
    for (DraftItem &line : copy._items) {
        if (line.catalogItemId == item.id && line.wallRef == wallRef && line.areaName == area
            && line.hinge == hinge && line.mods == mods) {
            line.qty += qty;
            return copy;
        }
    }
    const QString label = item.description ? item.sku + u' ' + *item.description : item.sku;
    copy._items.append({ item.id, item.sku, label, qty, std::move(hinge), std::move(mods),
        std::move(area), std::move(wallRef), position });
    return copy;
}

bool CatalogQuoteDraft::isEmpty() const
{
    return _items.isEmpty() && _labor.isEmpty() && _custom.isEmpty();
}

CatalogQuoteDraft CatalogQuoteDraft::setItemQty(qsizetype index, int qty) const
{
    CatalogQuoteDraft copy = *this;
    // An index out of range returns an unchanged copy.
    if (index < 0 || index >= copy._items.size())
        return copy;
    if (qty <= 0)
        copy._items.removeAt(index);
    else
        copy._items[index].qty = qty;
    return copy;
}

// Lines that become equal through this are not joined.
CatalogQuoteDraft CatalogQuoteDraft::setItemMods(qsizetype index, QList<DraftMod> mods) const
{
    CatalogQuoteDraft copy = *this;
    if (index >= 0 && index < copy._items.size())
        copy._items[index].mods = std::move(mods);
    return copy;
}

// A percentage of 0 is kept and sent, whereas setDiscount drops a discount of 0.
CatalogQuoteDraft CatalogQuoteDraft::withTaxPercentage(double percentage) const
{
    CatalogQuoteDraft copy = *this;
    copy._taxPercentage = percentage;
    return copy;
}

CatalogQuoteDraft CatalogQuoteDraft::removeCustom(qsizetype index) const
{
    CatalogQuoteDraft copy = *this;
    if (index >= 0 && index < copy._custom.size())
        copy._custom.removeAt(index);
    return copy;
}

CatalogQuoteDraft CatalogQuoteDraft::addCustom(DraftCustom line) const
{
    CatalogQuoteDraft copy = *this;
    copy._custom.append(std::move(line));
    return copy;
}

CatalogQuoteDraft CatalogQuoteDraft::setDiscount(double percentage) const
{
    CatalogQuoteDraft copy = *this;
    if (percentage > 0) {
        copy._discountType = u"percentage"_s;
        copy._discountValue = percentage;
    } else {
        copy._discountType.reset();
        copy._discountValue.reset();
    }
    return copy;
}

CatalogQuoteDraft CatalogQuoteDraft::withDiscount(
    std::optional<QString> type, std::optional<double> value) const
{
    CatalogQuoteDraft copy = *this;
    copy._discountType = std::move(type);
    copy._discountValue = value;
    return copy;
}

CatalogQuoteDraft CatalogQuoteDraft::setLabor(
    const QString &laborRateId, const QString &name, double qty) const
{
    CatalogQuoteDraft copy = *this;
    // Removing first and appending after means that a changed rate moves to the end of the labour
    // lines.
    copy._labor.removeIf([&](const DraftLabor &line) { return line.laborRateId == laborRateId; });
    if (qty > 0)
        copy._labor.append({ laborRateId, name, qty });
    return copy;
}

CatalogQuoteDraft CatalogQuoteDraft::withItems(QList<DraftItem> items) const
{
    CatalogQuoteDraft copy = *this;
    copy._items = std::move(items);
    return copy;
}

// Labels, SKUs and labour names stay out of the request. An absent option leaves its key out
// instead of writing null, while items, labor and custom are present even when empty. The ordered
// JSON type keeps the keys in the order they are added.
nlohmann::ordered_json CatalogQuoteDraft::toRequest() const
{
    using Json = nlohmann::ordered_json;
    Json items = Json::array();
    for (const DraftItem &line : _items) {
        Json entry { { "catalog_item_id", line.catalogItemId }, { "qty", line.qty } };
        if (line.hinge)
            entry["hinge"] = *line.hinge;
        if (!line.mods.isEmpty()) {
            Json mods = Json::array();
            for (const DraftMod &mod : line.mods)
                mods.push_back({ { "name", mod.name }, { "list_price", mod.listPrice } });
            entry["mods"] = std::move(mods);
        }
        if (line.areaName)
            entry["area_name"] = *line.areaName;
        if (line.wallRef)
            entry["wall_ref"] = *line.wallRef;
        if (line.position)
            entry["position"] = *line.position;
        items.push_back(std::move(entry));
    }
    Json labor = Json::array();
    for (const DraftLabor &line : _labor)
        labor.push_back({ { "labor_rate_id", line.laborRateId }, { "qty", line.qty } });
    Json custom = Json::array();
    for (const DraftCustom &line : _custom) {
        Json entry { { "name", line.name }, { "qty", line.qty }, { "unit_price", line.unitPrice },
            { "is_taxable", line.isTaxable } };
        if (line.unit)
            entry["unit"] = *line.unit;
        custom.push_back(std::move(entry));
    }
    Json request { { "items", std::move(items) }, { "labor", std::move(labor) },
        { "custom", std::move(custom) } };
    if (_discountType && _discountValue)
        request["discount"] = { { "type", *_discountType }, { "value", *_discountValue } };
    if (_taxPercentage)
        request["tax_percentage"] = *_taxPercentage;
    return request;
}

// A billed box whose item is not in the list still counts here as one, while quoteDraft leaves it
// out.
QList<std::pair<QString, int>> quoteQuantities(
    const LayoutDocument &doc, const QList<CatalogItem> &items, const ShopUnits &units)
{
    const auto byId = itemsById(items);
    QList<std::pair<QString, int>> quantities;
    for (const BoxPlacement &box : doc.placements()) {
        if (!billed(box, units))
            continue;
        auto entry = std::find_if(quantities.begin(), quantities.end(),
            [&](const auto &e) { return e.first == box.catalogItemId; });
        if (entry == quantities.end()) {
            quantities.append({ box.catalogItemId, 0 });
            // append may move the list's storage, so the iterator is taken anew.
            entry = quantities.end() - 1;
        }
        entry->second += quantityOf(box, byId);
    }
    return quantities;
}

CatalogQuoteDraft quoteDraft(
    const LayoutDocument &doc, const QList<CatalogItem> &items, const ShopUnits &units)
{
    const auto byId = itemsById(items);
    // Walls come first in document order, then the other areas that hold boxes, in the order of
    // their first box.
    QStringList areas;
    for (const LayoutWall &wall : doc.walls()) {
        if (!areas.contains(wall.id))
            areas.append(wall.id);
    }
    for (const BoxPlacement &box : doc.placements()) {
        if (!areas.contains(box.wallId))
            areas.append(box.wallId);
    }
    CatalogQuoteDraft draft;
    for (const QString &area : areas) {
        const QString name = quoteAreaOf(doc, area).second;
        QList<const BoxPlacement *> boxes;
        for (const BoxPlacement &box : doc.placements()) {
            if (box.wallId == area && billed(box, units) && byId.contains(box.catalogItemId))
                boxes.append(&box);
        }
        std::stable_sort(boxes.begin(), boxes.end(), [](const auto *a, const auto *b) {
            // Left to right, and bottom up where boxes share an x: boxes at x 0 with bottoms 0 and
            // 54 get positions 1 and 2.
            return a->xIn != b->xIn ? a->xIn < b->xIn : a->bottomIn < b->bottomIn;
        });
        // Positions start at 1 in each area and also advance for boxes that addItem joins, so the
        // numbers on the lines can have gaps.
        int position = 0;
        for (const BoxPlacement *box : boxes) {
            draft = draft.addItem(byId.value(box->catalogItemId), quantityOf(*box, byId),
                box->hinge, finishedEnds(*box), name, area, ++position);
        }
    }
    return draft;
}

} // namespace layout
