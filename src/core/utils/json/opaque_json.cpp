/*
 * Holds a JSON value behind a shared pointer to const, so that copying an OpaqueJson copies no
 * JSON, and decides when two JSON values are the same. Both constructors check the nesting first,
 * which bounds the recursion of sameJson when held values are compared. Equality of two OpaqueJson
 * objects is sameJson in its Content sense.
 */
#include "core/utils/json/opaque_json.h"

#include "core/utils/json/json_nesting.h"

#include <nlohmann/json.hpp>

#include <bit>
#include <cstdint>

OpaqueJson::OpaqueJson(const nlohmann::ordered_json &value)
{
    jsonio::requireNestingWithin(value, "value");
    _value = std::make_shared<const nlohmann::ordered_json>(value);
}

OpaqueJson::OpaqueJson(nlohmann::ordered_json &&value)
{
    // The check only reads, so when it throws the caller's value has not been moved from.
    jsonio::requireNestingWithin(value, "value");
    _value = std::make_shared<const nlohmann::ordered_json>(std::move(value));
}

const nlohmann::ordered_json &OpaqueJson::json() const
{
    static const nlohmann::ordered_json kNull;
    return _value ? *_value : kNull;
}

const nlohmann::ordered_json &OpaqueJson::at(std::string_view key) const
{
    static const nlohmann::ordered_json kNull;
    const nlohmann::ordered_json &value = json();
    if (!value.is_object())
        return kNull;
    const auto found = value.find(key);
    return found == value.end() ? kNull : *found;
}

bool OpaqueJson::isObject() const
{
    return json().is_object();
}

bool OpaqueJson::operator==(const OpaqueJson &other) const
{
    return jsonio::sameJson(json(), other.json(), jsonio::JsonSameness::Content);
}

namespace jsonio {

bool sameJson(
    const nlohmann::ordered_json &a, const nlohmann::ordered_json &b, JsonSameness sameness)
{
    using Json = nlohmann::ordered_json;
    // Copies that share one value are settled here without a walk; a NaN inside such a value
    // therefore does not make it differ from itself.
    if (&a == &b)
        return true;
    // In the Content sense 1 and 1.0 get past the type test and meet at a == b below. Exact stops
    // them there, and also tells a signed integer from an unsigned one.
    const bool exact = sameness == JsonSameness::Exact;
    // Json's own == takes a whole number and a real of one value for equal.
    if (a.type() != b.type() && (exact || !a.is_number() || !b.is_number()))
        return false;
    switch (a.type()) {
    case Json::value_t::object: {
        const auto &left = a.get_ref<const Json::object_t &>();
        const auto &right = b.get_ref<const Json::object_t &>();
        if (left.size() != right.size())
            return false;
        if (exact) {
            for (auto l = left.begin(), r = right.begin(); l != left.end(); ++l, ++r) {
                if (l->first != r->first || !sameJson(l->second, r->second, sameness))
                    return false;
            }
            return true;
        }
        // Keys are unique and the sizes match, so finding every left key on the right is enough.
        // ordered_json keeps members in a vector, so each find is a linear scan.
        for (const auto &[key, value] : left) {
            const auto found = right.find(key);
            if (found == right.end() || !sameJson(value, found->second, sameness))
                return false;
        }
        return true;
    }
    case Json::value_t::array: {
        const auto &left = a.get_ref<const Json::array_t &>();
        const auto &right = b.get_ref<const Json::array_t &>();
        if (left.size() != right.size())
            return false;
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (!sameJson(left[i], right[i], sameness))
                return false;
        }
        return true;
    }
    case Json::value_t::number_float:
        // Comparing bits separates 0.0 from -0.0 and matches a NaN with one of the same bits; ==
        // would answer the other way in both cases.
        if (exact)
            return std::bit_cast<std::uint64_t>(a.get<double>())
                == std::bit_cast<std::uint64_t>(b.get<double>());
        return a == b;
    default:
        return a == b;
    }
}

} // namespace jsonio
