/*
 * Shows a bell on a container whose unread count is overridden and checks the number it reports: 3
 * for three unread, 0 for none and 0 while the count is still loading.
 */
#include "presentation/common/shell/notification_bell.h"

#include "presentation/common/notifications/notifications_provider.h"

#include "state/container.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace notificationbelltest {

struct BellCase {
    const char *name;
    state::AsyncValue<int> unread;
    int shown;
};

class BellBadge : public testing::TestWithParam<BellCase> { };

TEST_P(BellBadge, ShowsTheUnreadCountOnlyAboveZero)
{
    state::Container container;
    container.overrideWithValue(unreadNotificationsCountProvider, GetParam().unread);
    NotificationBell bell(container);
    bell.show();
    // Lets events posted by building and showing the bell run before its count is read.
    QApplication::processEvents();
    EXPECT_EQ(bell.shownCount(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Counts, BellBadge,
    testing::Values(BellCase { "unread", state::AsyncValue<int>::data(3), 3 },
        BellCase { "noneUnread", state::AsyncValue<int>::data(0), 0 },
        BellCase { "loading", state::AsyncValue<int>::loading(), 0 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace notificationbelltest
