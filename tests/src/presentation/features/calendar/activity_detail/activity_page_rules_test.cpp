/*
 * Checks the rules behind the activity page on plain values, with no widget built: which menu
 * entries and bar button a state offers, how the width and the rows choice decide layout, padding
 * and card columns, where the quick-edit pickers start, and how the countdown is worded. Small
 * builders make a ScheduledActivity with the few fields a rule needs, and tables of cases feed it
 * to the rule and compare the answer. The current day and time are passed in, so the results do
 * not hang on the machine's clock.
 */
#include "presentation/features/calendar/activity_detail/activity_countdown.h"
#include "presentation/features/calendar/activity_detail/activity_page_rules.h"
#include "presentation/features/calendar/activity_detail/activity_quick_edit.h"

#include "data/models/calendar/scheduled_activity.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace activitypagerulestest {

using Status = ScheduledActivityStatus;

// One row of the state table. The three flags decide which timestamps the activity carries, since
// the bar depends on those as well as on the status: Scheduled gives None without times, but
// Complete with a check-in and a check-out.
struct StateCase {
    const char *name;
    Status status;
    bool travelling;
    bool checkedIn;
    bool checkedOut;
    QStringList menu;
    ActivityBarAction bar;
};

// A flag left false keeps its timestamp empty, as for a step not taken yet. One instant serves for
// the three stamps, so no case can rest on their order in time.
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
    // The menu is asked without naming permissions, which yields the editing and deleting entries
    // too.
    EXPECT_EQ(activityMenuValues(activity), GetParam().menu);
    EXPECT_EQ(activityBarAction(activity), GetParam().bar);
}

// Order counts in these lists, as QStringList compares entry by entry. A completed or cancelled
// activity has lost edit, complete, reschedule and cancel.
const QStringList kClosedMenu { u"link_project"_s, u"delete"_s };
const QStringList kOpenMenu { u"edit"_s, u"complete"_s, u"reschedule"_s, u"-"_s, u"cancel"_s,
    u"link_project"_s, u"delete"_s };
// Travel begun on a job not yet in progress is already something to undo, so undo_start joins
// complete here.
const QStringList kStartedMenu { u"edit"_s, u"complete"_s, u"undo_start"_s, u"reschedule"_s, u"-"_s,
    u"cancel"_s, u"link_project"_s, u"delete"_s };
// In progress, complete is missing from the menu and the bar's button carries it instead.
const QStringList kRunningMenu { u"edit"_s, u"undo_start"_s, u"reschedule"_s, u"-"_s, u"cancel"_s,
    u"link_project"_s, u"delete"_s };

// The name becomes the suffix of the test's name, so it must be unique and made of letters and
// digits. Note the contrasts: Scheduled without a check-in offers None, while NotStarted offers
// Start without one and loses it once travel has begun.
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
        // Completed after its check-out, then reopened: the record is scheduled again with its
        // times kept, and it is completed again.
        StateCase { "reopenedAfterItsWork", Status::Scheduled, false, true, true, kOpenMenu,
            ActivityBarAction::Complete },
        StateCase { "notStarted", Status::NotStarted, false, false, false, kOpenMenu,
            ActivityBarAction::Start },
        StateCase { "autoSchedule", Status::AutoSchedule, false, false, false, kOpenMenu,
            ActivityBarAction::Start },
        StateCase { "unassigned", Status::Unassigned, false, false, false, kOpenMenu,
            ActivityBarAction::Start }),
    [](const auto &info) { return std::string(info.param.name); });

