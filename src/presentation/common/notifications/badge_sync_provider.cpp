/*
 * Adds up two watched counts and hands the sum to the badge service. A change in either count runs
 * syncBadge again, which starts the update without waiting and returns the total.
 */
#include "presentation/common/notifications/badge_sync_provider.h"

#include "core/errors/failure_log.h"
#include "core/services/badge_service.h"
#include "core/services/badge_service_provider.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/notifications/notifications_provider.h"

using namespace Qt::StringLiterals;

namespace {

// Takes the service by value to keep it alive until the update ends. Failures are logged here,
// since no caller awaits the task.
QCoro::Task<> updateBadge(std::shared_ptr<BadgeService> badge, int total)
{
    try {
        co_await badge->updateBadge(total);
    } catch (...) {
        logIgnoredFailure(u"badgeSyncProvider"_s, std::current_exception());
    }
}

} // namespace

int badgeTotal(const state::AsyncValue<qint64> &chats, const state::AsyncValue<int> &notifications)
{
    const qint64 chatCount = chats.hasValue() ? chats.value() : 0;
    const int notificationCount = notifications.hasValue() ? notifications.value() : 0;
    return int(chatCount) + notificationCount;
}

int syncBadge(state::Ref &ref)
{
    const int total
        = badgeTotal(ref.watch(unreadCountProvider), ref.watch(unreadNotificationsCountProvider));
    updateBadge(ref.read(badgeServiceProvider), total);
    return total;
}
