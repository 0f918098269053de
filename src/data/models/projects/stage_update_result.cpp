/*
 * Builds an ActionResult from a JSON object and answers which of three status texts it holds.
 * fromJson checks the value first, then reads the four texts with fallbacks and leaves `params` to
 * paramsOf. The queries compare the whole status text, so the fallback "unknown" answers false to
 * all three.
 */
#include "data/models/projects/stage_update_result.h"

#include "core/utils/json/json_io.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The values of the result's `params` the texts are written from; others are left out.
QVariantMap paramsOf(const Json &json)
{
    QVariantMap params;
    // A missing `params` and one that is not an object, null included, both give an empty map
    // instead of a failure.
    const auto found = json.find("params");
    if (found == json.end() || !found->is_object())
        return params;
    for (const auto &[key, value] : found->items()) {
        const QString name = QString::fromStdString(key);
        // An integer also counts as a number, so its test must come before the general one, or 3
        // would be stored as the double 3.0. Null, arrays and nested objects match no branch and
        // are dropped.
        if (value.is_string())
            params.insert(name, QString::fromStdString(value.get<std::string>()));
        else if (value.is_boolean())
            params.insert(name, value.get<bool>());
        else if (value.is_number_integer())
            params.insert(name, qlonglong(value.get<std::int64_t>()));
        else if (value.is_number())
            params.insert(name, value.get<double>());
    }
    return params;
}

} // namespace

ActionResult ActionResult::fromJson(const Json &json)
{
    jsonio::requireObject(json, "action result");
    return {
        .type = jsonio::readStringOr(json, "type", u"unknown"_s),
        .status = jsonio::readStringOr(json, "status", u"unknown"_s),
        .message = jsonio::readStringOr(json, "message", QString()),
        .code = jsonio::readStringOr(json, "code", QString()),
        .params = paramsOf(json),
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
