#pragma once

#include "core/utils/json/json_io.h"
#include "core/utils/json/lenient_json.h"
#include "core/utils/member_index.h"
#include "core/utils/numbers/lenient_number.h"
#include "core/utils/record_hash.h"
#include "core/utils/text_form.h"

#include <QString>

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

// A record describes each of its fields once: its JSON key, its member and how it is read. The
// record's reader, writer, text form and hash follow from that description, in its order.
// Include this header from .cpp files only.
namespace recordfields {

using Json = nlohmann::ordered_json;

// A value written and shown as itself.
struct PlainForm {
    template <typename T> Json write(const T &value) const { return jsonio::write(value); }
    template <typename T> QString text(const T &value) const { return TextForm::text(value); }
};

// An enumeration value written by its wire name and shown as "Type.valueName".
template <typename E, std::size_t N> struct EnumForm {
    const char *typeName;
    const std::array<jsonio::EnumName<E>, N> *names;

    template <typename T> Json write(const T &value) const
    {
        return jsonio::writeEnum(*names, value);
    }
    template <typename T> QString text(const T &value) const
    {
        return TextForm::enumText(typeName, value, *names);
    }
};

template <typename E, std::size_t N>
EnumForm<E, N> enumNames(const char *typeName, const std::array<jsonio::EnumName<E>, N> &names)
{
    return { typeName, &names };
}

// The reader of a field that is never read.
struct NotRead { };

template <typename Record, typename T, typename Read, typename Form, bool Written = true>
struct Field {
    using RecordType = Record;
    static constexpr bool written = Written;

    // Measured once, where the record describes its fields, not at every reading.
    std::string_view key;
    QString textName;
    T Record::*member;
    Read read;
    Form form;

    // The name in the text form, when it is not the key in lower camel case.
    [[nodiscard]] Field named(const char *name) const
    {
        Field copy = *this;
        copy.textName = QString::fromUtf8(name);
        return copy;
    }

    // Read from the JSON form but left out when writing it.
    [[nodiscard]] Field<Record, T, Read, Form, false> notWritten() const
    {
        return { key, textName, member, read, form };
    }

