/*
 * Checks how the reschedule sheet turns a stored activity into a draft, and an edited draft into
 * the JSON a save sends. The path is the same throughout: build an activity, open a draft on it
 * with a mode and a fixed today, apply the edit, then compare the result with the original
 * activity. The two modes differ in what they send: a reschedule may carry people and a reason, a
 * confirmation sends neither. Further tests cover the opening values, whether a draft moves the
 * schedule, and the forced save.
 */
#include "presentation/features/calendar/activity_detail/reschedule_sheet_rules.h"

#include "data/models/calendar/scheduled_activity.h"

#include <gtest/gtest.h>

#include <functional>

namespace reschedulesheetrulestest {

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

// Earlier than the day stored by activityAt, so a draft that wrongly opened on today would show.
const QDate kToday(2026, 3, 2);

// Gives an activity on 5 March for person 4, with the start, length and end chosen by the test.
// Without an end, the draft has to work one out from the start and the length.
ScheduledActivity activityAt(std::optional<QString> time, std::optional<qint64> minutes,
    std::optional<QString> end = std::nullopt)
{
    ScheduledActivity activity;
    activity.id = u"7"_s;
    activity.scheduledDate = DateTime::parse(u"2026-03-05"_s);
    activity.scheduledTime = std::move(time);
    activity.durationMinutes = minutes;
    activity.endTime = std::move(end);
    activity.assignedTo = 4;
    User crew;
    crew.id = u"4"_s;
    // This id is no number, so the draft cannot hold it. Its loss does not count as a change of
    // people: the cases that leave the participants alone expect no participant_ids.
    User stranger;
    stranger.id = u"u-9"_s;
    activity.participants = { crew, stranger };
    return activity;
}

// The edit stands for what the user does in the sheet. The whole JSON is compared, so a key too
// many fails as surely as a missing one.
struct SheetCase {
    const char *name;
    ScheduledActivity activity;
    RescheduleMode mode;
    std::function<void(RescheduleDraft &)> edit;
    Json sent;
};

const auto untouched = [](RescheduleDraft &) {};

class RescheduleSheetChanges : public testing::TestWithParam<SheetCase> { };

// What the user did in the sheet, and exactly what the save sends for it.
TEST_P(RescheduleSheetChanges, SendsTheDayTimesLengthAndOnlyThePeopleThatChanged)
{
    const SheetCase &given = GetParam();
    RescheduleDraft draft = rescheduleDraftOf(given.activity, given.mode, kToday);
    given.edit(draft);
    // The last argument is the forced save, left off here so that no force_schedule key is
    // expected.
    EXPECT_EQ(rescheduleChanges(draft, given.activity, false), given.sent);
}

// The end is the start plus the length: 14:00 and 90 minutes give 15:30, and 23:30 and 60 give
// 00:30 with the day unchanged. A missing length counts as 60. When a confirmation picks the end,
// the length follows from it: 10:00 to 09:00 is 23 hours, 1380 minutes; equal times are a full
// day, 1440; five minutes are raised to 15 while the end stays 10:05. Without a start, no length
// is sent.
INSTANTIATE_TEST_SUITE_P(Modes, RescheduleSheetChanges,
    testing::Values(
        SheetCase { "NewStartCarriesTheLength", activityAt(u"09:00"_s, 90),
            RescheduleMode::Reschedule, [](RescheduleDraft &d) { setDraftStart(d, QTime(14, 0)); },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "14:00" },
                { "end_time", "15:30" }, { "duration_minutes", 90 } } },
        SheetCase { "EndPastMidnight", activityAt(u"23:30"_s, 60), RescheduleMode::Reschedule,
            untouched,
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "23:30" },
                { "end_time", "00:30" }, { "duration_minutes", 60 } } },
        SheetCase { "NoLengthCountsAnHour", activityAt(u"08:15"_s, std::nullopt),
            RescheduleMode::Reschedule, untouched,
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "08:15" },
                { "end_time", "09:15" }, { "duration_minutes", 60 } } },
        SheetCase { "ClearedTimeSendsNoEnd", activityAt(u"09:00"_s, 90), RescheduleMode::Reschedule,
            [](RescheduleDraft &d) { setDraftStart(d, std::nullopt); },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", nullptr } } },
        SheetCase { "PeopleAndReason", activityAt(u"09:00"_s, 60), RescheduleMode::Reschedule,
            [](RescheduleDraft &d) {
                d.date = QDate(2026, 3, 9);
                d.responsible = 11;
                // The draft already holds 4, so the save sends the full list of 4 and 12, not just
                // the addition.
                d.participants.append(12);
                // The blanks around the reason are trimmed before it is sent.
                d.reason = u"  Client travels  "_s;
            },
            Json { { "scheduled_date", "2026-03-09" }, { "scheduled_time", "09:00" },
                { "end_time", "10:00" }, { "duration_minutes", 60 }, { "assigned_to", 11 },
                { "participant_ids", Json::array({ 4, 12 }) },
                { "change_reason", "Client travels" } } },
        SheetCase { "ResponsibleCleared", activityAt(u"09:00"_s, 60), RescheduleMode::Reschedule,
            [](RescheduleDraft &d) { d.responsible.reset(); },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "09:00" },
                { "end_time", "10:00" }, { "duration_minutes", 60 }, { "assigned_to", nullptr } } },
        SheetCase { "ConfirmEndBeforeStart", activityAt(u"10:00"_s, 60),
            RescheduleMode::Confirmation, [](RescheduleDraft &d) { setDraftEnd(d, QTime(9, 0)); },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "10:00" },
                { "end_time", "09:00" }, { "duration_minutes", 1380 } } },
        SheetCase { "ConfirmShortestLength", activityAt(u"10:00"_s, 60),
            RescheduleMode::Confirmation, [](RescheduleDraft &d) { setDraftEnd(d, QTime(10, 5)); },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "10:00" },
                { "end_time", "10:05" }, { "duration_minutes", 15 } } },
        SheetCase { "ConfirmEqualTimesIsADay", activityAt(u"10:00"_s, 60),
            RescheduleMode::Confirmation, [](RescheduleDraft &d) { setDraftEnd(d, QTime(10, 0)); },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "10:00" },
                { "end_time", "10:00" }, { "duration_minutes", 1440 } } },
        SheetCase { "ConfirmClearedEndFollowsTheStart", activityAt(u"10:00"_s, 45),
            RescheduleMode::Confirmation,
            [](RescheduleDraft &d) {
                setDraftEnd(d, QTime(12, 0));
                // Clearing the picked end brings back the stored 45 minutes, not the two hours
                // picked a moment before, so the end returns to 10:45.
                setDraftEnd(d, std::nullopt);
            },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "10:00" },
                { "end_time", "10:45" }, { "duration_minutes", 45 } } },
        SheetCase { "ConfirmClearedStartKeepsAHandPickedEnd", activityAt(u"10:00"_s, 60),
            RescheduleMode::Confirmation,
            [](RescheduleDraft &d) {
                setDraftEnd(d, QTime(12, 0));
                // A picked end survives the loss of the start, whereas an end worked out from the
                // length goes with it, as in ClearedTimeSendsNoEnd.
                setDraftStart(d, std::nullopt);
            },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", nullptr },
                { "end_time", "12:00" } } },
        SheetCase { "ConfirmSendsNoPeopleNorReason", activityAt(u"10:00"_s, 60),
            RescheduleMode::Confirmation,
            [](RescheduleDraft &d) {
                // The draft accepts both edits; it is the confirmation mode that keeps them out of
                // the JSON.
                d.responsible = 11;
                d.reason = u"why"_s;
            },
            Json { { "scheduled_date", "2026-03-05" }, { "scheduled_time", "10:00" },
                { "end_time", "11:00" }, { "duration_minutes", 60 } } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RescheduleSheetDraft, OpensOnTheStoredTimesOrTodayAndDropsIdsThatAreNoNumbers)
{
    // The stored end of 15:10 wins over start plus length, which would be 15:00. The seconds of
    // the stored start are read without trouble.
    const RescheduleDraft stored = rescheduleDraftOf(
        activityAt(u"14:30:00"_s, 30, u"15:10"_s), RescheduleMode::Reschedule, kToday);
    EXPECT_EQ(stored.start, QTime(14, 30));
    EXPECT_EQ(stored.end, QTime(15, 10));
    EXPECT_EQ(stored.participants, QList<int>({ 4 }));
    // With no day stored the draft falls back to today, but missing times stay empty rather than
    // being filled in.
    ScheduledActivity undated = activityAt(std::nullopt, std::nullopt);
    undated.scheduledDate.reset();
    const RescheduleDraft fresh = rescheduleDraftOf(undated, RescheduleMode::Confirmation, kToday);
    EXPECT_EQ(fresh.date, kToday);
    EXPECT_FALSE(fresh.start);
    EXPECT_FALSE(fresh.end);
    // An hour without minutes, a word for the hour and an hour past 23 all read as no time.
    for (const char *text : { "9", "nine:00", "", "25:00" })
        EXPECT_FALSE(sheetTimeOf(QString::fromLatin1(text))) << text;
}

