#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/projects/kanban_stage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A part of a project, a group of its areas and shapes, that moves through the pipeline on its
// own.
struct ProjectPhase {
    QString id;
    QString projectId;
    QString name;
    QStringList areaIds;
    QStringList shapeIds;
    std::optional<double> totalSqft;
    QString stage;
    std::optional<QString> kanbanStageId;
    std::optional<KanbanStage> kanbanStage;
    std::optional<DateTime> deadlineAt;
    qint64 sortOrder = 0;
    double total = 0;

    static ProjectPhase fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    ProjectPhase();
    ProjectPhase(const ProjectPhase &);
    ProjectPhase(ProjectPhase &&) noexcept;
    ProjectPhase &operator=(const ProjectPhase &);
    ProjectPhase &operator=(ProjectPhase &&) noexcept;
    ~ProjectPhase();
    bool operator==(const ProjectPhase &) const;
};

std::size_t qHash(const ProjectPhase &value, std::size_t seed = 0);

// The one phase holding any of these areas; none when no phase or several phases hold them.
std::optional<ProjectPhase> phaseForAreas(
    const QList<ProjectPhase> &phases, const QStringList &areaIds);
