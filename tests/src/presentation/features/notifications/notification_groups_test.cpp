/*
 * Checks how notifications are sorted into date sections and how those sections are titled. Each
 * case builds notifications from local times, passes them to groupByDate together with an explicit
 * current time, and looks at the sections that come back. Because the current time is an argument,
 * the results don't depend on the day the tests run. Section titles are checked separately,
 * through sectionTitle and a localization object for each language.
 */
#include "presentation/features/notifications/screens/notification_groups.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace notificationgroupstest {

// Wednesday 17 December 2026, 15:00 local time.
const QDateTime kNow(QDate(2026, 12, 17), QTime(15, 0));

// Only the id and creation time are set; other fields keep their defaults. Qt gives milliseconds,
// so the value is multiplied by 1000 to reach microseconds.
AppNotification createdAt(const QString &id, const QDateTime &local)
{
    return { .id = id,
        .createdAt = DateTime::fromMicrosecondsSinceEpoch(local.toMSecsSinceEpoch() * 1000, true) };
}

struct BoundaryCase {
    const char *name;
    QDateTime now;
    QDateTime created;
    NotificationSection section;
};

class DayBoundary : public testing::TestWithParam<BoundaryCase> { };

// A notification belongs to the first section whose start it lies strictly after.
TEST_P(DayBoundary, PutsTheNotificationInItsSection)
{
    const auto groups = groupByDate({ createdAt(u"1"_s, GetParam().created) }, GetParam().now);
    // An assertion rather than an expectation: it ends the test before at(0) could read from an
    // empty list.
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups.at(0).section, GetParam().section);
}

// On a Monday, yesterday starts on the 13th, before the week itself starts on the 14th. Sunday at
// 20:00 is therefore yesterday, while Saturday falls straight through to older.
const QDateTime kMonday(QDate(2026, 12, 14), QTime(9, 0));

// Midnight itself counts to the section before: 00:00 on the 17th is not after today's start but
// is after 00:00 on the 16th, so it is yesterday. One second later it is today. The names become
// part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Boundaries, DayBoundary,
    testing::Values(
        BoundaryCase { "justAfterMidnight", kNow, QDateTime(QDate(2026, 12, 17), QTime(0, 0, 1)),
            NotificationSection::today },
        BoundaryCase { "exactlyMidnightIsYesterday", kNow,
            QDateTime(QDate(2026, 12, 17), QTime(0, 0)), NotificationSection::yesterday },
        BoundaryCase { "yesterdayMorning", kNow, QDateTime(QDate(2026, 12, 16), QTime(8, 0)),
            NotificationSection::yesterday },
        BoundaryCase { "yesterdaysMidnightIsThisWeek", kNow,
            QDateTime(QDate(2026, 12, 16), QTime(0, 0)), NotificationSection::thisWeek },
        BoundaryCase { "mondayNoon", kNow, QDateTime(QDate(2026, 12, 14), QTime(12, 0)),
            NotificationSection::thisWeek },
        BoundaryCase { "mondaysMidnightIsOlder", kNow, QDateTime(QDate(2026, 12, 14), QTime(0, 0)),
            NotificationSection::older },
        BoundaryCase { "onMondayJustBeforeYesterdayIsOlder", kMonday,
            QDateTime(QDate(2026, 12, 13), QTime(0, 0)).addSecs(-1), NotificationSection::older },
        BoundaryCase { "onMondaySaturdayIsOlder", kMonday,
            QDateTime(QDate(2026, 12, 12), QTime(20, 0)), NotificationSection::older },
        BoundaryCase { "onMondaySundayEveningIsYesterday", kMonday,
            QDateTime(QDate(2026, 12, 13), QTime(20, 0)), NotificationSection::yesterday }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NotificationGroups, FollowTheOrderOfTheirFirstNotification)
{
    const auto groups
        = groupByDate({ createdAt(u"a"_s, kNow.addDays(-30)), createdAt(u"b"_s, kNow.addSecs(-60)),
                          createdAt(u"c"_s, kNow.addDays(-40)) },
            kNow);
    // The inputs fall into older, today, older. The third joins the group the first one opened, so
    // there are two groups, and older leads because its first notification came first.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups.at(0).section, NotificationSection::older);
    EXPECT_EQ(groups.at(0).notifications.size(), 2);
    EXPECT_EQ(groups.at(0).notifications.at(1).id, u"c"_s);
    EXPECT_EQ(groups.at(1).section, NotificationSection::today);
}

// The creation day decides, whatever day the event speaks of.
TEST(NotificationGroups, IgnoreTheEventTime)
{
    AppNotification notification = createdAt(u"1"_s, kNow.addSecs(-60));
    notification.eventAt
        = DateTime::fromMicrosecondsSinceEpoch(kNow.addDays(-20).toMSecsSinceEpoch() * 1000, true);
    // Twenty days back would land in older if the event time counted.
    EXPECT_EQ(groupByDate({ notification }, kNow).at(0).section, NotificationSection::today);
}

TEST(NotificationGroups, TitlesFollowTheLanguage)
{
    EXPECT_EQ(sectionTitle(NotificationSection::older, AppLocalizations(u"pt"_s, u"BR"_s)),
        u"Mais Antigas"_s);
    EXPECT_EQ(
        sectionTitle(NotificationSection::thisWeek, AppLocalizations(u"es"_s)), u"Esta Semana"_s);
    EXPECT_EQ(
        sectionTitle(NotificationSection::yesterday, AppLocalizations(u"en"_s)), u"Yesterday"_s);
}

} // namespace notificationgroupstest
