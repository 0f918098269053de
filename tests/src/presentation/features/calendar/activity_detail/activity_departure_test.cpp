/*
 * Checks the advice on when to leave for an activity, worked out from its start, the minutes of
 * travel and the current moment. All three are passed in, so nothing depends on the machine's
 * date. A table of moments covers the kinds of advice, and a separate test covers clock style,
 * language and an unreadable time.
 */
#include "presentation/features/calendar/activity_detail/activity_departure.h"

#include "core/utils/time/clock_preference.h"
#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// The time stays raw text so that a test can pass a malformed one.
ScheduledActivity nineOClock(const char *time = "09:00")
{
    return ScheduledActivity::fromJson(Json { { "id", "7" }, { "company_id", "1" },
        { "type", "install" }, { "status", "scheduled" }, { "scheduled_date", "2026-03-10" },
        { "scheduled_time", time } });
}

struct DepartureCase {
    const char *name;
    QTime now;
    ActivityDeparture::Kind kind;
    const char *status;
};

class Departure : public testing::TestWithParam<DepartureCase> { };

// 40 minutes of travel to a 09:00 start: leave by 08:20.
TEST_P(Departure, TellsWhenToLeaveAndHowLate)
{
    const DepartureCase &c = GetParam();
    const AppLocalizations l10n { QLocale(QLocale::English) };
    const auto shown
        = activityDeparture(l10n, nineOClock(), 40, QDateTime(QDate(2026, 3, 10), c.now));
    ASSERT_TRUE(shown);
    // The title depends on start and travel alone, so it is the same at each moment of the table.
    EXPECT_EQ(shown->title, u"Leave by 08:20"_s);
    EXPECT_EQ(shown->kind, c.kind);
    EXPECT_EQ(shown->status, QString::fromUtf8(c.status));
}

using Kind = ActivityDeparture::Kind;
// The table pins the limits: 31 minutes ahead is still Ahead, 30 is Soon. At 08:20:30, half a
// minute past the time to leave, the text is "Leave now!" and not a count of minutes.
INSTANTIATE_TEST_SUITE_P(Cases, Departure,
    testing::Values(DepartureCase { "wellAhead", QTime(7, 40), Kind::Ahead, "Leave in 40 min" },
        DepartureCase { "thirtyOneMinutesAhead", QTime(7, 49), Kind::Ahead, "Leave in 31 min" },
        DepartureCase { "thirtyMinutesAhead", QTime(7, 50), Kind::Soon, "Leave in 30 min" },
        DepartureCase { "soon", QTime(7, 55), Kind::Soon, "Leave in 25 min" },
        DepartureCase { "hoursAhead", QTime(5, 10), Kind::Ahead, "Leave in 3h 10min" },
        DepartureCase { "now", QTime(8, 20, 30), Kind::Late, "Leave now!" },
        DepartureCase { "late", QTime(8, 35), Kind::Late, "Should have left 15 min ago" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DepartureText, FollowsTheClockAndLanguageAndNeedsATime)
{
    const QDateTime morning(QDate(2026, 3, 10), QTime(7, 40));
    ClockPreference::setUse12HourClock(true);
    const auto twelve
        = activityDeparture(AppLocalizations(QLocale(QLocale::English)), nineOClock(), 40, morning);
    // The clock style is shared by the whole process. It is put back before the first assertion
    // that could end the test, so later tests keep the 24-hour clock.
    ClockPreference::setUse12HourClock(false);
    ASSERT_TRUE(twelve);
    EXPECT_EQ(twelve->title, u"Leave by 8:20 AM"_s);
    const auto portuguese = activityDeparture(
        AppLocalizations(QLocale(QLocale::Portuguese, QLocale::Brazil)), nineOClock(), 40, morning);
    ASSERT_TRUE(portuguese);
    EXPECT_EQ(portuguese->title, u"Sair às 08:20"_s);
    EXPECT_EQ(portuguese->status, u"Sair em 40 min"_s);
    // "0900" has no colon and is not read as a time, so there is no advice at all.
    EXPECT_FALSE(activityDeparture(
        AppLocalizations(QLocale(QLocale::English)), nineOClock("0900"), 40, morning));
}

} // namespace