    template <typename OtherForm>
    [[nodiscard]] Field<Record, T, Read, OtherForm, Written> as(const OtherForm &other) const
    {
        return { key, textName, member, read, other };
    }
};

// A field read by `reader(json, key, args...)`: any reader of jsonio, or one of the record's own.
template <typename Record, typename T, typename Reader, typename... Args>
auto field(const char *key, T Record::*member, Reader reader, Args... args)
{
    auto read = [reader, args...](const Json &json, std::string_view name) -> T {
        return reader(json, name, args...);
    };
    return Field<Record, T, decltype(read), PlainForm> { key, TextForm::camelCase(key), member,
        read, PlainForm {} };
}

// A field that this side builds and writes but never reads.
template <typename Record, typename T>
Field<Record, T, NotRead, PlainForm> field(const char *key, T Record::*member)
{
    return { key, TextForm::camelCase(key), member, NotRead {}, PlainForm {} };
}

// A field read by a lenient reader (see lenient_json.h). A value the reader did not understand is
// kept in the record's `unread` member and written back as it arrived.
template <typename Record, typename T, typename Reader, typename... Args>
auto lenientField(const char *key, T Record::*member, Reader reader, Args... args)
{
    auto read = [reader, args...](const Json &json, std::string_view name) -> jsonio::Lenient<T> {
        return reader(json, name, args...);
    };
    return Field<Record, T, decltype(read), PlainForm> { key, TextForm::camelCase(key), member,
        read, PlainForm {} };
}

// An enumeration field whose unknown texts give a fallback, kept as they arrived like the values
// of lenientField.
template <typename Record, typename E, std::size_t N>
auto lenientEnumField(const char *key, E Record::*member, const EnumForm<E, N> &form, E fallback)
{
    const auto *names = form.names;
    auto read = [names, fallback](const Json &json, std::string_view name) -> jsonio::Lenient<E> {
        return jsonio::readEnumOrFallback(json, name, *names, fallback);
    };
    return Field<Record, E, decltype(read), EnumForm<E, N>> { key, TextForm::camelCase(key), member,
        read, form };
}

// An enumeration field: required without a fallback, the fallback when absent, or nothing when
// the member is optional.
template <typename Record, typename T, typename E, std::size_t N, typename... Fallback>
auto enumField(const char *key, T Record::*member, const EnumForm<E, N> &form, Fallback... fallback)
{
    const auto *names = form.names;
    auto read = [names, fallback...](const Json &json, std::string_view name) -> T {
        if constexpr (sizeof...(fallback) > 0)
            return jsonio::readEnumOr(json, name, *names, fallback...);
        else if constexpr (std::is_same_v<T, E>)
            return jsonio::readEnum(json, name, *names);
        else
            return jsonio::readOptionalEnum(json, name, *names);
    };
    return Field<Record, T, decltype(read), EnumForm<E, N>> { key, TextForm::camelCase(key), member,
        read, form };
}

// A field that only the text form and the hash see.
template <typename Record, typename T>
Field<Record, T, NotRead, PlainForm, false> localField(const char *name, T Record::*member)
{
    return { {}, QString::fromUtf8(name), member, NotRead {}, PlainForm {} };
}

template <typename First, typename...> struct FirstOf {
    using type = First;
};

// One field of a table, told apart from the others by its position.
template <std::size_t I, typename F> struct Slot {
    F field;
};

template <typename Indices, typename... Fields> struct Slots;

template <std::size_t... I, typename... Fields>
struct Slots<std::index_sequence<I...>, Fields...> : Slot<I, Fields>... {
    // Calls `visit` with every field, in order.
    template <typename Visit> void forEach(Visit &&visit) const
    {
        (visit(static_cast<const Slot<I, Fields> &>(*this).field), ...);
    }
};

// A record's fields in the order of its JSON form, text form and hash. The fields sit side by
// side rather than in a std::tuple, whose recursive layout costs far more to compile.
template <typename... Fields> struct Table {
    using Record = typename FirstOf<Fields...>::type::RecordType;

    const char *recordName;
    Slots<std::index_sequence_for<Fields...>, Fields...> fields;
};

template <typename... Fields> Table<Fields...> describe(const char *recordName, Fields... fields)
{
    return { recordName, { { std::move(fields) }... } };
}

template <typename T> struct IsLenient : std::false_type { };
template <typename T> struct IsLenient<jsonio::Lenient<T>> : std::true_type { };

// A record with lenient fields holds what they could not understand in `OpaqueJson unread`.
template <typename Record>
concept KeepsUnread = requires(const Record &record)
{
    record.unread;
};

// Keeps the value under `key` that a lenient field did not understand. A template of its own, so
// that a record without `unread` never names it: only a record with lenient fields calls it.
template <typename Record> void keepUnread(Record &record, const Json &json, std::string_view key)
{
    static_assert(KeepsUnread<Record>, "a record with lenient fields keeps an `unread` member");
    jsonio::keepUnread(record.unread, key, *jsonio::find(json, key));
}

template <typename... Fields> auto readFields(const Json &json, const Table<Fields...> &table)
{
    typename Table<Fields...>::Record record;
    const jsonio::MemberIndex index(json);
    table.fields.forEach([&](const auto &one) {
        if constexpr (!std::is_same_v<std::decay_t<decltype(one.read)>, NotRead>) {
            auto value = one.read(json, one.key);
            if constexpr (IsLenient<decltype(value)>::value) {
                record.*one.member = std::move(value.value);
                if (!value.understood)
                    keepUnread(record, json, one.key);
            } else {
                record.*one.member = std::move(value);
            }
        }
    });
    return record;
}

template <typename... Fields>
Json writeFields(const typename Table<Fields...>::Record &record, const Table<Fields...> &table)
{
    Json json = Json::object();
    table.fields.forEach([&](const auto &one) {
        if constexpr (std::decay_t<decltype(one)>::written) {
            const Json *raw = nullptr;
            if constexpr (KeepsUnread<typename Table<Fields...>::Record>)
                raw = jsonio::findUnread(record.unread, one.key);
            json[one.key] = raw ? *raw : one.form.write(record.*one.member);
        }
    });
    return json;
}

template <typename... Fields>
QString textFields(const typename Table<Fields...>::Record &record, const Table<Fields...> &table)
{
    TextForm text(table.recordName);
    table.fields.forEach(
        [&](const auto &one) { text.field(one.textName, one.form.text(record.*one.member)); });
    return text.toString();
}

template <typename... Fields>
std::size_t hashFields(const typename Table<Fields...>::Record &record, std::size_t seed,
    const Table<Fields...> &table)
{
    RecordHash hash(table.recordName, seed);
    table.fields.forEach([&](const auto &one) { hash.field(record.*one.member); });
    if constexpr (KeepsUnread<typename Table<Fields...>::Record>)
        hash.field(record.unread);
    return hash.value();
}

template <typename T> struct IsOptional : std::false_type { };
template <typename T> struct IsOptional<std::optional<T>> : std::true_type { };

// A value other than `value`, of any type a lenient reader gives: the probe of givesValue.
template <typename T> T otherThan(const T &value)
{
    if (!(value == T {}))
        return T {};
    if constexpr (IsOptional<T>::value)
        return typename T::value_type {};
    else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>)
        return T(1);
    else if constexpr (std::is_same_v<T, OpaqueJson>)
        return OpaqueJson(Json::object());
    else
        return T { typename T::value_type {} };
}

// Whether `edit` gave the field a value. An edit that sets the value the field already holds
// changes nothing that shows, so the edit runs once more on a copy whose field holds another
// value: if it comes out as in `edited`, the edit set it.
template <typename Record, typename Edit, typename F>
bool givesValue(const Record &record, const Record &edited, const Edit &edit, const F &one)
{
    if (!(edited.*one.member == record.*one.member))
        return true;
    if constexpr (std::is_invocable_v<const decltype(one.read) &, const Json &, std::string_view>) {
        using Read
            = std::invoke_result_t<const decltype(one.read) &, const Json &, std::string_view>;
        if constexpr (IsLenient<Read>::value) {
            Record probe = record;
            probe.*one.member = otherThan(record.*one.member);
            edit(probe);
            return probe.*one.member == edited.*one.member;
        }
    }
    return false;
}

// A copy of the record changed by `edit`. A field the edit gives a value no longer writes back
// the value it could not read, even when the value given is the one it read as; a field left
// alone still does. The edit may run more than once, so it only sets fields.
template <typename Edit, typename... Fields>
auto copyWith(const typename Table<Fields...>::Record &record, const Edit &edit,
    const Table<Fields...> &table)
{
    auto copy = record;
    edit(copy);
    if constexpr (KeepsUnread<typename Table<Fields...>::Record>) {
        table.fields.forEach([&](const auto &one) {
            if (!one.key.empty() && jsonio::findUnread(copy.unread, one.key)
                && givesValue(record, copy, edit, one))
                jsonio::forgetUnread(copy.unread, one.key);
        });
    }
    return copy;
}

} // namespace recordfields
