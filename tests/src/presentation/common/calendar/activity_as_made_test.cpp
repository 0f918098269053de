/*
 * Checks how steps still waiting in the field queue are laid over an activity and its checklist,
 * so that the screen shows them before they are sent. Each case starts from a fixed stored state,
 * adds a list of waiting steps and compares the result. No server or event loop is involved:
 * activityAsMade() and checklistAsMade() are called directly with plain values.
 */
#include "presentation/common/calendar/activity_as_made.h"

#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/scheduled_activity.h"
#include "presentation/common/calendar/field_action_queue_manager.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

const char *const kCheckedIn = "2026-03-02T09:00:00Z";

// The starting point of every MadeCase: checked in at 09:00, not paused now, with 30 seconds of
// earlier pauses already counted.
ScheduledActivity onSite()
{
    return ScheduledActivity::fromJson(Json { { "id", "7" }, { "company_id", "1" },
        { "type", "delivery" }, { "status", "in_progress" }, { "scheduled_date", "2026-03-02" },
        { "checked_in_at", kCheckedIn }, { "total_paused_seconds", 30 } });
}

DateTime momentOf(const char *moment)
{
    return DateTime::fromQDateTime(QDateTime::fromString(QString::fromLatin1(moment), Qt::ISODate));
}

// A step made at `moment`; refused when `refusal` is given.
WaitingFieldAction step(const char *name, const char *moment, const char *refusal = "")
{
    const QString reason = QString::fromLatin1(refusal);
    // The name serves as both the id and the step. The action's kind stays at its default here,
    // while tick() sets it.
    return { .id = QString::fromLatin1(name),
        .action = FieldAction { .activityId = u"7"_s, .step = QString::fromLatin1(name) },
        .madeAt = momentOf(moment),
        .standing = reason.isEmpty() ? WaitingFieldAction::Standing::Waiting
                                     : WaitingFieldAction::Standing::Refused,
        .reason = reason };
}

struct MadeCase {
    const char *name;
    QList<WaitingFieldAction> waiting;
    const char *pausedAt; // empty: not paused
    qint64 pausedSeconds;
    const char *checkedOutAt; // empty: still on site
    std::optional<qint64> workedMinutes;
};

class ActivityAsMadeSteps : public testing::TestWithParam<MadeCase> { };

TEST_P(ActivityAsMadeSteps, ShowTheStepsThatWaitAsTheBackendWillStoreThem)
{
    const MadeCase &c = GetParam();
    const ScheduledActivity shown = activityAsMade(onSite(), c.waiting);
    // Reads the first character: an empty string starts with the terminating zero and so stands
    // for no moment.
    EXPECT_EQ(shown.pausedAt, *c.pausedAt ? std::optional(momentOf(c.pausedAt)) : std::nullopt);
    EXPECT_EQ(shown.totalPausedSeconds, c.pausedSeconds);
    EXPECT_EQ(shown.checkedOutAt,
        *c.checkedOutAt ? std::optional(momentOf(c.checkedOutAt)) : std::nullopt);
    EXPECT_EQ(shown.actualDurationMinutes, c.workedMinutes);
}

// An open pause adds nothing yet, so the total stays at 30. A resume after 90 seconds makes it 30
// + 90 = 120. A check-out at 10:10 closes the pause begun at 10:00: 30 + 600 = 630. Of the 4200
// seconds since 09:00 that leaves 3570, or 59.5 minutes, shown as 59 because the part minute is
// dropped. A refused pause leaves the stored state as it was.
INSTANTIATE_TEST_SUITE_P(Cases, ActivityAsMadeSteps,
    testing::Values(MadeCase { "nothingWaits", {}, "", 30, "", std::nullopt },
        MadeCase { "aPauseStopsTheClock", { step("pause", "2026-03-02T10:00:00Z") },
            "2026-03-02T10:00:00Z", 30, "", std::nullopt },
        MadeCase { "aResumeAddsThePause",
            { step("pause", "2026-03-02T10:00:00Z"), step("resume", "2026-03-02T10:01:30Z") }, "",
            120, "", std::nullopt },
        MadeCase { "aCheckOutEndsAPauseAndTheWork",
            { step("pause", "2026-03-02T10:00:00Z"), step("check-out", "2026-03-02T10:10:00Z") },
            "", 630, "2026-03-02T10:10:00Z", 59 },
        MadeCase { "aRefusedStepChangesNothing",
            { step("pause", "2026-03-02T10:00:00Z", "The activity is already paused.") }, "", 30,
            "", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

ActivityChecklistItem checklistItemOf(const char *id, bool completed)
{
    ActivityChecklistItem item;
    item.id = QString::fromLatin1(id);
    item.title = u"Level the base"_s;
    item.isCompleted = completed;
    return item;
}

// Carries no target state, only the item to turn over. Two ticks of one item have the same id and
// moment, and each must still count.
WaitingFieldAction tick(const char *itemId)
{
    return { .id = u"t"_s + QString::fromLatin1(itemId),
        .action = FieldAction { .kind = FieldAction::Kind::ChecklistTick,
            .activityId = u"7"_s,
            .itemId = QString::fromLatin1(itemId) },
        .madeAt = momentOf(kCheckedIn) };
}

TEST(ChecklistAsMade, EachWaitingTickTurnsItsItemOverAndMarksIt)
{
    // Item 1 becomes done (+1), item 2 becomes undone (-1), and item 3 is turned twice (0), so
    // completedChange is 0.
    const ChecklistAsMade made = checklistAsMade(
        { checklistItemOf("1", false), checklistItemOf("2", true), checklistItemOf("3", false) },
        { tick("1"), tick("2"), tick("3"), tick("3") });
    ASSERT_EQ(made.items.size(), 3);
    EXPECT_TRUE(made.items[0].isCompleted);
    EXPECT_FALSE(made.items[1].isCompleted);
    // Ticked and unticked again: as it was, still marked until both have arrived.
    EXPECT_FALSE(made.items[2].isCompleted);
    EXPECT_EQ(made.waiting, (QSet<QString> { u"1"_s, u"2"_s, u"3"_s }));
    EXPECT_EQ(made.completedChange, 0);
    // A lone tick gives 1, which shows that the 0 above is a sum and not a count that never moves.
    EXPECT_EQ(checklistAsMade({ checklistItemOf("1", false) }, { tick("1") }).completedChange, 1);
}

} // namespace
