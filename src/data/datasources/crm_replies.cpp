/*
 * Picks the object or list a reply body carries and returns references or pointers into that body,
 * so the body must outlive whatever was picked. Nothing is copied, and a wrong shape ends in a
 * type failure.
 */
#include "data/datasources/crm_replies.h"

#include "core/utils/json_io.h"

namespace crmreplies {

const Json &namedOrDataOrBody(const Json &body, std::string_view key)
{
    jsonio::requireObject(body, "reply body");
    // A value found under `key` settles the choice: if it is a list, say, the reading fails
    // instead of trying `data`.
    if (const Json *named = jsonio::find(body, key))
        return jsonio::requireObject(*named, key);
    return dataOrBody(body);
}

const Json &dataOrBody(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    if (const Json *data = jsonio::find(body, "data"))
        return jsonio::requireObject(*data, "data");
    return body;
}

const Json &dataObject(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const Json *data = jsonio::find(body, "data");
    if (!data)
        jsonio::failType("data", "an object");
    return jsonio::requireObject(*data, "data");
}

QList<const Json *> objectList(const Json &container, std::string_view key)
{
    // Keeps the order of the reply.
    QList<const Json *> elements;
    const Json *list = jsonio::find(container, key);
    if (!list)
        return elements;
    if (!list->is_array())
        jsonio::failType(key, "a list");
    elements.reserve(qsizetype(list->size()));
    for (const Json &element : *list)
        elements.append(&jsonio::requireObject(element, "list element"));
    return elements;
}

} // namespace crmreplies
