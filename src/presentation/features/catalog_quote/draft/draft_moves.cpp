/*
 * Rewrites the boxes of a draft in bulk, for remembered modification prices and for a change of
 * catalog line. Both functions edit a copy of the item list and return a new draft, or the given
 * one when there is nothing to apply.
 */
#include "presentation/features/catalog_quote/draft/draft_moves.h"

#include <utility>

layout::CatalogQuoteDraft withRememberedMods(
    const layout::CatalogQuoteDraft &draft, const QList<RememberedMod> &remembered)
{
    if (remembered.isEmpty())
        return draft;
    QList<layout::DraftItem> items = draft.items();
    for (const RememberedMod &entry : remembered) {
        if (entry.index < 0 || entry.index >= items.size())
            continue;
        for (layout::DraftMod &mod : items[entry.index].mods) {
            // The name must match as well as the index, since the box at that place may have lost
            // the modification or be another box by now.
            if (mod.name == entry.name && mod.listPrice == 0)
                mod.listPrice = entry.listPrice;
        }
    }
    return draft.withItems(std::move(items));
}

layout::CatalogQuoteDraft moveItems(
    const layout::CatalogQuoteDraft &draft, const QHash<QString, layout::CatalogItem> &moves)
{
    if (moves.isEmpty())
        return draft;
    QList<layout::DraftItem> items = draft.items();
    for (layout::DraftItem &item : items) {
        const auto target = moves.constFind(item.catalogItemId);
        if (target == moves.cend())
            continue;
        item.catalogItemId = target->id;
        item.sku = target->sku;
        // The label is rebuilt with the SKU, as SKU and description or the SKU alone, so that it
        // does not go on naming the old item.
        item.label = target->description ? target->sku + u' ' + *target->description : target->sku;
    }
    return draft.withItems(std::move(items));
}
