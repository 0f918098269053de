/*
 * Setter and getter go through one function-local static, which holds no position until the first
 * one is set.
 */
#include "core/network/position_header_cache.h"

namespace {

std::optional<HeaderPosition> &lastPosition()
{
    static std::optional<HeaderPosition> position;
    return position;
}

} // namespace

void PositionHeaderCache::setPosition(std::optional<HeaderPosition> position)
{
    lastPosition() = position;
}

std::optional<HeaderPosition> PositionHeaderCache::position()
{
    return lastPosition();
}