// An installer, who may neither edit nor delete jobs, is offered only what his own work on the
// job takes: completing it and undoing its start.
TEST(ActivityMenu, OffersChangingAndDeletingTheJobOnlyToWhoMay)
{
    ScheduledActivity activity;
    activity.id = u"7"_s;
    activity.status = Status::Scheduled;
    // Empty braces stand for the default permissions, which must hide nothing.
    EXPECT_EQ(activityMenuValues(activity, {}), kOpenMenu);
    // Without the edit right the "-" entry goes as well, since a menu of one entry has nothing to
    // divide.
    EXPECT_EQ(activityMenuValues(activity, { .mayEdit = false, .mayDelete = false }),
        QStringList({ u"complete"_s }));
    // Without the delete right just the last entry goes; "-" stays because cancel still follows
    // it.
    EXPECT_EQ(activityMenuValues(activity, { .mayEdit = true, .mayDelete = false }),
        QStringList(
            { u"edit"_s, u"complete"_s, u"reschedule"_s, u"-"_s, u"cancel"_s, u"link_project"_s }));
    activity.status = Status::InProgress;
    EXPECT_EQ(activityMenuValues(activity, { .mayEdit = false, .mayDelete = false }),
        QStringList({ u"undo_start"_s }));
    // A completed activity has no work entries left, and link_project goes with the edit right, so
    // delete stands alone.
    activity.status = Status::Completed;
    EXPECT_EQ(activityMenuValues(activity, { .mayEdit = false, .mayDelete = true }),
        QStringList({ u"delete"_s }));
}

// The narrow list keeps its own 16 px around the cards; the wide layouts, rows or columns, sit
// inside the screen's padding for the width.
TEST(ActivityPageLayout, FollowsTheWidthAndTheRowsChoice)
{
    struct Case {
        int width;
        bool rows;
        ActivityLayout layout;
        int sides; // left and right; 16 above and below in every layout
    };
    // The widths sit on both sides of each limit: 899 is still narrow and 900 is not, 1199 is
    // padded by 32 and 1200 by 48. The rows choice has no effect at 899; at 1200 it replaces the
    // columns but keeps their padding.
    for (const Case c : { Case { 599, false, ActivityLayout::Narrow, 16 },
             Case { 899, false, ActivityLayout::Narrow, 16 },
             Case { 899, true, ActivityLayout::Narrow, 16 },
             Case { 900, false, ActivityLayout::TwoColumns, 32 },
             Case { 900, true, ActivityLayout::Rows, 32 },
             Case { 1199, false, ActivityLayout::TwoColumns, 32 },
             Case { 1199, true, ActivityLayout::Rows, 32 },
             Case { 1200, false, ActivityLayout::ThreeColumns, 48 },
             Case { 1200, true, ActivityLayout::Rows, 48 } }) {
        EXPECT_EQ(activityLayoutFor(c.width, c.rows), c.layout) << c.width << " " << c.rows;
        EXPECT_EQ(activityPagePadding(c.layout, c.width), QMargins(c.sides, 16, c.sides, 16))
            << c.width << " " << c.rows;
    }
}

