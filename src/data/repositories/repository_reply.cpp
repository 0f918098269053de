/*
 * Picks the `data` member out of a reply body and fails through `jsonio` when its kind is wrong.
 * The pointers and references returned lead into the caller's `body`, which must outlive them;
 * only `dataOrEmptyObject` gives a copy of its own.
 */
#include "data/repositories/repository_reply.h"

#include "core/utils/json_io.h"

namespace repositoryreply {

using Json = nlohmann::ordered_json;

const Json *optionalData(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "the reply"), "data");
    if (data && !data->is_object())
        jsonio::failType("data", "an object");
    return data;
}

const Json &requiredData(const Json &body)
{
    const Json *data = optionalData(body);
    if (!data)
        jsonio::failMissing("data");
    return *data;
}

const Json &requiredDataList(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "the reply"), "data");
    if (!data)
        jsonio::failMissing("data");
    if (!data->is_array())
        jsonio::failType("data", "a list");
    return *data;
}

Json dataOrEmptyObject(const Json &body)
{
    const Json *data = optionalData(body);
    return data ? *data : Json::object();
}

} // namespace repositoryreply
