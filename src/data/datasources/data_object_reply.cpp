/*
 * Reads the `data` object out of a reply body, returning a reference that is valid only while the
 * body lives.
 */
#include "data/datasources/data_object_reply.h"

#include "core/utils/json_io.h"

namespace datareply {

const nlohmann::ordered_json &dataObject(const nlohmann::ordered_json &body)
{
    const auto *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    if (!data)
        jsonio::failType("data", "an object");
    return jsonio::requireObject(*data, "data");
}

} // namespace datareply
