/*
 * Checks that the reply is an object before any key is read, then fills the four members in
 * declaration order, so the first unreadable one decides the error.
 */
#include "data/models/projects/project_details_bundle.h"

#include "core/utils/json/json_io.h"

using jsonio::Json;

ProjectDetailsBundle ProjectDetailsBundle::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project details bundle");
    return {
        .project = jsonio::readRecord<Project>(json, "project"),
        .summary = jsonio::readRecord<ProjectSummary>(json, "summary"),
        .activities = jsonio::readRecordList<ProjectActivity>(json, "activities"),
        .quotes = jsonio::readRecordList<Quote>(json, "quotes"),
    };
}
