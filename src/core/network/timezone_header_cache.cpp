#include "core/network/timezone_header_cache.h"

namespace {

std::optional<QString> &storedTimezone()
{
    static std::optional<QString> identifier;
    return identifier;
}

} // namespace

void TimezoneHeaderCache::setTimezone(const QString &identifier)
{
    storedTimezone() = identifier.isEmpty() ? std::nullopt : std::optional<QString>(identifier);
}

std::optional<QString> TimezoneHeaderCache::timezone()
{
    return storedTimezone();
}

void TimezoneHeaderCache::reset()
{
    storedTimezone().reset();
}
