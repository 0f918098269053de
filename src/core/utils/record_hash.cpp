/*
 * Hashes opaque JSON by its content, so that RecordHash can take such a value as one more field.
 * The walk is recursive, folding the hashes of nested values into that of their parent. Array
 * order counts, object order does not.
 */
#include "core/utils/record_hash.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

// Numbers hash by value so that 1 and 1.0, which compare equal, hash alike.
std::size_t contentHash(const Json &value)
{
    switch (value.type()) {
    case Json::value_t::object: {
        // A sum does not depend on the order of the entries.
        std::size_t sum = 0;
        // Each key is combined with its own value before the sum, so {"a":1,"b":2} and
        // {"a":2,"b":1} add different parts.
        for (const auto &[key, element] : value.items())
            sum += RecordHash::combine(
                qHash(QByteArrayView(key.data(), qsizetype(key.size()))), contentHash(element));
        return RecordHash::combine(7, sum);
    }
    case Json::value_t::array: {
        std::size_t hash = 11;
        for (const Json &element : value)
            hash = RecordHash::combine(hash, contentHash(element));
        return hash;
    }
    case Json::value_t::string: {
        const std::string &text = value.get_ref<const std::string &>();
        return qHash(QByteArrayView(text.data(), qsizetype(text.size())));
    }
    case Json::value_t::boolean:
        return RecordHash::of(value.get<bool>());
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
        // Integers beyond 2^53 may round to the same double and share a hash, which costs a
        // collision but never separates equal numbers.
        return RecordHash::of(value.get<double>());
    default:
        return 3;
    }
}

} // namespace

std::size_t RecordHash::of(const OpaqueJson &value)
{
    return contentHash(value.json());
}
