#pragma once

#include "core/utils/json/json_io.h"

#include "http/form_data.h"
#include "http/request_options.h"

#include <QString>

#include <optional>

// Members of requests that are sent only when given: one rule for JSON bodies, URL queries and
// multipart forms. An absent value sends nothing; a given one sends its wire form under `key`
// (a JSON body keeps the order of the calls). Include from .cpp files only.
namespace given {

using Json = nlohmann::ordered_json;

// The JSON form of a value: itself when it is JSON already, else what jsonio writes.
inline const Json &wireForm(const Json &value)
{
    return value;
}
template <typename T> Json wireForm(const T &value)
{
    return jsonio::write(value);
}

template <typename T> void put(Json &body, const char *key, const std::optional<T> &value)
{
    if (value)
        body[key] = wireForm(*value);
}

// The given value as `convert` writes it.
template <typename T, typename Convert>
void put(Json &body, const char *key, const std::optional<T> &value, Convert convert)
{
    if (value)
        body[key] = convert(*value);
}

template <typename Table, typename E>
void putEnum(Json &body, const char *key, const Table &table, const std::optional<E> &value)
{
    if (value)
        body[key] = jsonio::writeEnum(table, *value);
}

// The given value; else null when `clear` asks the backend to forget it. A value wins over clear.
template <typename T>
void putOrClear(Json &body, const char *key, const std::optional<T> &value, bool clear)
{
    if (value)
        body[key] = wireForm(*value);
    else if (clear)
        body[key] = nullptr;
}

template <typename T, typename Convert>
void putOrClear(
    Json &body, const char *key, const std::optional<T> &value, bool clear, Convert convert)
{
    if (value)
        body[key] = convert(*value);
    else if (clear)
        body[key] = nullptr;
}

// Null when `clear` asks the backend to forget the value; else the given value. Clear wins.
template <typename T>
void clearOrPut(Json &body, const char *key, const std::optional<T> &value, bool clear)
{
    if (clear)
        body[key] = nullptr;
    else if (value)
        body[key] = wireForm(*value);
}

// The members of `body` that are missing from `before` or differ from it: an edit sends only
// what the user changed, so that it never overwrites what somebody else changed meanwhile.
Json changedMembers(const Json &body, const Json &before);

void put(http::Query &query, const QString &key, const std::optional<QString> &value);
// Sent only when given and not empty.
void putNonEmpty(http::Query &query, const QString &key, const std::optional<QString> &value);

template <typename T, typename Convert>
void put(http::Query &query, const QString &key, const std::optional<T> &value, Convert convert)
{
    if (value)
        query.append({ key, convert(*value) });
}

void put(http::FormData &form, const QString &key, const std::optional<QString> &value);

template <typename T, typename Convert>
void put(http::FormData &form, const QString &key, const std::optional<T> &value, Convert convert)
{
    if (value)
        form.addField(key, convert(*value));
}

// The given value; else an empty text when `clear` asks the backend to forget it.
void putOrClear(
    http::FormData &form, const QString &key, const std::optional<QString> &value, bool clear);

template <typename T, typename Convert>
void putOrClear(http::FormData &form, const QString &key, const std::optional<T> &value, bool clear,
    Convert convert)
{
    if (value)
        form.addField(key, convert(*value));
    else if (clear)
        form.addField(key, QString());
}

} // namespace given
