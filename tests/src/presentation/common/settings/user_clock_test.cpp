#include "presentation/common/settings/user_clock.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "presentation/common/company/company_timezone_provider.h"

#include "state/container.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The user's today and now in Chicago, whatever this machine's zone, around the two days
// its clocks change in 2026 (8 March forward at 02:00, 1 November back at 02:00).
TEST(UserClock, TodayAndNowAreTheUsersAcrossTheClockChanges)
{
    testsupport::awaitTask(TimezoneService::initialize());
    const struct {
        const char *instant;
        QDate today;
        QTime now;
    } cases[] = {
        { "2026-03-08T05:30:00Z", QDate(2026, 3, 7), QTime(23, 30) }, // still Saturday there
        { "2026-03-08T07:59:00Z", QDate(2026, 3, 8), QTime(1, 59) },
        { "2026-03-08T08:00:00Z", QDate(2026, 3, 8), QTime(3, 0) }, // the hour skipped
        { "2026-11-01T04:59:00Z", QDate(2026, 10, 31), QTime(23, 59) },
        { "2026-11-01T06:30:00Z", QDate(2026, 11, 1), QTime(1, 30) },
        { "2026-11-01T07:30:00Z", QDate(2026, 11, 1), QTime(1, 30) }, // the hour repeated
        { "2026-11-02T05:59:00Z", QDate(2026, 11, 1), QTime(23, 59) },
        { "2026-11-02T06:00:00Z", QDate(2026, 11, 2), QTime(0, 0) }, // midnight moves today
        { "2026-12-15T00:30:00Z", QDate(2026, 12, 14), QTime(18, 30) }, // UTC is on the 15th
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.instant);
        state::Container container;
        container.overrideWithValue(appClockProvider,
            std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
                QDateTime::fromString(QString::fromLatin1(c.instant), Qt::ISODate))));
        container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
        EXPECT_EQ(userToday(container), c.today);
        EXPECT_EQ(userNow(container).time(), c.now);
    }
}

} // namespace
