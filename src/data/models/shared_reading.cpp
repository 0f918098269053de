#include "data/models/shared_reading.h"

#include "core/utils/json/opaque_json.h"

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

using jsonio::Json;

namespace {

// The hash of the object's id, a text or a whole number; none for another id or none.
std::optional<std::size_t> sharingKeyOfId(const Json &object)
{
    const Json *id = jsonio::find(object, "id");
    if (!id)
        return std::nullopt;
    if (id->is_string())
        return std::hash<std::string> {}(id->get_ref<const std::string &>());
    if (id->is_number_integer())
        return std::hash<std::int64_t> {}(id->get<std::int64_t>()) ^ 0x5bd1e995U;
    return std::nullopt;
}

// The snapshots of one id kept for comparison.
constexpr int kMaxSnapshots = 8;

} // namespace

struct SharedReading::Kept {
    struct Entry {
        const std::type_info *type;
        const Json *json;
        std::shared_ptr<void> record;
    };
    std::unordered_multimap<std::size_t, Entry> byId;
};

SharedReading::SharedReading()
{
    if (!outermost)
        outermost = this;
}

SharedReading::~SharedReading()
{
    if (outermost == this)
        outermost = nullptr;
}

SharedReading::Found SharedReading::find(const std::type_info &type, const Json &object)
{
    SharedReading *reading = outermost;
    if (!reading)
        return {};
    const std::optional<std::size_t> key = sharingKeyOfId(object);
    if (!key)
        return {};
    int snapshots = 0;
    if (reading->_kept) {
        const auto [first, last] = reading->_kept->byId.equal_range(*key);
        for (auto each = first; each != last; ++each) {
            const Kept::Entry &entry = each->second;
            if (*entry.type != type)
                continue;
            if (jsonio::sameJson(*entry.json, object, jsonio::JsonSameness::Exact))
                return { entry.record, std::nullopt };
            ++snapshots;
        }
    }
    // Past a few snapshots of one id the others are read on their own, so that a reply of many
    // differing snapshots is not compared each with all.
    if (snapshots >= kMaxSnapshots)
        return {};
    return { nullptr, key };
}

void SharedReading::keep(
    const std::type_info &type, std::size_t key, const Json &object, std::shared_ptr<void> record)
{
    SharedReading *reading = outermost;
    if (!reading)
        return;
    if (!reading->_kept)
        reading->_kept = std::make_unique<Kept>();
    reading->_kept->byId.emplace(key, Kept::Entry { &type, &object, std::move(record) });
}
