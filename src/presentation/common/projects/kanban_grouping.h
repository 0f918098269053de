#pragma once

#include "data/models/projects/project.h"
#include "presentation/common/projects/kanban_filters.h"

#include <QList>
#include <QString>

#include <utility>
#include <vector>

/// The board's columns by kanban stage: column key (the stage's slug, else the fixed stage's
/// name) and its cards, in the order the columns' first cards occur. Never an empty column.
using KanbanColumns = std::vector<std::pair<QString, QList<Project>>>;
/// The board's columns by fixed stage, in the pipeline's order.
using FixedStageColumns = std::vector<std::pair<ProjectStage, QList<Project>>>;

/// Whether the project passes the board's priority, type, overdue and assignee filters.
bool passesKanbanFilters(const Project &project, const KanbanFilters &filters);

/// One card per phase (a copy of the project standing in that phase's stage), or the project
/// itself when it has no phases.
QList<Project> expandPhases(const Project &project);

/// Negative when `a` goes before `b` in a column under `filters`' sort; `now` stands in for a
/// missing creation time.
int compareKanbanCards(
    const Project &a, const Project &b, const KanbanFilters &filters, const DateTime &now);

KanbanColumns groupByKanbanStage(
    const QList<Project> &projects, const KanbanFilters &filters, const DateTime &now);
FixedStageColumns groupByFixedStage(
    const QList<Project> &projects, const KanbanFilters &filters, const DateTime &now);
