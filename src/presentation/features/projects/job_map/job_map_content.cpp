/*
 * Works out what the job map shows, with no state beyond one constant list of stages.
 * jobMapContent filters the projects first; the job map screen then takes the centre, zoom and
 * panel project from the resulting onMap list, in which each project has both coordinates.
 */
#include "presentation/features/projects/job_map/job_map_content.h"

#include <algorithm>

const QList<ProjectStage> &jobMapStages()
{
    static const QList<ProjectStage> stages { ProjectStage::Lead, ProjectStage::Design,
        ProjectStage::Quoted, ProjectStage::Approved, ProjectStage::Production,
        ProjectStage::Installation };
    return stages;
}

JobMapContent jobMapContent(const QList<Project> &projects, const QSet<ProjectStage> &chosen)
{
    JobMapContent content;
    for (const Project &project : projects) {
        // A project whose stage is outside the fixed list is dropped even if that stage is chosen,
        // and a dropped project does not count towards withoutLocation.
        if (!jobMapStages().contains(project.stage) || !chosen.contains(project.stage))
            continue;
        if (project.latitude && project.longitude)
            content.onMap.append(project);
        else
            ++content.withoutLocation;
    }
    return content;
}

std::pair<double, double> jobMapCentre(const QList<Project> &onMap)
{
    // The mean of no projects would be zero divided by zero, which is NaN.
    if (onMap.isEmpty())
        return { 0, 0 };
    double latitude = 0;
    double longitude = 0;
    for (const Project &project : onMap) {
        latitude += project.latitude.value_or(0);
        longitude += project.longitude.value_or(0);
    }
    return { latitude / onMap.size(), longitude / onMap.size() };
}

double jobMapInitialZoom(const QList<double> &latitudes, const QList<double> &longitudes)
{
    if (latitudes.size() <= 1)
        return 12;
    const auto [latMin, latMax] = std::minmax_element(latitudes.cbegin(), latitudes.cend());
    const auto [lngMin, lngMax] = std::minmax_element(longitudes.cbegin(), longitudes.cend());
    // Latitudes 50.00 and 50.03 with longitudes 10.0 and 10.3 span 0.03 and 0.3; the larger, 0.3,
    // is under 0.5 and gives zoom 10.
    const double span = std::max(*latMax - *latMin, *lngMax - *lngMin);
    if (span < 0.01)
        return 14;
    if (span < 0.05)
        return 13;
    if (span < 0.1)
        return 12;
    if (span < 0.5)
        return 10;
    if (span < 1)
        return 9;
    if (span < 5)
        return 7;
    return 5;
}

std::optional<Project> jobMapPanelProject(
    const QList<Project> &onMap, const std::optional<QString> &selectedId)
{
    if (onMap.isEmpty())
        return std::nullopt;
    if (selectedId) {
        for (const Project &project : onMap) {
            if (project.id == *selectedId)
                return project;
        }
    }
    // Also reached when the selected id is no longer in the list, for instance after its stage was
    // switched off.
    return onMap.first();
}
