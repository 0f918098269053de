#include "core/utils/member_index.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace jsonio {

MemberIndex::MemberIndex(const nlohmann::ordered_json &object)
    : _object(&object)
    , _outer(innermost)
{
    innermost = this;
    if (!object.is_object())
        return;
    const auto &members = object.get_ref<const nlohmann::ordered_json::object_t &>();
    if (members.size() > std::size_t(kMaxMembers))
        return;
    // At most half full, so every probe ends at an empty slot.
    unsigned size = 8;
    while (size < 2 * members.size())
        size *= 2;
    _mask = size - 1;
    std::fill_n(_tags.begin(), size, std::uint8_t(0));
    int place = 0;
    for (const auto &member : members) {
        _keys[place] = &member.first;
        const std::uint32_t hash = keyHash(member.first);
        const std::uint8_t tag = keyTag(hash);
        for (unsigned slot = hash & _mask;; slot = (slot + 1) & _mask) {
            if (_tags[slot] == 0) {
                _tags[slot] = tag;
                _places[slot] = std::uint8_t(place);
                break;
            }
            if (_tags[slot] == tag && *_keys[_places[slot]] == member.first)
                break; // a repeated key is found at its first place, as a walk finds it
        }
        ++place;
    }
    _usable = true;
}

} // namespace jsonio
