/*
 * Turns a drawing into a catalog quote draft in stages, each working on a new draft. The cabinet
 * lines come first and get their area names, then molding lines are slotted in after the lines of
 * the same wall, and last the countertop's area is set on a labour rate. A choice that is switched
 * off or cannot be found in the catalog or the rates is left out, and the rest of the quote
 * stands.
 */
#include "features/layout/shop/layout_quote_draft.h"

#include "data/models/catalog/catalog.h"
#include "features/layout/domain/island_planning.h"
#include "features/layout/domain/shop_units.h"
#include "features/layout/shop/area_names.h"
#include "features/layout/shop/layout_takeoff.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace layout {

namespace {

// Sticks per wall or run side, in the order the areas first appear.
QList<std::pair<QString, int>> sticksByArea(const QList<MoldingStretch> &stretches, double stickIn)
{
    QList<std::pair<QString, int>> counts;
    for (const MoldingStretch &stretch : stretches) {
        auto entry = std::find_if(counts.begin(), counts.end(),
            [&](const auto &count) { return count.first == stretch.wallId; });
        if (entry == counts.end()) {
            counts.append({ stretch.wallId, 0 });
            // Appending may move the list's storage, so the iterator is taken again before it is
            // used.
            entry = counts.end() - 1;
        }
        // Sticks are counted for each stretch by itself and then added, not from the wall's total
        // length.
        entry->second += sticksFor(stretch.lengthIn, stickIn);
    }
    return counts;
}

QList<DraftItem> moldingLines(const AppLocalizations &l10n, const LayoutDocument &doc,
    const QHash<QString, CatalogItem> &byId, const LayoutTakeoff &takeoff)
{
    // addItem answers a new draft, so the result has to be assigned back each time.
    CatalogQuoteDraft moldings;
    for (const MoldingKind kind :
        { MoldingKind::crown, MoldingKind::lightRail, MoldingKind::toeKick }) {
        const auto choice = doc.takeoff().moldings.find(kind);
        if (choice == doc.takeoff().moldings.end() || !choice->second.enabled
            || !choice->second.catalogItemId)
            continue;
        const auto item = byId.constFind(*choice->second.catalogItemId);
        // The choice holds only an id, so the item may be gone from the catalog or may not be a
        // molding.
        if (item == byId.cend() || item->kind != u"molding"_s)
            continue;
        const std::optional<StickLength> stick = stickLength(*item);
        if (!stick)
            continue;
        // at() needs an entry for the kind; measureTakeoff makes one for all three, even when
        // there are no stretches.
        for (const auto &[wallId, count] : sticksByArea(takeoff.moldings.at(kind), stick->inches))
            moldings = moldings.addItem(
                *item, count, std::nullopt, {}, quoteAreaName(l10n, doc, wallId), wallId);
    }
    return moldings.items();
}

// Each molding line goes right after the last line of its wall, else at the end.
QList<DraftItem> mergedLines(QList<DraftItem> lines, const QList<DraftItem> &moldings)
{
    for (const DraftItem &molding : moldings) {
        const auto last = std::find_if(lines.rbegin(), lines.rend(),
            [&](const DraftItem &line) { return line.wallRef == molding.wallRef; });
        // A reverse iterator's distance from rend() is the index just after its element: with five
        // lines and the last match at index 2, the molding goes in at 3. The next molding of that
        // wall finds this one as the last, so the moldings keep their order.
        lines.insert(last == lines.rend() ? lines.size() : lines.rend() - last, molding);
    }
    return lines;
}

// Rounds to two decimals by way of text, so 41.666 becomes 41.67.
double hundredths(double value)
{
    return QString::number(value, 'f', 2).toDouble();
}

// The cabinet lines' areas named in the user's language.
CatalogQuoteDraft named(
    const AppLocalizations &l10n, const LayoutDocument &doc, const CatalogQuoteDraft &draft)
{
    QList<DraftItem> lines = draft.items();
    for (DraftItem &line : lines) {
        if (line.wallRef)
            line.areaName = quoteAreaName(l10n, doc, *line.wallRef);
    }
    return draft.withItems(std::move(lines));
}

} // namespace

CatalogQuoteDraft layoutQuoteDraft(const AppLocalizations &l10n, const LayoutDocument &doc,
    const QList<CatalogItem> &items, const QList<LaborRate> &rates)
{
    const CatalogQuoteDraft cabinets
        = named(l10n, doc, quoteDraft(doc, items, ShopUnits::current()));
    // With no takeoff choices the cabinet lines are the whole quote, and nothing is measured.
    if (doc.takeoff().isEmpty())
        return cabinets;
    QHash<QString, CatalogItem> byId;
    for (const CatalogItem &item : items)
        byId.insert(item.id, item);
    const LayoutTakeoff takeoff = measureTakeoff(doc, skusByItemId(items));
    CatalogQuoteDraft draft
        = cabinets.withItems(mergedLines(cabinets.items(), moldingLines(l10n, doc, byId, takeoff)));

    const std::optional<CountertopChoice> &countertop = doc.takeoff().countertop;
    if (!countertop || !countertop->laborRateId)
        return draft;
    const auto rate = std::find_if(rates.begin(), rates.end(), [&](const LaborRate &candidate) {
        // The area is in square feet, so a rate charged by another unit does not match even if its
        // id does.
        return candidate.id == *countertop->laborRateId && candidate.unit == u"sqft"_s;
    });
    // Top and backsplash are charged together on the one rate.
    const double area = takeoff.counter.sqFt() + takeoff.counter.splashSqFt(countertop->backsplash);
    if (rate == rates.end() || area <= 0)
        return draft;
    return draft.setLabor(rate->id, rate->name, hundredths(area));
}

} // namespace layout
