/*
 * Checks that a reply carries its data as an object or as a list of objects and returns a
 * reference into that reply, which must stay alive meanwhile.
 */
#include "data/datasources/reply_reading.h"

#include "core/utils/json_io.h"

namespace replyreading {

namespace {

const Json &objectList(const Json &list)
{
    if (!list.is_array())
        jsonio::failType("data", "a list");
    // Checked up front because readEach hands each element straight to Record::fromJson; one bad
    // element fails the whole list.
    for (const Json &element : list) {
        if (!element.is_object())
            jsonio::failType("data", "a list of objects");
    }
    return list;
}

const Json &emptyList()
{
    static const Json empty = Json::array();
    return empty;
}

// Stands in for missing data, so absence runs into the same type check and failure as a wrong
// type.
const Json &nullValue()
{
    static const Json none;
    return none;
}

} // namespace

const Json &dataObject(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply"), "data");
    return jsonio::requireObject(data ? *data : nullValue(), "data");
}

const Json &dataList(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply"), "data");
    return objectList(data ? *data : nullValue());
}

const Json &optionalDataList(const Json &body)
{
    const Json *data = jsonio::find(jsonio::requireObject(body, "reply"), "data");
    return data ? objectList(*data) : emptyList();
}

} // namespace replyreading
