#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/json_failures.h"
#include "core/utils/json/json_qstring.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// Strict readers of record fields from JSON objects, and the writers of their JSON forms.
// Readers throw the failures of json_failures.h; they never throw anything else.
namespace jsonio {

using Json = nlohmann::ordered_json;

// The value itself when it is an object; otherwise a type failure naming what was expected.
const Json &requireObject(const Json &value, std::string_view what);
// The value under a key, or nullptr when the key is absent or holds null.
const Json *find(const Json &object, std::string_view key);
[[noreturn]] void failType(std::string_view key, std::string_view expected);
[[noreturn]] void failMissing(std::string_view key);

// The text form of any JSON value: a text itself, a number its digits, null the text "null",
// lists and objects as [a, b] and {key: value}.
QString textForm(const Json &value);
// The text form of the value under a key; empty when the key is absent or holds null.
QString textFormOrEmpty(const Json &object, std::string_view key);
// The shortest text that reads back to the same real, always with a point or an exponent.
QString realText(double value);

QString readString(const Json &object, std::string_view key);
std::optional<QString> readOptionalString(const Json &object, std::string_view key);
QString readStringOr(const Json &object, std::string_view key, const QString &fallback);

bool readBoolOr(const Json &object, std::string_view key, bool fallback);
// True only when the key holds the value true; anything else, absent or of another type, is false.
bool isTrue(const Json &object, std::string_view key);
std::optional<bool> readOptionalBool(const Json &object, std::string_view key);

// Any JSON number, a real one cut toward zero.
qint64 readInt(const Json &object, std::string_view key);
qint64 readIntOr(const Json &object, std::string_view key, qint64 fallback);
std::optional<qint64> readOptionalInt(const Json &object, std::string_view key);
// Only a JSON integer; a real number is a type failure.
qint64 readStrictIntOr(const Json &object, std::string_view key, qint64 fallback);
qint64 intFromNumber(const Json &number, std::string_view key);

double readDoubleOr(const Json &object, std::string_view key, double fallback);
std::optional<double> readOptionalDouble(const Json &object, std::string_view key);

DateTime readDateTime(const Json &object, std::string_view key);
std::optional<DateTime> readOptionalDateTime(const Json &object, std::string_view key);
// A text that is no date gives nothing; a value that is not a text still fails.
std::optional<DateTime> readLenientDateTime(const Json &object, std::string_view key);
DateTime parseDateTime(const Json &text, std::string_view key);

// The text form of whatever the key holds; "null" when absent or null.
QString readIdText(const Json &object, std::string_view key);
// The text form of whatever the key holds; nothing when absent or null.
std::optional<QString> readOptionalIdText(const Json &object, std::string_view key);

// Absent or null gives an empty list; every element must be a text.
QStringList readStringList(const Json &object, std::string_view key);
std::optional<QStringList> readOptionalStringList(const Json &object, std::string_view key);
std::optional<OpaqueJson> readOptionalObject(const Json &object, std::string_view key);
// Absent or null gives an empty list; every element must be an object, kept unchanged.
QList<OpaqueJson> readObjectList(const Json &object, std::string_view key);
// The same, with none for absent or null.
std::optional<QList<OpaqueJson>> readOptionalObjectList(const Json &object, std::string_view key);

template <typename Record>
std::optional<Record> readOptionalRecord(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        failType(key, "an object");
    return Record::fromJson(*value);
}

// Missing is a failure, like a value that is not an object.
template <typename Record> Record readRecord(const Json &object, std::string_view key)
{
    const auto record = readOptionalRecord<Record>(object, key);
    if (!record)
        failMissing(key);
    return *record;
}

// Absent or null gives the record's defaults.
template <typename Record> Record readRecordOrDefault(const Json &object, std::string_view key)
{
    return readOptionalRecord<Record>(object, key).value_or(Record {});
}

template <typename Record>
std::optional<QList<Record>> readOptionalRecordList(const Json &object, std::string_view key)
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_array())
        failType(key, "a list");
    QList<Record> records;
    records.reserve(qsizetype(value->size()));
    for (const Json &element : *value) {
        if (!element.is_object())
            failType(key, "a list of objects");
        records.append(Record::fromJson(element));
    }
    return records;
}

template <typename Record> QList<Record> readRecordList(const Json &object, std::string_view key)
{
    return readOptionalRecordList<Record>(object, key).value_or(QList<Record> {});
}

[[noreturn]] void failEnum(
    std::string_view key, const std::string &value, const std::string &supported);

template <typename Table>
auto enumFromWire(const Table &table, const Json &value, std::string_view key)
    -> decltype(table[0].value)
{
    std::string supported;
    for (const auto &entry : table) {
        if (value.is_string() && value.get_ref<const std::string &>() == entry.wire)
            return entry.value;
        supported += supported.empty() ? entry.wire : std::string(", ") + entry.wire;
    }
    failEnum(key, value.dump(-1, ' ', false, Json::error_handler_t::replace), supported);
}

// A value outside the table, or an absent one, is an argument failure.
template <typename Table>
auto readEnum(const Json &object, std::string_view key, const Table &table)
    -> decltype(table[0].value)
{
    const Json *value = find(object, key);
    return enumFromWire(table, value ? *value : Json(), key);
}

template <typename Table, typename E>
E readEnumOr(const Json &object, std::string_view key, const Table &table, E fallback)
{
    const Json *value = find(object, key);
    return value ? enumFromWire(table, *value, key) : fallback;
}

template <typename Table>
auto readOptionalEnum(const Json &object, std::string_view key, const Table &table)
    -> std::optional<decltype(table[0].value)>
{
    const Json *value = find(object, key);
    if (!value)
        return std::nullopt;
    return enumFromWire(table, *value, key);
}

template <typename Table, typename E> const char *wireName(const Table &table, E value)
{
    for (const auto &entry : table) {
        if (entry.value == value)
            return entry.wire;
    }
    return "";
}

// Writers: every field under its key, nulls included.
inline Json write(const QString &text)
{
    return text;
}
inline Json write(bool flag)
{
    return flag;
}
inline Json write(qint64 number)
{
    return number;
}
inline Json write(int number)
{
    return number;
}
inline Json write(double number)
{
    return number;
}
inline Json write(const DateTime &moment)
{
    return moment.toIso8601();
}
inline Json write(const OpaqueJson &value)
{
    return value.json();
}

template <typename Record>
requires requires(const Record &record)
{
    record.toJson();
}
Json write(const Record &record)
{
    return record.toJson();
}

template <typename T> Json write(const QList<T> &values)
{
    Json array = Json::array();
    for (const T &value : values)
        array.push_back(write(value));
    return array;
}

template <typename T> Json write(const std::optional<T> &value)
{
    return value ? write(*value) : Json();
}

template <typename Table, typename E> Json writeEnum(const Table &table, E value)
{
    return wireName(table, value);
}

template <typename Table, typename E>
Json writeEnum(const Table &table, const std::optional<E> &value)
{
    return value ? Json(wireName(table, *value)) : Json();
}

} // namespace jsonio
