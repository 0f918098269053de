/*
 * Checks that editing the schedule of an activity without a date starts from today in the
 * company's time zone rather than in UTC. The clock and the zone are overridden in the container
 * before quickEditSchedule runs. The sheet it opens is then found in the window, read, and closed
 * with its cancel button so that the pending task can end.
 */
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"

#include "core/providers/shared_state_providers.h"
#include "core/services/timezone_service.h"
#include "core/utils/time/app_clock.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/localization_scope.h"
#include "presentation/common/company/company_timezone_provider.h"
#include "presentation/features/calendar/quick_view/schedule_info_sheet.h"

#include "state/container.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace activityquickeditstest {

// An activity without a day is offered the user's today: late on a Thursday evening in Chicago,
// whatever day this machine's clock reads.
TEST(QuickEditSchedule, AnActivityWithoutADayIsOfferedTheUsersToday)
{
    testsupport::awaitTask(TimezoneService::initialize());
    state::Container container;
    // 04:30 UTC on 6 November is 22:30 on the 5th in Chicago, which is six hours behind by then,
    // so a day taken from UTC would be one too late.
    container.overrideWithValue(appClockProvider,
        std::shared_ptr<const AppClock>(std::make_shared<ManualClock>(
            QDateTime::fromString(u"2026-11-06T04:30:00Z"_s, Qt::ISODate))));
    container.overrideWithValue(companyTimezoneProvider, u"America/Chicago"_s);
    QWidget window;
    window.resize(700, 600);
    new LocalizationScope(&window, QLocale(QLocale::English));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const ScheduledActivity unscheduled
        = ScheduledActivity::fromJson(nlohmann::ordered_json { { "id", "7" }, { "company_id", "1" },
            { "type", "measurement" }, { "status", "scheduled" } });
    // The task is kept and not awaited yet: it waits for an answer to the sheet, and the click
    // that gives one comes only further down.
    auto editing = quickEditSchedule(&window, container, unscheduled);
    ScheduleInfoSheet *sheet = nullptr;
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return (sheet = window.findChild<ScheduleInfoSheet *>()) != nullptr; }));
    EXPECT_EQ(sheet->result().scheduledDate, QDate(2026, 11, 5));
    QAbstractButton *cancel = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        cancel = window.findChild<QAbstractButton *>(u"scheduleInfoCancel"_s);
        return cancel && cancel->isVisible();
    }));
    QTest::mouseClick(cancel, Qt::LeftButton);
    testsupport::awaitTask(std::move(editing));
}

} // namespace activityquickeditstest
