/*
 * Checks for an object, then reads `stage_warnings` alone; other keys are not read here.
 */
#include "data/models/projects/project_summary.h"

#include "core/utils/json/json_io.h"

using jsonio::Json;

ProjectSummary ProjectSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "project summary");
    return { .stageWarnings = jsonio::readRecordList<StageWarning>(json, "stage_warnings") };
}
