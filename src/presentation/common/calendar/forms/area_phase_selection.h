#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The drawing areas and the phase an activity is tied to.
struct AreaPhaseSelection {
    QStringList areaIds;
    std::optional<QString> phaseId;
    bool operator==(const AreaPhaseSelection &) const = default;
};

// Choosing a phase adds those of its areas the drawing knows; dropping it takes them away again,
// also when they were picked one by one.
[[nodiscard]] AreaPhaseSelection withPhase(const AreaPhaseSelection &selection,
    const QString &phaseId, const QStringList &phaseAreaIds, const QStringList &knownAreaIds,
    bool chosen);
// Toggles one area; the phase stays.
[[nodiscard]] AreaPhaseSelection withArea(
    const AreaPhaseSelection &selection, const QString &areaId, bool chosen);
