/*
 * Picks records, lists and paging figures out of parsed replies without copying them. The
 * references and pointers returned lead into the JSON passed in, so the caller must keep that
 * reply alive while using them and must not pass a temporary.
 */
#include "data/datasources/requests/reply_shapes.h"

#include "data/datasources/reply_members.h"

namespace crmreply {

const Json &namedRecord(const Json &body, std::string_view key)
{
    jsonio::requireObject(body, "reply body");
    // With key "quote", `{"quote":{...},"data":{...}}` yields the `quote` object; `data` is tried
    // only when `quote` is missing.
    if (const Json *own = jsonio::find(body, key))
        return jsonio::requireObject(*own, key);
    return replymembers::dataOrBody(body);
}

const Json &memberOrSelf(const Json &object, std::string_view key)
{
    if (const Json *member = jsonio::find(object, key))
        return jsonio::requireObject(*member, key);
    return object;
}

const Json &dataObjectOrBody(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const Json *data = jsonio::find(body, "data");
    // A `data` that is a list is no failure here: the whole body is returned.
    return data && data->is_object() ? *data : body;
}

QList<const Json *> objectElements(const Json &container, std::string_view key)
{
    QList<const Json *> elements;
    const Json &list = objectList(container, key);
    elements.reserve(qsizetype(list.size()));
    for (const Json &element : list)
        elements.append(&jsonio::requireObject(element, "list element"));
    return elements;
}

const Json &objectList(const Json &object, std::string_view key)
{
    // Static because a reference to it is returned; a local array would be gone by then.
    static const Json empty = Json::array();
    const Json *list = jsonio::find(object, key);
    if (!list)
        return empty;
    if (!list->is_array())
        jsonio::failType(key, "a list");
    return *list;
}

const Json *pageMeta(const Json &body)
{
    jsonio::requireObject(body, "reply body");
    const Json *meta = jsonio::find(body, "meta");
    return meta ? &jsonio::requireObject(*meta, "meta") : nullptr;
}

int pageNumber(const Json *meta, std::string_view key, int fallback)
{
    const Json *value = meta ? jsonio::find(*meta, key) : nullptr;
    if (!value)
        return fallback;
    if (!value->is_number_integer())
        jsonio::failType(key, "a whole number");
    return int(value->get<qint64>());
}

QString dateText(const DateTime &moment)
{
    // "2025-12-31T23:30:00" gives "2025-12-31": the text before the `T`.
    return moment.toIso8601().section(u'T', 0, 0);
}

} // namespace crmreply
