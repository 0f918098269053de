#pragma once

#include "core/utils/json/json_io.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string_view>

// Lenient readers of record fields. Where the backend sent a value they cannot understand (a money
// text such as "1,250.00", an unknown stage), they still give the field a value, and say so: the
// record then keeps the value exactly as it arrived and writes it back unchanged, so that a save
// never replaces what could not be read. Absent and null are understood.
// Include this header from .cpp files only.
namespace jsonio {

template <typename T> struct Lenient {
    T value;
    bool understood = true;
};

// A list gives the text forms of its elements; anything else gives an empty list.
Lenient<QStringList> readLenientTextList(const Json &object, std::string_view key);

// A text outside the table gives the fallback, as does an absent value.
template <typename Table, typename E>
Lenient<E> readEnumOrFallback(
    const Json &object, std::string_view key, const Table &table, E fallback)
{
    const Json *value = find(object, key);
    if (!value)
        return { fallback };
    if (value->is_string()) {
        for (const auto &entry : table) {
            if (value->get_ref<const std::string &>() == entry.wire)
                return { entry.value };
        }
    }
    return { fallback, false };
}

// The values a record kept because it could not understand them: an object of key and raw value,
// null when there are none.
const Json *findUnread(const OpaqueJson &unread, std::string_view key);
void keepUnread(OpaqueJson &unread, std::string_view key, const Json &raw);
void forgetUnread(OpaqueJson &unread, std::string_view key);

} // namespace jsonio
