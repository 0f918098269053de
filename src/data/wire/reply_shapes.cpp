
/*
 * Finds the record or list a reader wants in replies that wrap it in different ways, and raises a
 * `Fault` when the shape does not fit. The body readers check the body with `bodyObject`, then
 * narrow a member with `objectOf` or `listOf`; they differ in whether an absent `data` means a
 * fault, an empty value or the body itself. References and pointers returned lead into the
 * caller's JSON, which must outlive them, or to a shared empty value.
 */
#include "data/wire/reply_shapes.h"
#include "core/utils/json/json_io.h"

#include <algorithm>
#include <limits>

namespace replyshape {

namespace {

const Json &emptyObject()
{
    // Static because callers get a reference to it; a plain local would be gone on return.
    static const Json empty = Json::object();
    return empty;
}

const Json &emptyList()
{
    static const Json empty = Json::array();
    return empty;
}

const Json &objectOf(const Json &value, std::string_view key)
{
    if (!value.is_object())
        fail(Fault::WrongKind, key, "an object");
    return value;
}

const Json &listOf(const Json &value, std::string_view key)
{
    if (!value.is_array())
        fail(Fault::WrongKind, key, "a list");
    return value;
}

} // namespace

const Json &bodyObject(const Json &body)
{
    if (!body.is_object())
        fail(Fault::BodyNotObject);
    return body;
}

const Json *data(const Json &body)
{
    return jsonio::find(bodyObject(body), "data");
}

const Json &dataObject(const Json &body)
{
    const Json *found = data(body);
    // An absent `data` counts as the wrong kind here, where `requiredDataObject` reports it as
    // missing.
    if (!found)
        fail(Fault::WrongKind, "data", "an object");
    return objectOf(*found, "data");
}

const Json &requiredDataObject(const Json &body)
{
    const Json *found = data(body);
    if (!found)
        fail(Fault::Missing, "data");
    return objectOf(*found, "data");
}

const Json *optionalDataObject(const Json &body)
{
    const Json *found = data(body);
    return found ? &objectOf(*found, "data") : nullptr;
}

const Json &dataObjectOrEmpty(const Json &body)
{
    const Json *found = optionalDataObject(body);
    return found ? *found : emptyObject();
}

const Json &dataList(const Json &body)
{
    const Json *found = data(body);
    if (!found)
        fail(Fault::WrongKind, "data", "a list");
    return listOf(*found, "data");
}

const Json &requiredDataList(const Json &body)
{
    const Json *found = data(body);
    if (!found)
        fail(Fault::Missing, "data");
    return listOf(*found, "data");
}

const Json &dataListOrEmpty(const Json &body)
{
    const Json *found = data(body);
    return found ? listOf(*found, "data") : emptyList();
}

const Json &pageDataList(const Json &body)
{
    const Json *found = data(body);
    // `{"data": {"data": [1]}}` gives the inner list, while an absent or scalar `data` reads as an
    // empty page. A nested `data` that is no list still fails.
    if (found && found->is_array())
        return *found;
    if (!found || !found->is_object())
        return emptyList();
    return memberListOrEmpty(*found, "data");
}

const Json &pageDataListOrItems(const Json &body)
{
    const Json *found = data(body);
    // `items` is tried only when the nested `data` is absent, so a page holding both yields
    // `data`.
    if (found && found->is_object() && !jsonio::find(*found, "data"))
        return memberListOrEmpty(*found, "items");
    return pageDataList(body);
}

const Json &dataOrBody(const Json &body)
{
    const Json *found = data(body);
    return found ? objectOf(*found, "data") : body;
}

const Json &dataObjectOrBody(const Json &body)
{
    const Json *found = data(body);
    // A `data` of another kind, say a list, gives the body back, where `dataOrBody` would fail.
    return found && found->is_object() ? *found : body;
}

const Json &envelopeDataOrBody(const Json &body)
{
    // The presence of `success` marks the envelope, whatever its value; without it, a record with
    // a `data` member of its own is returned whole.
    const bool envelope = bodyObject(body).contains("success");
    return envelope ? dataObjectOrBody(body) : body;
}

const Json &namedRecord(const Json &body, std::string_view key)
{
    if (const Json *own = jsonio::find(bodyObject(body), key))
        return objectOf(*own, key);
    return dataOrBody(body);
}

const Json &foundRecord(const Json &body, std::string_view key)
{
    if (const Json *own = jsonio::find(bodyObject(body), key))
        return objectOf(*own, key);
    // Looks one level deeper than `namedRecord`: with the key `user`, `{"data": {"user": {}}}`
    // gives the inner object, and without `user` the `data` object itself. It never falls back to
    // the body.
    const Json *found = data(body);
    if (!found || !found->is_object())
        fail(Fault::NotFound);
    return memberOrSelf(*found, key);
}

const Json &member(const Json &object, std::string_view key)
{
    const Json *found = jsonio::find(object, key);
    if (!found)
        fail(Fault::WrongKind, key, "an object");
    return objectOf(*found, key);
}

const Json &memberOrEmpty(const Json &object, std::string_view key)
{
    const Json *found = jsonio::find(object, key);
    return found ? objectOf(*found, key) : emptyObject();
}

const Json &memberOrSelf(const Json &object, std::string_view key)
{
    const Json *found = jsonio::find(object, key);
    return found ? objectOf(*found, key) : object;
}

const Json &memberListOrEmpty(const Json &object, std::string_view key)
{
    const Json *found = jsonio::find(object, key);
    return found ? listOf(*found, key) : emptyList();
}

QList<const Json *> memberElements(const Json &object, std::string_view key)
{
    const Json &list = memberListOrEmpty(object, key);
    QList<const Json *> elements;
    elements.reserve(qsizetype(list.size()));
    // The first element that is no object fails the whole call, so the caller never gets a partial
    // list.
    for (const Json &each : list)
        elements.append(&element(each));
    return elements;
}

const Json *pageMeta(const Json &body)
{
    const Json *meta = jsonio::find(bodyObject(body), "meta");
    return meta ? &objectOf(*meta, "meta") : nullptr;
}

int pageNumber(const Json *meta, std::string_view key, int fallback)
{
    const Json *value = meta ? jsonio::find(*meta, key) : nullptr;
    if (!value)
        return fallback;
    if (!value->is_number_integer())
        fail(Fault::WrongKind, key, "a whole number");
    constexpr int kMost = std::numeric_limits<int>::max();
    // Parsed non-negative numbers are stored unsigned. Read as `qint64`, one beyond that range
    // would turn negative and clamp to the lowest int; this branch caps it at the top, as it does
    // 3000000000 to 2147483647.
    if (value->is_number_unsigned())
        return int(std::min(value->get<quint64>(), quint64(kMost)));
    return int(
        std::clamp(value->get<qint64>(), qint64(std::numeric_limits<int>::min()), qint64(kMost)));
}

const Json &element(const Json &element)
{
    if (!element.is_object())
        fail(Fault::ElementNotObject);
    return element;
}

} // namespace replyshape
