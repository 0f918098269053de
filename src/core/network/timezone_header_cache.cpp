/*
 * An empty identifier is stored as absent, so readers test one case.
 */
#include "core/network/timezone_header_cache.h"

void TimezoneHeaderCache::setTimezone(const QString &identifier)
{
    _identifier = identifier.isEmpty() ? std::nullopt : std::optional<QString>(identifier);
}
