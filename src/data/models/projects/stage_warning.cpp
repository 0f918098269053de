/*
 * Builds a StageWarning from a JSON object, which is checked before any key is read. The two flags
 * fall back to false, `type` and `label` to a null QString, and the other four texts are read as
 * optionals.
 */
#include "data/models/projects/stage_warning.h"

#include "core/utils/json/json_io.h"

using jsonio::Json;

StageWarning StageWarning::fromJson(const Json &json)
{
    jsonio::requireObject(json, "stage warning");
    return {
        .type = jsonio::readStringOr(json, "type", QString()),
        .label = jsonio::readStringOr(json, "label", QString()),
        .met = jsonio::readBoolOr(json, "met", false),
        .action = jsonio::readOptionalString(json, "action"),
        .stageName = jsonio::readOptionalString(json, "stage_name"),
        .reqKey = jsonio::readOptionalString(json, "req_key"),
        .skipped = jsonio::readBoolOr(json, "skipped", false),
        .skipMode = jsonio::readOptionalString(json, "skip_mode"),
    };
}
