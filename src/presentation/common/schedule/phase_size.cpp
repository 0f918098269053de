/*
 * Picks between a phase's stored total and a sum over its areas: without shape ids, areas of 30
 * and 12.5 give 42.5 even when a stored total exists.
 */
#include "presentation/common/schedule/phase_size.h"

#include "data/models/projects/project_extensions.h"
#include "data/models/projects/project_phase.h"

std::optional<double> phaseSqft(const ProjectPhase &phase, const QList<DrawingAreaSummary> &areas)
{
    if (!phase.shapeIds.isEmpty() && phase.totalSqft && *phase.totalSqft > 0)
        return phase.totalSqft;
    double sum = 0;
    for (const DrawingAreaSummary &area : areas) {
        if (area.id && phase.areaIds.contains(*area.id))
            sum += area.totalAreaSqft;
    }
    if (sum > 0)
        return sum;
    return std::nullopt;
}
