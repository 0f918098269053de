#pragma once

#include "core/utils/json/json_failures.h"
#include "core/utils/record_fields.h"
#include "core/utils/time/app_clock.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>

// Reading and showing the billing records: a failure that names the record, the key and the value,
// objects kept as they arrived when they are of another kind, and fields whose content a log must
// never show. Include this header from .cpp files only.
namespace billingread {

using Json = nlohmann::ordered_json;

// Throws the failure again, of the same kind, naming the record and the value under the key the
// failure names; the value of a key that may hold card data or credentials shows only its kind.
[[noreturn]] void failNamed(const char *recordName, const Json &json, const JsonReadError &failure);

template <typename... Fields>
auto readNamed(const Json &json, const recordfields::Table<Fields...> &table)
{
    jsonio::requireObject(json, table.recordName);
    try {
        return recordfields::readFields(json, table);
    } catch (const JsonReadError &failure) {
        failNamed(table.recordName, json, failure);
    }
}

// The last four digits of a card or account. Only the last four characters are kept, should a
// whole number ever be sent.
QString readLastFour(const Json &object, std::string_view key);
std::optional<QString> readOptionalLastFour(const Json &object, std::string_view key);

// A flag that must be there.
bool readRequiredBool(const Json &object, std::string_view key);

// The clock's moment in microseconds, to compare with the records' date-times.
qint64 nowMicroseconds(const AppClock &clock);

// A record of another family embedded under the key. Its failures name it, the key and the value
// as the billing records name theirs.
template <typename Record>
std::optional<Record> readEmbedded(const Json &object, std::string_view key, const char *name)
{
    const Json *value = jsonio::find(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_object())
        jsonio::failType(key, "an object");
    try {
        return Record::fromJson(*value);
    } catch (const JsonReadError &failure) {
        failNamed(name, *value, failure);
    }
}

// An object held unchanged. A value of another kind reads as none and is kept as it arrived.
jsonio::Lenient<std::optional<OpaqueJson>> readLenientObject(
    const Json &object, std::string_view key);

// A field of which the text form shows only whether it is there.
struct PresenceForm {
    template <typename T> Json write(const T &value) const { return jsonio::write(value); }
    template <typename T> QString text(const std::optional<T> &value) const
    {
        return value ? QStringLiteral("<present>") : QStringLiteral("null");
    }
    QString text(const OpaqueJson &value) const
    {
        return value.json().empty() ? QStringLiteral("<none>") : QStringLiteral("<present>");
    }
};

// An enumeration whose names in the text form are not its wire names.
template <typename E, std::size_t N> struct RenamedEnumForm {
    const char *typeName;
    const std::array<jsonio::EnumName<E>, N> *wire;
    const std::array<jsonio::EnumName<E>, N> *names;

    template <typename T> Json write(const T &value) const
    {
        return jsonio::writeEnum(*wire, value);
    }
    template <typename T> QString text(const T &value) const
    {
        return TextForm::enumText(typeName, value, *names);
    }
};

} // namespace billingread
