/*
 * Runs each badge operation as a coroutine that finishes without suspending, whatever the count.
 */
#include "core/services/badge_service.h"

QCoro::Task<> BadgeService::initialize()
{
    _supported = false;
    co_return;
}

QCoro::Task<> BadgeService::updateBadge(int count)
{
    Q_UNUSED(count);
    co_return;
}

QCoro::Task<> BadgeService::removeBadge()
{
    co_return;
}
