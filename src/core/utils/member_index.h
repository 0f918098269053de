#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace jsonio {

/// The keys of one JSON object in a small hash table, for as long as a record reads its fields
/// from that object. A record asks for every field it knows, most of them absent from any one
/// reply; with the table each question costs a hash and mostly one look instead of a walk over
/// all the members. `find` consults the innermost reading of its thread; the object does not
/// change while it is read. An object too wide for the table is walked as before.
class MemberIndex {
public:
    explicit MemberIndex(const nlohmann::ordered_json &object);
    ~MemberIndex() { innermost = _outer; }
    MemberIndex(const MemberIndex &) = delete;
    MemberIndex &operator=(const MemberIndex &) = delete;

    /// The table of `object` when this thread is reading it, else nullptr.
    [[nodiscard]] static const MemberIndex *of(const nlohmann::ordered_json &object)
    {
        const MemberIndex *index = innermost;
        return index && index->_object == &object && index->_usable ? index : nullptr;
    }

    /// The place of the first member named `key`, or -1.
    [[nodiscard]] int position(std::string_view key) const
    {
        const std::uint32_t hash = keyHash(key);
        const std::uint8_t tag = keyTag(hash);
        for (unsigned slot = hash & _mask;; slot = (slot + 1) & _mask) {
            if (_tags[slot] == 0)
                return -1;
            if (_tags[slot] == tag && *_keys[_places[slot]] == key)
                return _places[slot];
        }
    }

private:
    static constexpr int kSlots = 256;
    static constexpr int kMaxMembers = kSlots / 2;

    // The length with the first and the last eight bytes, or every byte of a shorter key.
    static std::uint32_t keyHash(std::string_view key)
    {
        constexpr std::size_t kWord = sizeof(std::uint64_t);
        std::uint64_t mixed = key.size();
        if (key.size() >= kWord) {
            std::uint64_t first = 0;
            std::uint64_t last = 0;
            std::memcpy(&first, key.data(), kWord);
            std::memcpy(&last, key.data() + key.size() - kWord, kWord);
            mixed ^= first * 0x9E3779B97F4A7C15ULL;
            mixed ^= last * 0xC2B2AE3D27D4EB4FULL;
        } else {
            for (const char c : key)
                mixed = mixed * 131 + static_cast<unsigned char>(c);
            mixed *= 0x9E3779B97F4A7C15ULL;
        }
        return std::uint32_t(mixed >> 32) ^ std::uint32_t(mixed);
    }
    // The slot comes from the low bits of the hash, the tag from the high ones; 0 marks an empty
    // slot.
    static std::uint8_t keyTag(std::uint32_t hash) { return std::uint8_t((hash >> 24) | 1); }

    inline static thread_local const MemberIndex *innermost = nullptr;

    const nlohmann::ordered_json *_object;
    const MemberIndex *_outer;
    bool _usable = false;
    unsigned _mask = 0;
    // Per slot, a few bits of the key's hash, so that keys that only share a slot are mostly told
    // apart without comparing them, and the member's place.
    std::array<std::uint8_t, kSlots> _tags;
    std::array<std::uint8_t, kSlots> _places;
    std::array<const std::string *, kMaxMembers> _keys;
};

} // namespace jsonio
