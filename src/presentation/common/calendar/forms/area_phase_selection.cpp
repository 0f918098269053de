/*
 * Computes a new selection from an old one when a phase or an area is switched on or off; the
 * input stays untouched and the caller stores the result.
 */
#include "presentation/common/calendar/forms/area_phase_selection.h"

AreaPhaseSelection withPhase(const AreaPhaseSelection &selection, const QString &phaseId,
    const QStringList &phaseAreaIds, const QStringList &knownAreaIds, bool chosen)
{
    AreaPhaseSelection next { selection.areaIds, chosen ? std::optional(phaseId) : std::nullopt };
    for (const QString &area : phaseAreaIds) {
        // An area the drawing does not know is skipped in both directions, so one already selected
        // stays.
        if (!knownAreaIds.contains(area))
            continue;
        if (chosen && !next.areaIds.contains(area))
            next.areaIds.append(area);
        if (!chosen)
            next.areaIds.removeAll(area);
    }
    return next;
}

AreaPhaseSelection withArea(const AreaPhaseSelection &selection, const QString &areaId, bool chosen)
{
    AreaPhaseSelection next = selection;
    // Removing first keeps an id from standing twice when it is chosen again; it then moves to the
    // end.
    next.areaIds.removeAll(areaId);
    if (chosen)
        next.areaIds.append(areaId);
    return next;
}
