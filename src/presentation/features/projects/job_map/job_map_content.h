#pragma once

#include "data/models/projects/project.h"

#include <QList>
#include <QSet>

#include <optional>

/// The fixed stages a job can be in on the map, in the chips' order.
const QList<ProjectStage> &jobMapStages();

/// What the job map shows for the chosen stages: the projects with coordinates, in the list's
/// order, and how many of the chosen stages' projects have none.
struct JobMapContent {
    QList<Project> onMap;
    int withoutLocation = 0;
};

JobMapContent jobMapContent(const QList<Project> &projects, const QSet<ProjectStage> &chosen);

/// Where the map starts: the mean latitude and longitude of the projects on it.
std::pair<double, double> jobMapCentre(const QList<Project> &onMap);

/// The zoom the map starts at: 12 for one project, else by the larger span in degrees.
double jobMapInitialZoom(const QList<double> &latitudes, const QList<double> &longitudes);

/// The project the information panel shows: the selected one while it is on the map, else
/// the first on the map; none when the map is empty.
std::optional<Project> jobMapPanelProject(
    const QList<Project> &onMap, const std::optional<QString> &selectedId);