TEST(ActivityPageLayout, PlacesEachCardInItsColumn)
{
    using Card = ActivityCard;
    // This order differs from that of the expected layouts, so a result that merely kept the input
    // order would fail.
    const QList<Card> present { Card::Files, Card::History, Card::Participants, Card::Areas,
        Card::Address, Card::Contacts, Card::Notes, Card::Schedule, Card::Header };
    using Columns = QList<QList<Card>>;
    EXPECT_EQ(activityCardColumns(ActivityLayout::Narrow, present),
        (Columns { { Card::Header, Card::Contacts, Card::Notes, Card::Schedule, Card::Participants,
            Card::Address, Card::Areas, Card::History, Card::Files } }));
    // Rows leaves out Address and Contacts although both are present.
    EXPECT_EQ(activityCardColumns(ActivityLayout::Rows, present),
        (Columns { { Card::Header, Card::Notes, Card::Schedule, Card::Areas, Card::Participants,
            Card::History, Card::Files } }));
    // Address and Files appear in neither of the column layouts, although both are present.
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
    // Hour and minute fall back separately: "x:15" has no readable hour, so it takes 8 and keeps
    // the 15. A text without a minute part, such as "10", gives 08:00, and so does "25:99", where
    // both parts are out of range.
    for (const Case &c :
        { Case { std::nullopt, QTime(8, 0) }, Case { u"14:30:00"_s, QTime(14, 30) },
            Case { u"9:05"_s, QTime(9, 5) }, Case { u"x:15"_s, QTime(8, 15) },
            Case { u"10"_s, QTime(8, 0) }, Case { u"25:99"_s, QTime(8, 0) } })
        EXPECT_EQ(quickPickStartTime(c.stored), c.start)
            << c.stored.value_or(u"none"_s).toStdString();

    const QDate today(2026, 3, 2);
    // The first day is the earlier of the activity's day and today, so an overdue activity's own
    // day can still be picked. The last is 730 days after today, which lands on 1 March because
    // 2028 has a leap day.
    EXPECT_EQ(quickPickDateRange(QDate(2026, 2, 1), today),
        std::pair(QDate(2026, 2, 1), QDate(2028, 3, 1)));
    EXPECT_EQ(quickPickDateRange(QDate(2026, 4, 1), today), std::pair(today, QDate(2028, 3, 1)));
}

} // namespace activitypagerulestest

namespace activitycountdowntest {

// The day and the optional time stay two separate fields, which the countdown has to join itself.
ScheduledActivity dated(const QString &day, std::optional<QString> time)
{
    ScheduledActivity activity;
    activity.scheduledDate = DateTime::parse(day);
    activity.scheduledTime = std::move(time);
    return activity;
}

TEST(ActivityCountdown, WordsTheTimeToTheStartOrTheDelay)
{
    const AppLocalizations l10n(u"en"_s);
    const QDate today(2026, 3, 2);
    const QString day = u"2026-03-02"_s;
    struct Case {
        QString day;
        std::optional<QString> time;
        QTime now;
        const char *text;
    };
    // A missing or unreadable time counts as 23:59, so at 23:00 both no time and "9" give 59 min.
    // Parts that are zero are dropped: 12:00 to 14:00 reads "2h", 11:50 to 14:00 reads "2h 10min".
    // An untimed day also drops its hours once days are shown: noon on the 2nd to the end of the
    // 5th reads "3 days". Thirty seconds past the start is still "now".
    const Case cases[] = {
        { day, u"14:00"_s, QTime(13, 15), "Starts in 45 min" },
        { day, u"14:00"_s, QTime(12, 0), "Starts in 2h" },
        { day, u"14:00"_s, QTime(11, 50), "Starts in 2h 10min" },
        { day, u"14:00:00"_s, QTime(14, 0, 30), "Starting now" },
        { day, u"14:00"_s, QTime(14, 5), "Overdue by 5 min" },
        { u"2026-03-05"_s, u"14:00"_s, QTime(12, 0), "Starts in 3d 2h" },
        { u"2026-03-05"_s, u"12:00"_s, QTime(12, 0), "Starts in 3 days" },
        { u"2026-03-05"_s, std::nullopt, QTime(12, 0), "Starts in 3 days" },
        { day, std::nullopt, QTime(23, 0), "Starts in 59 min" },
        { day, u"9"_s, QTime(23, 0), "Starts in 59 min" },
        { u"2026-03-03"_s, u"09:00"_s, QTime(8, 0), "Starts in 1d 1h" },
        { u"2026-03-03"_s, std::nullopt, QTime(23, 0), "Starts in 1 day" },
    };
    for (const Case &c : cases) {
        const ActivityCountdown countdown
            = activityCountdown(l10n, dated(c.day, c.time), QDateTime(today, c.now));
        EXPECT_EQ(countdown.text, QString::fromUtf8(c.text))
            << c.day.toStdString() << " " << c.time.value_or(u"-"_s).toStdString() << " at "
            << c.now.toString().toStdString();
    }
}

} // namespace activitycountdowntest
