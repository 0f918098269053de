#pragma once

#include "core/utils/json/lenient_json.h"
#include "core/utils/text_form.h"

#include <string_view>

// Maps that records hold as JSON objects. An empty map is held as
// no object at all, so that a map read empty and one never given are equal; it is still written
// and shown as an empty object. Include this header from .cpp files only.
namespace recordmaps {

// Every entry with its key and value in their text forms; a value that is no object is read as
// the empty map and kept as it arrived.
jsonio::Lenient<OpaqueJson> readTextMap(const jsonio::Json &object, std::string_view key);
// The entries whose value is a number or a text spelling one, as reals. When an entry is left
// out, or the value is no object, the value is kept as it arrived.
jsonio::Lenient<OpaqueJson> readRealMap(const jsonio::Json &object, std::string_view key);

// A JSON object as it arrived; any other value is the empty map.
OpaqueJson readObjectOrEmpty(const jsonio::Json &object, std::string_view key);

struct MapForm {
    jsonio::Json write(const OpaqueJson &map) const;
    QString text(const OpaqueJson &map) const;
};

} // namespace recordmaps
