/*
 * Reads, writes, prints and hashes a project phase, and finds the phase that a set of areas
 * belongs to. The first four all go through the one table in projectPhaseFields. A member added to
 * the struct but not to that table would still be compared by the defaulted operator==, yet be
 * absent from the JSON, the text and the hash.
 */
#include "data/models/projects/project_phase.h"

#include "core/utils/record_fields.h"

#include <algorithm>

using jsonio::Json;

namespace {

const auto &projectPhaseFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = ProjectPhase;
    static const auto fields = describe("ProjectPhase", field("id", &R::id, readIdText),
        field("project_id", &R::projectId, readIdText), field("name", &R::name, readString),
        field("area_ids", &R::areaIds, readStringList),
        field("shape_ids", &R::shapeIds, readStringList),
        field("total_sqft", &R::totalSqft, readOptionalDouble),
        field("stage", &R::stage, readString),
        field("kanban_stage_id", &R::kanbanStageId, readOptionalIdText),
        field("kanban_stage", &R::kanbanStage, readOptionalRecord<KanbanStage>),
        field("deadline_at", &R::deadlineAt, readOptionalDateTime),
        field("sort_order", &R::sortOrder, readIntOr, 0),
        field("total", &R::total, readDoubleOr, 0.0));
    return fields;
}

} // namespace

ProjectPhase ProjectPhase::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project phase");
    return recordfields::readFields(json, projectPhaseFields());
}

Json ProjectPhase::toJson() const
{
    return recordfields::writeFields(*this, projectPhaseFields());
}

QString ProjectPhase::toText() const
{
    return recordfields::textFields(*this, projectPhaseFields());
}

std::size_t qHash(const ProjectPhase &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, projectPhaseFields());
}

std::optional<ProjectPhase> phaseForAreas(
    const QList<ProjectPhase> &phases, const QStringList &areaIds)
{
    // With phase A holding areas 1 and 2 and phase B holding 3, asking for 1 and 2 gives A, while
    // 2 and 3 give none. An empty area list matches no phase.
    std::optional<ProjectPhase> found;
    for (const ProjectPhase &phase : phases) {
        const bool holds = std::any_of(areaIds.cbegin(), areaIds.cend(),
            [&](const QString &area) { return phase.areaIds.contains(area); });
        if (!holds)
            continue;
        // A second match settles the answer, so the search stops. Keeping the first match instead
        // would make the result depend on the order of the phases.
        if (found)
            return std::nullopt;
        found = phase;
    }
    return found;
}

ProjectPhase::ProjectPhase() = default;
ProjectPhase::ProjectPhase(const ProjectPhase &) = default;
ProjectPhase::ProjectPhase(ProjectPhase &&) noexcept = default;
ProjectPhase &ProjectPhase::operator=(const ProjectPhase &) = default;
ProjectPhase &ProjectPhase::operator=(ProjectPhase &&) noexcept = default;
ProjectPhase::~ProjectPhase() = default;
bool ProjectPhase::operator==(const ProjectPhase &) const = default;
