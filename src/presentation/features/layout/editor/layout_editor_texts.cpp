/*
 * Words for the parts of a drawing and for refused edits. Wall and run numbers are not stored:
 * they are worked out from the order in the document on every call, so a name can change when an
 * earlier wall or run goes. A run's side is named through runLabel and so carries the run's own
 * number.
 */
#include "presentation/features/layout/editor/layout_editor_texts.h"

#include "features/layout/domain/kitchen_features.h"
#include "features/layout/domain/shop_units.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/layout_drawing_titles.h"
#include "l10n/texts/layout_editor.h"

QString runLabel(const AppLocalizations &l10n, const layout::LayoutDocument &doc,
    const layout::FreestandingRun &run)
{
    const bool island = run.type == layout::RunType::island;
    const QString word = island ? texts::layIsland(l10n) : texts::layPeninsula(l10n);
    int count = 0;
    int position = 0;
    // Counts only runs of the same type. With island A, peninsula B and island C, C ends at count
    // 2 and position 2 and gets a number, while B has count 1 and keeps the bare word. The run
    // must be in the document, or position stays 0.
    for (const layout::FreestandingRun &other : doc.runs()) {
        if (other.type != run.type)
            continue;
        ++count;
        if (other.id == run.id)
            position = count;
    }
    return count > 1 ? texts::layRunNumbered(l10n, word, position) : word;
}

QString areaName(
    const AppLocalizations &l10n, const layout::LayoutDocument &doc, const QString &areaId)
{
    if (const std::optional<layout::RunArea> area = doc.runOf(areaId)) {
        const QString side = area->side == layout::RunSide::work ? texts::layKitchenSide(l10n)
                                                                 : texts::laySeatingSide(l10n);
        return texts::layRunSide(l10n, runLabel(l10n, doc, area->run), side);
    }
    for (qsizetype i = 0; i < doc.walls().size(); ++i) {
        if (doc.walls().at(i).id == areaId)
            return texts::layWallName(l10n, i + 1);
    }
    // An id that is neither a run side nor a wall comes back unchanged.
    return areaId;
}

QString refusalText(const AppLocalizations &l10n, EditorRefusal why)
{
    switch (why) {
    case EditorRefusal::noRoom:
        return texts::layNoRoom(l10n);
    case EditorRefusal::noWidth:
        return texts::layNoWidth(l10n);
    case EditorRefusal::wallTooShort:
        return texts::layWallTooShort(l10n);
    case EditorRefusal::fillNone:
        return texts::layFillNone(l10n);
    case EditorRefusal::cornerTaken:
        return texts::layCornerTaken(l10n);
    }
    return {};
}

QString boxName(const layout::BoxPlacement &box, const QHash<QString, QString> &skuByItem)
{
    if (box.appliance)
        return layout::applianceLabel(box, layout::ShopUnits::current());
    // An unknown id gives an empty string here, so a missing item and an empty SKU both fall back
    // to the kind.
    const QString sku = skuByItem.value(box.catalogItemId);
    return sku.isEmpty() ? box.kind : sku;
}

QString kindLabel(const AppLocalizations &l10n, const QString &kind)
{
    if (kind == u"base")
        return texts::layKindBase(l10n);
    if (kind == u"vanity")
        return texts::layKindVanity(l10n);
    if (kind == u"wall")
        return texts::layKindWall(l10n);
    // A new kind reads as tall until it gets its own branch above.
    return texts::layKindTall(l10n);
}
