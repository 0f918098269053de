#include "data/models/projects/stage_update_result.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

ActionResult ActionResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "action result");
    return {
        .type = jsonio::readStringOr(json, "type", u"unknown"_s),
        .status = jsonio::readStringOr(json, "status", u"unknown"_s),
        .message = jsonio::readStringOr(json, "message", QString()),
    };
}

bool ActionResult::isSuccess() const
{
    return status == u"success"_s;
}

bool ActionResult::isSkipped() const
{
    return status == u"skipped"_s;
}

bool ActionResult::isError() const
{
    return status == u"error"_s;
}
