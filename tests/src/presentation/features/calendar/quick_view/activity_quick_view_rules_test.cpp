/*
 * Checks the rules behind the quick view: which state actions are offered and in what order, how
 * the schedule label is put together, and how a phone number becomes a tel link. The functions are
 * called directly, without a window. Only the label test touches shared state, the clock format
 * setting, and it puts the old value back.
 */
#include "presentation/features/calendar/quick_view/activity_quick_edits.h"
#include "presentation/features/calendar/quick_view/quick_view_state_menu.h"

#include "l10n/app_localizations.h"

#include "ui/pickers/clock_format.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickviewrulestest {

using Action = QuickStateAction;
using State = ActivityCurrentState;
using Status = ScheduledActivityStatus;

// The check-in time is simply the scheduled date, as these cases need it to be set and not to have
// a particular value.
ScheduledActivity activityOf(Status status, bool tracksTime, bool checkedIn = false)
{
    ScheduledActivity activity;
    activity.status = status;
    activity.typeTracksTime = tracksTime;
    activity.scheduledDate = DateTime::parse(u"2026-03-05");
    if (checkedIn)
        activity.checkedInAt = activity.scheduledDate;
    return activity;
}

TEST(QuickViewStateMenu, OffersWhatTheStateAllowsInItsOrder)
{
    // The lists are compared in order. Tracking time swaps the first two actions of an unconfirmed
    // activity: Confirm leads when time is kept, Complete when it is not.
    const struct {
        const char *name;
        ScheduledActivity activity;
        State state;
        QList<Action> actions;
    } cases[] = {
        { "unconfirmed, keeps no time", activityOf(Status::Scheduled, false), State::Unconfirmed,
            { Action::Complete, Action::Confirm, Action::Cancel } },
        { "unconfirmed, keeps time", activityOf(Status::Scheduled, true), State::Unconfirmed,
            { Action::Confirm, Action::Complete, Action::Cancel } },
        { "confirmed", activityOf(Status::Confirmed, true), State::Confirmed,
            { Action::Unconfirm, Action::Complete, Action::Cancel } },
        { "working after check-in", activityOf(Status::Confirmed, true, true), State::Working,
            { Action::Complete } },
        { "completed", activityOf(Status::Completed, true), State::Completed, {} },
        { "cancelled", activityOf(Status::Cancelled, true), State::Cancelled, {} },
    };
    for (const auto &c : cases)
        EXPECT_EQ(quickStateActions(c.activity, c.state), c.actions) << c.name;
}

TEST(QuickViewScheduleLabel, JoinsTheDayTheTimesAndTheLength)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // The setting is global to the process. Both labels that hold a clock time are made under the
    // 12-hour format, and the old value returns before the first check.
    const bool twentyFour = ui::alwaysUse24HourFormat();
    ui::setAlwaysUse24HourFormat(false);
    ScheduledActivity timed = activityOf(Status::Scheduled, true);
    timed.scheduledTime = u"09:00"_s;
    timed.durationMinutes = 90;
    ScheduledActivity noLength = timed;
    // Without a length the label shows 60 min but no end time; with 90 minutes, 9:00 gets the end
    // 10:30.
    noLength.durationMinutes.reset();
    ScheduledActivity dayOnly = activityOf(Status::Scheduled, true);
    const QString withLength = quickScheduleLabel(l10n, timed);
    const QString defaultLength = quickScheduleLabel(l10n, noLength);
    ui::setAlwaysUse24HourFormat(twentyFour);
    EXPECT_EQ(withLength, u"Mar 5 · 9:00 AM - 10:30 AM · 90 min"_s);
    EXPECT_EQ(defaultLength, u"Mar 5 · 9:00 AM · 60 min"_s);
    EXPECT_EQ(quickScheduleLabel(l10n, dayOnly), u"Mar 5"_s);
    EXPECT_EQ(quickScheduleLabel(l10n, ScheduledActivity {}), u"Schedule"_s);
}

TEST(QuickViewCallLink, KeepsOnlyTheDigitsAndThePlus)
{
    EXPECT_EQ(quickViewCallLink(u"+1 (555) 010-2030"_s).toString(), u"tel:+15550102030"_s);
    // Letters and signs are dropped but later digits stay, so the 1 of "x=1" ends up at the end of
    // the number.
    EXPECT_EQ(quickViewCallLink(u"555 0101; x=1"_s).toString(), u"tel:55501011"_s);
}

} // namespace quickviewrulestest
