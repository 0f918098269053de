/*
 * Operations on the islands and peninsulas of a layout, each taking a document and returning a new
 * one or a reading of it. The functions that change runs drop the fillers, which must be planned
 * again afterwards.
 */
#pragma once

#include "features/layout/domain/layout_planner.h"

#include <QList>
#include <QString>

#include <functional>
#include <utility>

namespace layout {

LayoutDocument addIsland(
    const LayoutPlanner &planner, const LayoutDocument &doc, const QString &id);
LayoutDocument addPeninsula(const LayoutPlanner &planner, const LayoutDocument &doc,
    const QString &id, const QString &wallId);
// The position is snapped to whole inches before the engine checks it.
LayoutDocument moveRun(const LayoutPlanner &planner, const LayoutDocument &doc,
    const QString &runId, double xIn, double yIn);
LayoutDocument updateRun(
    const LayoutPlanner &planner, const LayoutDocument &doc, const FreestandingRun &edited);
LayoutDocument removeRun(
    const LayoutPlanner &planner, const LayoutDocument &doc, const QString &runId);
// Returns the document unchanged for appliances and for boxes away from an exposed end.
LayoutDocument withExposedEnds(
    const LayoutPlanner &planner, const LayoutDocument &doc, const QString &placementId);
QList<Clearance> islandWarnings(const LayoutPlanner &planner, const LayoutDocument &doc);
// (area key, area label) of a wall or run side for the quote.
std::pair<QString, QString> quoteAreaOf(const LayoutDocument &doc, const QString &id);

} // namespace layout
