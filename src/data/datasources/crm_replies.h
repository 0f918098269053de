#pragma once

#include <QList>

#include <nlohmann/json_fwd.hpp>

#include <string_view>

// How the CRM's replies carry what they answer. Every reading wants the reply body to be a JSON
// object and fails with a type failure when what it picks has another shape.
namespace crmreplies {

using Json = nlohmann::ordered_json;

/// The object under `key`, else under `data`, else the body itself.
const Json &namedOrDataOrBody(const Json &body, std::string_view key);

/// The object under `data`, else the body itself.
const Json &dataOrBody(const Json &body);

/// The object under `data`, which must be there.
const Json &dataObject(const Json &body);

/// The list under `key` of `container`: absent or null gives none; every element must be an
/// object.
QList<const Json *> objectList(const Json &container, std::string_view key);

} // namespace crmreplies
