#pragma once

#include "data/models/projects/stage_warning.h"

#include <QList>

#include <nlohmann/json_fwd.hpp>

// The part of a project's summary reply that the project page keeps: its stage warnings. The
// reply's counts and totals are not kept.
struct ProjectSummary {
    QList<StageWarning> stageWarnings;

    static ProjectSummary fromJson(const nlohmann::ordered_json &json);
};
