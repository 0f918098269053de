#include "presentation/features/calendar/activity_detail/activity_page_rules.h"
#include "presentation/features/calendar/activity_detail/activity_quick_edit.h"

#include "data/models/calendar/scheduled_activity.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitypagerulestest {

using Status = ScheduledActivityStatus;

struct StateCase {
    const char *name;
    Status status;
    bool travelling;
    bool checkedIn;
    bool checkedOut;
    QStringList menu;
    ActivityBarAction bar;
};

ScheduledActivity shaped(const StateCase &c)
{
    ScheduledActivity activity;
    activity.id = u"7"_s;
    activity.status = c.status;
    const std::optional<DateTime> at = DateTime::parse(u"2026-03-02T09:00:00Z"_s);
    if (c.travelling)
        activity.travelStartedAt = at;
    if (c.checkedIn)
        activity.checkedInAt = at;
    if (c.checkedOut)
        activity.checkedOutAt = at;
    return activity;
}

class ActivityPageState : public testing::TestWithParam<StateCase> { };

TEST_P(ActivityPageState, OffersTheMenuAndBarOfItsState)
{
    const ScheduledActivity activity = shaped(GetParam());
    EXPECT_EQ(activityMenuValues(activity), GetParam().menu);
    EXPECT_EQ(activityBarAction(activity), GetParam().bar);
}

const QStringList kClosedMenu { u"link_project"_s, u"delete"_s };
const QStringList kOpenMenu { u"edit"_s, u"complete"_s, u"reschedule"_s, u"-"_s, u"cancel"_s,
    u"link_project"_s, u"delete"_s };
const QStringList kStartedMenu { u"edit"_s, u"complete"_s, u"undo_start"_s, u"reschedule"_s, u"-"_s,
    u"cancel"_s, u"link_project"_s, u"delete"_s };
const QStringList kRunningMenu { u"edit"_s, u"undo_start"_s, u"reschedule"_s, u"-"_s, u"cancel"_s,
    u"link_project"_s, u"delete"_s };

INSTANTIATE_TEST_SUITE_P(States, ActivityPageState,
    testing::Values(StateCase { "completed", Status::Completed, false, true, true, kClosedMenu,
                        ActivityBarAction::Reopen },
        StateCase { "cancelled", Status::Cancelled, false, false, false, kClosedMenu,
            ActivityBarAction::Reopen },
        StateCase { "scheduledNotArrived", Status::Scheduled, false, false, false, kOpenMenu,
            ActivityBarAction::None },
        StateCase { "confirmedOnSite", Status::Confirmed, false, true, false, kOpenMenu,
            ActivityBarAction::Start },
        StateCase { "notStartedTravelling", Status::NotStarted, true, false, false, kStartedMenu,
            ActivityBarAction::None },
        StateCase { "inProgress", Status::InProgress, false, true, false, kRunningMenu,
            ActivityBarAction::Complete },
        StateCase { "notStarted", Status::NotStarted, false, false, false, kOpenMenu,
            ActivityBarAction::Start },
        StateCase { "autoSchedule", Status::AutoSchedule, false, false, false, kOpenMenu,
            ActivityBarAction::Start },
        StateCase { "unassigned", Status::Unassigned, false, false, false, kOpenMenu,
            ActivityBarAction::Start }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ActivityPageLayout, FollowsTheWidthAndTheRowsChoice)
{
    struct Case {
        int width;
        bool rows;
        ActivityLayout layout;
    };
    for (const Case c :
        { Case { 899, false, ActivityLayout::Narrow }, Case { 899, true, ActivityLayout::Narrow },
            Case { 900, false, ActivityLayout::TwoColumns },
            Case { 900, true, ActivityLayout::Rows },
            Case { 1199, false, ActivityLayout::TwoColumns },
            Case { 1200, false, ActivityLayout::ThreeColumns } })
        EXPECT_EQ(activityLayoutFor(c.width, c.rows), c.layout) << c.width << " " << c.rows;
}

TEST(ActivityPageLayout, PlacesEachCardInItsColumn)
{
    using Card = ActivityCard;
    const QList<Card> present { Card::Files, Card::History, Card::Participants, Card::Areas,
        Card::Address, Card::Contacts, Card::Notes, Card::Schedule, Card::Header };
    using Columns = QList<QList<Card>>;
    EXPECT_EQ(activityCardColumns(ActivityLayout::Narrow, present),
        (Columns { { Card::Header, Card::Contacts, Card::Notes, Card::Schedule, Card::Participants,
            Card::Address, Card::Areas, Card::History, Card::Files } }));
    EXPECT_EQ(activityCardColumns(ActivityLayout::Rows, present),
        (Columns { { Card::Header, Card::Notes, Card::Schedule, Card::Areas, Card::Participants,
            Card::History, Card::Files } }));
    EXPECT_EQ(activityCardColumns(ActivityLayout::TwoColumns, present),
        (Columns {
            { Card::Header, Card::Schedule, Card::Contacts, Card::Participants, Card::Areas },
            { Card::Notes, Card::History } }));
    EXPECT_EQ(activityCardColumns(ActivityLayout::ThreeColumns, present),
        (Columns { { Card::Header, Card::Schedule, Card::Contacts },
            { Card::Notes, Card::Participants, Card::Areas }, { Card::History } }));
}

TEST(ActivityQuickEdit, StartsThePickersWhereTheActivityStands)
{
    struct Case {
        std::optional<QString> stored;
        QTime start;
    };
    for (const Case &c :
        { Case { std::nullopt, QTime(8, 0) }, Case { u"14:30:00"_s, QTime(14, 30) },
            Case { u"9:05"_s, QTime(9, 5) }, Case { u"x:15"_s, QTime(8, 15) },
            Case { u"10"_s, QTime(8, 0) }, Case { u"25:99"_s, QTime(8, 0) } })
        EXPECT_EQ(quickPickStartTime(c.stored), c.start)
            << c.stored.value_or(u"none"_s).toStdString();

    const QDate today(2026, 3, 2);
    EXPECT_EQ(quickPickDateRange(QDate(2026, 2, 1), today),
        std::pair(QDate(2026, 2, 1), QDate(2028, 3, 1)));
    EXPECT_EQ(quickPickDateRange(QDate(2026, 4, 1), today), std::pair(today, QDate(2028, 3, 1)));
}

} // namespace activitypagerulestest
