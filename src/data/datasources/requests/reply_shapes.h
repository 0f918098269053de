#pragma once

#include "core/utils/date_time.h"
#include "core/utils/json_io.h"

#include <QList>
#include <QString>

#include <string_view>

// The shapes in which the CRM's replies carry their records. Each takes the reply body, which
// must be a JSON object, and fails with a type failure when the value it picks is of another kind.
// Include this header from .cpp files only.
namespace crmreply {

using Json = nlohmann::ordered_json;

// The body's member under `key`, else its `data`, else the body itself (absent and null skip).
const Json &namedRecord(const Json &body, std::string_view key);
// `object`'s member `key`, else `object` itself when the member is absent or null.
const Json &memberOrSelf(const Json &object, std::string_view key);
// The body's `data` when it is an object, whatever else it holds; the body otherwise.
const Json &dataObjectOrBody(const Json &body);
// The elements of `container`'s list `key`, each of which must be an object; absent or null
// gives none.
QList<const Json *> objectElements(const Json &container, std::string_view key);
// `object`'s member `key` as a list of objects; absent or null is an empty list.
const Json &objectList(const Json &object, std::string_view key);

// The body's `meta`, an object, or null when it is absent or null.
const Json *pageMeta(const Json &body);
// A whole number of `meta`, or `fallback` when `meta` or the value is absent; a fraction fails.
int pageNumber(const Json *meta, std::string_view key, int fallback);

// The calendar date of `moment` as it is held, YYYY-MM-DD, without a change of time zone.
QString dateText(const DateTime &moment);

} // namespace crmreply
