#pragma once

#include "data/models/projects/project.h"
#include "data/models/projects/project_activity.h"
#include "data/models/projects/project_summary.h"
#include "data/models/quotes/quote.h"

#include <QList>

#include <nlohmann/json_fwd.hpp>

// What the project page needs to open, from one reply: the project, its summary, its activity log
// and its quotes. One element that cannot be read fails the whole bundle.
struct ProjectDetailsBundle {
    Project project;
    ProjectSummary summary;
    QList<ProjectActivity> activities;
    QList<Quote> quotes;

    static ProjectDetailsBundle fromJson(const nlohmann::ordered_json &json);
};
