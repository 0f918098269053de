#pragma once

#include "core/utils/json_io.h"

#include <QString>

#include <optional>

// Helpers for request bodies whose optional members are sent only when given.
// Include this header from .cpp files only.
namespace crmbody {

using Json = nlohmann::ordered_json;

template <typename T> void putGiven(Json &body, const char *key, const std::optional<T> &value)
{
    if (value)
        body[key] = jsonio::write(*value);
}

template <typename Table, typename E>
void putGivenEnum(Json &body, const char *key, const Table &table, const std::optional<E> &value)
{
    if (value)
        body[key] = jsonio::writeEnum(table, *value);
}

// The given value, or null when `clear` asks the backend to forget it; nothing otherwise.
template <typename T>
void putGivenOrClear(Json &body, const char *key, const std::optional<T> &value, bool clear)
{
    if (value)
        body[key] = jsonio::write(*value);
    else if (clear)
        body[key] = nullptr;
}

// "inherit" follows the company's setting (null), "on" is true, anything else false.
Json surchargeValue(const QString &choice);

} // namespace crmbody
