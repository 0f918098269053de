/*
 * Builds the display names of places in the layout from an area id, which is tried as the side of
 * a freestanding run first and taken for a wall if no run matches. Numbers come from the order in
 * the document at the time of the call, so deleting or reordering walls or runs renumbers the
 * rest.
 */
#include "features/layout/shop/area_names.h"

#include "l10n/texts/layout_drawing_titles.h"

using namespace Qt::StringLiterals;

namespace layout {

QString runLabel(
    const AppLocalizations &l10n, const LayoutDocument &doc, const FreestandingRun &run)
{
    // Only runs of the same type count: for island, peninsula, island, the last is number 2 and
    // the peninsula gets no number. The run must be in doc, or its position stays 0.
    int count = 0;
    int position = 0;
    for (const FreestandingRun &other : doc.runs()) {
        if (other.type != run.type)
            continue;
        ++count;
        if (other.id == run.id)
            position = count;
    }
    const QString label
        = run.type == RunType::island ? texts::layIsland(l10n) : texts::layPeninsula(l10n);
    return count > 1 ? label + u' ' + QString::number(position) : label;
}

namespace {

QString wallName(const AppLocalizations &l10n, const LayoutDocument &doc, const QString &wallId)
{
    // Walls count from 1; an id that matches no wall leaves 0.
    int number = 0;
    for (qsizetype i = 0; i < doc.walls().size(); ++i) {
        if (doc.walls()[i].id == wallId)
            number = int(i + 1);
    }
    return texts::layWallName(l10n, number);
}

} // namespace

QString areaName(const AppLocalizations &l10n, const LayoutDocument &doc, const QString &areaId)
{
    if (const auto area = doc.runOf(areaId)) {
        const QString side = area->side == RunSide::work ? texts::layKitchenSide(l10n)
                                                         : texts::laySeatingSide(l10n);
        return runLabel(l10n, doc, area->run) + u" – "_s + side;
    }
    return wallName(l10n, doc, areaId);
}

QString quoteAreaName(
    const AppLocalizations &l10n, const LayoutDocument &doc, const QString &areaId)
{
    if (const auto area = doc.runOf(areaId))
        return runLabel(l10n, doc, area->run);
    return wallName(l10n, doc, areaId);
}

} // namespace layout
