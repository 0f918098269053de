/*
 * Moves a draft onto a catalog line the user picks from the library. The steps run in order: ask,
 * turn the line on if it is not yet, find which of the draft's boxes come from the source lines,
 * then match those against the new line's items. Arguments are taken by value because the
 * coroutine outlives the call that started it.
 */
#include "presentation/features/catalog_quote/draft/ready_line_move.h"

#include "features/layout/domain/line_switch.h"
#include "presentation/common/catalog/catalog_lines.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/layout_pricing/ready_catalog_sheet.h"
#include "presentation/features/catalog_quote/draft/draft_moves.h"

#include <QHash>
#include <QPointer>

namespace {

QStringList distinctItemIds(const layout::CatalogQuoteDraft &draft)
{
    QStringList ids;
    for (const layout::DraftItem &item : draft.items()) {
        if (!ids.contains(item.catalogItemId))
            ids.append(item.catalogItemId);
    }
    return ids;
}

} // namespace

QCoro::Task<std::optional<ReadyLineMove>> moveToReadyLine(QWidget *context,
    std::shared_ptr<LayoutPricingHolder> catalog, QList<CatalogLine> lines, QSet<QString> from,
    layout::CatalogQuoteDraft draft)
{
    QPointer guard(context);
    const std::optional<ReadyLineChoice> choice
        = co_await ReadyCatalogSheet::ask(context, catalog, true);
    // The context widget may be destroyed while the sheet is open. It is not used after this
    // point, so the later awaits need no such check.
    if (!guard || !choice)
        co_return std::nullopt;
    const auto &[makerId, line] = *choice;
    for (const CatalogLine &known : lines) {
        if (known.isStarter)
            from.insert(known.id);
    }
    if (!line.activated) {
        auto activating = catalog->setLibraryActivation(true, line.id, makerId);
        co_await std::move(activating);
    }
    QList<CatalogItem> candidates;
    if (const QStringList ids = distinctItemIds(draft); !ids.isEmpty()) {
        auto reading = catalog->itemsByIds(ids);
        for (const CatalogItem &item : co_await std::move(reading)) {
            // Boxes of lines outside the source set stay as they are and are not reported as kept.
            if (from.contains(item.lineId))
                candidates.append(item);
        }
    }
    ReadyLineMove move { .lineId = line.id, .lineName = line.name, .draft = draft, .kept = {} };
    // With no box to move the chosen line is still returned, so the caller can switch to it with
    // the draft unchanged.
    if (candidates.isEmpty())
        co_return move;
    auto loading = catalog->allItems(line.id, std::nullopt, std::nullopt);
    const layout::LineSkuMatcher matcher(layoutItemsOf(co_await std::move(loading)));
    QHash<QString, layout::CatalogItem> moves;
    for (const CatalogItem &candidate : candidates) {
        if (const auto match = matcher.match(layoutItemOf(candidate)))
            moves.insert(candidate.id, *match);
        else
            move.kept.append(candidate.sku);
    }
    move.draft = moveItems(draft, moves);
    co_return move;
}
