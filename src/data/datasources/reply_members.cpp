/*
 * Picks the wanted part out of a reply body and checks its JSON type on the way. The functions
 * return references into the body passed in, or to a static empty value, so the body must outlive
 * the result.
 */
#include "data/datasources/reply_members.h"

#include "core/utils/json_io.h"

namespace replymembers {

using Json = nlohmann::ordered_json;

const Json &dataOrBody(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    // A body holding data with an id gives the inner object, and a body holding the id directly
    // gives itself.
    return data ? jsonio::requireObject(*data, "data") : body;
}

const Json &dataObject(const Json &body)
{
    return objectMember(jsonio::requireObject(body, "reply body"), "data");
}

const Json &dataList(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    // The failure has to leave the function, because the return below dereferences data.
    if (!data || !data->is_array())
        jsonio::failType("data", "a list");
    return *data;
}

const Json &dataListOrEmpty(const Json &body)
{
    // Static because a reference is returned; a local value would be gone by then.
    static const Json kEmpty = Json::array();
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply body"), "data");
    if (data && !data->is_array())
        jsonio::failType("data", "a list");
    return data ? *data : kEmpty;
}

const Json &objectMember(const Json &object, std::string_view key)
{
    const Json *member = jsonio::find(object, key);
    if (!member)
        jsonio::failType(key, "an object");
    return jsonio::requireObject(*member, key);
}

const Json &objectMemberOrEmpty(const Json &object, std::string_view key)
{
    static const Json kEmpty = Json::object();
    const Json *member = jsonio::find(object, key);
    return member ? jsonio::requireObject(*member, key) : kEmpty;
}

} // namespace replymembers