TEST(RescheduleSheetDraft, MovesTheScheduleByTheStoredTextOfDayAndTime)
{
    struct Move {
        const char *name;
        std::optional<QString> stored;
        std::function<void(RescheduleDraft &)> edit;
        bool moves;
    };
    // The comparison is on text. A stored 09:00:00 differs from the draft's 09:00, so even an
    // untouched draft counts as a move. A change of the responsible person alone does not, nor
    // does a missing time on both sides.
    const std::vector<Move> moves {
        { "untouched", u"09:00"_s, untouched, false },
        { "anotherDay", u"09:00"_s, [](RescheduleDraft &d) { d.date = d.date.addDays(1); }, true },
        { "anotherTime", u"09:00"_s, [](RescheduleDraft &d) { setDraftStart(d, QTime(9, 30)); },
            true },
        { "onlyTheResponsible", u"09:00"_s, [](RescheduleDraft &d) { d.responsible = 11; }, false },
        { "storedWithSeconds", u"09:00:00"_s, untouched, true },
        { "neitherHasATime", std::nullopt, untouched, false },
    };
    for (const Move &move : moves) {
        const ScheduledActivity activity = activityAt(move.stored, 60);
        RescheduleDraft draft = rescheduleDraftOf(activity, RescheduleMode::Reschedule, kToday);
        move.edit(draft);
        EXPECT_EQ(draftMovesTheSchedule(draft, activity), move.moves) << move.name;
    }
    // The draft opens on today while the activity has no day, so saving it would give the activity
    // one: that is a move without any edit.
    ScheduledActivity undated = activityAt(u"09:00"_s, 60);
    undated.scheduledDate.reset();
    EXPECT_TRUE(draftMovesTheSchedule(
        rescheduleDraftOf(undated, RescheduleMode::Reschedule, kToday), undated));
}

TEST(RescheduleSheetDraft, AForcedSaveSaysSo)
{
    const ScheduledActivity activity = activityAt(u"09:00"_s, 60);
    const RescheduleDraft draft = rescheduleDraftOf(activity, RescheduleMode::Reschedule, kToday);
    // A missing key would read as false here, so the test fails unless the flag is really written.
    EXPECT_EQ(rescheduleChanges(draft, activity, true).value("force_schedule", false), true);
}

} // namespace reschedulesheetrulestest
