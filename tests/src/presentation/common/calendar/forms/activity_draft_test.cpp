/*
 * Exercises the plain functions behind the activity form, without building the form itself. A
 * draft starts with just a day, is changed by a test, and is turned into a request body or passed
 * to the functions that add, remove and move its linked activities. Tab numbers tie several of
 * them together: 0 is the main activity and a linked activity at list index i has tab i + 1. The
 * remaining tests cover the duration text with its unit and the choice of areas and phase, where
 * functions return a new value for the caller to keep.
 */
#include "presentation/common/calendar/forms/activity_draft.h"
#include "presentation/common/calendar/forms/area_phase_selection.h"
#include "presentation/common/calendar/forms/duration_text.h"

#include "support/case_call.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace activitydrafttest {

// A Monday; the linked days in the payload cases are counted from it, so 7 days later reads
// 2026-03-09.
const QDate kDay(2026, 3, 2);

// Sets nothing but the day, so whatever else a payload holds comes from the draft's defaults, such
// as the type "template".
ActivityDraft plainDraft()
{
    ActivityDraft draft;
    draft.date = kDay;
    return draft;
}

struct PayloadCase {
    const char *name;
    // Applied to a fresh plain draft, so a row lists only its differences and cannot affect
    // another row.
    testsupport::CaseCall<void(ActivityDraft &)> change;
    bool force;
    const char *expected;
};

class ActivityPayload : public testing::TestWithParam<PayloadCase> { };

TEST_P(ActivityPayload, SendsOnlyWhatIsSet)
{
    ActivityDraft draft = plainDraft();
    GetParam().change(draft);
    // Comparing dumped text makes the order of keys part of the check, because ordered_json writes
    // them as inserted. Parsing the expected text first removes its line breaks and indentation
    // from the comparison.
    EXPECT_EQ(activityDraftPayload(draft, GetParam().force).dump(),
        Json::parse(GetParam().expected).dump());
}

LinkedActivityDraft linkedOn(QDate day)
{
    LinkedActivityDraft linked;
    linked.type = u"repair"_s;
    linked.date = day;
    return linked;
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivityPayload,
    testing::Values(
        PayloadCase { "Default", [](ActivityDraft &) {}, false,
            R"({"type":"template","scheduled_date":"2026-03-02","status":"scheduled"})" },
        PayloadCase { "ScheduleLaterDropsDayTimeAndLinked",
            [](ActivityDraft &d) {
                // The draft still carries a day, a time and a linked activity, yet none of them is
                // sent, and the status turns from "scheduled" to "not_started".
                d.scheduleLater = true;
                d.time = QTime(9, 5);
                d.linked.append(linkedOn(kDay.addDays(7)));
            },
            false, R"({"type":"template","status":"not_started"})" },
        PayloadCase { "ProjectWinsOverClient",
            [](ActivityDraft &d) {
                d.projectId = u"7"_s;
                d.clientId = u"3"_s;
            },
            false,
            R"({"project_id":"7","type":"template","scheduled_date":"2026-03-02","status":"scheduled"})" },
        PayloadCase { "ClientWithoutProject", [](ActivityDraft &d) { d.clientId = u"3"_s; }, false,
            R"({"client_id":"3","type":"template","scheduled_date":"2026-03-02","status":"scheduled"})" },
        PayloadCase { "EverythingInOrder",
            [](ActivityDraft &d) {
                d.time = QTime(9, 5);
                d.durationMinutes = 90;
                // The address is trimmed but the main notes below keep their outer spaces. A
                // linked activity's notes, by contrast, are trimmed.
                d.address = u"  1 Main St  "_s;
                d.notes = u" as typed "_s;
                // False must be sent explicitly; the default payload has no sync_to_google key at
                // all.
                d.syncToGoogle = false;
                d.participantIds = { 7, 8 };
                d.areaIds = { u"a1"_s };
                d.phaseId = u"p1"_s;
                d.assignedTo = 7;
            },
            true,
            R"({"type":"template","scheduled_date":"2026-03-02","scheduled_time":"09:05",
                "duration_minutes":90,"address":"1 Main St","notes":" as typed ",
                "status":"scheduled","sync_to_google":false,"participant_ids":[7,8],
                "area_ids":["a1"],"phase_id":"p1","assigned_to":7,"force_schedule":true})" },
        PayloadCase { "BlankAddressIsNotSent", [](ActivityDraft &d) { d.address = u"   "_s; },
            false, R"({"type":"template","scheduled_date":"2026-03-02","status":"scheduled"})" },
        PayloadCase { "LinkedEntries",
            [](ActivityDraft &d) {
                // The three entries show the smallest form (type and day), a full one, and one
                // whose blank notes are dropped. Linked entries carry no status of their own.
                d.linked.append(linkedOn(kDay.addDays(7)));
                LinkedActivityDraft full = linkedOn(kDay.addDays(14));
                full.time = QTime(14, 0);
                full.durationMinutes = 60;
                full.participantIds = { 9 };
                full.notes = u"  Bring keys "_s;
                full.syncToGoogle = false;
                d.linked.append(full);
                LinkedActivityDraft blank = linkedOn(kDay.addDays(21));
                blank.notes = u"   "_s;
                d.linked.append(blank);
            },
            false,
            R"({"type":"template","scheduled_date":"2026-03-02","status":"scheduled",
                "linked_activities":[{"type":"repair","scheduled_date":"2026-03-09"},
                {"type":"repair","scheduled_date":"2026-03-16","scheduled_time":"14:00",
                 "duration_minutes":60,"participant_ids":[9],"notes":"Bring keys",
                 "sync_to_google":false},
                {"type":"repair","scheduled_date":"2026-03-23"}]})" }),
    [](const auto &info) { return std::string(info.param.name); });

struct TabCase {
    const char *name;
    QStringList keys;
    int linkedCount;
    int tab;
};

class FieldErrorsTab : public testing::TestWithParam<TabCase> { };

TEST_P(FieldErrorsTab, ShowsTheFirstLinkedActivityNamed)
{
    // The key "linked_activities.1.scheduled_date" with two linked activities gives tab 2. Keys
    // are tried in order, and one that is malformed or whose index is past the count is passed
    // over: index 5 of 2 is skipped, then index 0 gives tab 1. With no usable key the main tab, 0,
    // is shown.
    EXPECT_EQ(fieldErrorsTab(GetParam().keys, GetParam().linkedCount), GetParam().tab);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldErrorsTab,
    testing::Values(TabCase { "MainField", { u"scheduled_date"_s }, 2, 0 },
        TabCase { "SecondLinked", { u"scheduled_date"_s, u"linked_activities.1.scheduled_date"_s },
            2, 2 },
        TabCase { "LinkedGoneMeanwhile",
            { u"scheduled_date"_s, u"linked_activities.1.scheduled_date"_s }, 1, 0 },
        TabCase { "FirstQualifyingKeyWins",
            { u"linked_activities.5.type"_s, u"linked_activities.0.type"_s }, 2, 1 },
        TabCase { "NoDigits", { u"linked_activities.x.type"_s }, 2, 0 },
        TabCase { "NoFieldPart", { u"linked_activities.0"_s }, 2, 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LinkedActivityDrafts, NewOnesTakeTheNextFreeTypeAWeekAfterTheLatestDay)
{
    ActivityDraft draft = plainDraft();
    draft.date = QDate(2026, 3, 5);
    QStringList types;
    QList<QDate> days;
    for (int i = 0; i < 5; ++i) {
        // The return value is the new activity's tab, one more than its index in the list.
        EXPECT_EQ(addLinkedActivity(draft, {}), i + 1);
        types.append(draft.linked.last().type);
    }
    // The main activity holds "template", so the choice starts at "install". By the fifth addition
    // the four others are taken as well, and it starts again at "install".
    EXPECT_EQ(types,
        (QStringList { u"install"_s, u"repair"_s, u"inspection"_s, u"delivery"_s, u"install"_s }));
    // Weekly steps from the main day: March 5, then 12, then 19.
    EXPECT_EQ(draft.linked.at(1).date, QDate(2026, 3, 19));
    // Moving the second one to March 26 makes it the latest day, so the next lands on April 2. The
    // list is cut to two first, as the later entries would otherwise hold the latest day.
    draft.linked[1].date = QDate(2026, 3, 26);
    draft.linked.resize(2);
    addLinkedActivity(draft, {});
    EXPECT_EQ(draft.linked.last().date, QDate(2026, 4, 2));

    ActivityDraft company = plainDraft();
    company.typeKey = u"install"_s;
    for (int i = 0; i < 3; ++i)
        addLinkedActivity(company, { u"a"_s, u"b"_s });
    // Type keys passed by the caller are used before the built-in ones. Once "a" and "b" are
    // taken, the third gets "template", which is free here because the main activity is "install".
    EXPECT_EQ(company.linked.at(0).type, u"a"_s);
    EXPECT_EQ(company.linked.at(1).type, u"b"_s);
    EXPECT_EQ(company.linked.at(2).type, u"template"_s);
}

TEST(LinkedActivityDrafts, RemovingShowsTheTabThatTakesItsPlace)
{
    ActivityDraft draft = plainDraft();
    for (int i = 0; i < 3; ++i)
        addLinkedActivity(draft, {});
    const QString third = draft.linked.at(2).type;
    // The argument is a list index but the result is a tab. Removing index 1 of three moves the
    // third activity there, so tab 2 now shows it. Removing index 1 again leaves nothing behind
    // it, so the view steps back to tab 1, and removing the last one returns to the main tab.
    EXPECT_EQ(removeLinkedActivity(draft, 1), 2);
    EXPECT_EQ(draft.linked.at(1).type, third);
    EXPECT_EQ(removeLinkedActivity(draft, 1), 1);
    EXPECT_EQ(removeLinkedActivity(draft, 0), 0);
    EXPECT_TRUE(draft.linked.isEmpty());
}

TEST(LinkedActivityDrafts, AMainDayMoveKeepsTheSpacingAcrossDaylightSaving)
{
    // Around 2026-03-29 the clocks go forward in Europe and on 2026-10-25 back.
    const QList<std::pair<QDate, QDate>> spans { { QDate(2026, 3, 27), QDate(2026, 3, 30) },
        { QDate(2026, 10, 24), QDate(2026, 10, 26) }, { QDate(2026, 3, 8), QDate(2026, 3, 7) } };
    for (const auto &[main, linked] : spans) {
        ActivityDraft draft = plainDraft();
        draft.date = main;
        draft.linked.append(linkedOn(linked));
        const int gap = offsetDaysFrom(main, linked);
        // The gap counts calendar days, not hours: March 27 to 30 is 3 days although only 71 hours
        // pass where the clocks go forward, and whole 24-hour blocks would give 2. The last span
        // has the linked day before the main one, so its gap is -1 and must stay negative.
        EXPECT_EQ(gap, main.daysTo(linked));
        moveMainDay(draft, main.addDays(3));
        EXPECT_EQ(offsetDaysFrom(draft.date, draft.linked.first().date), gap);
        EXPECT_EQ(draft.linked.first().date, linked.addDays(3));
    }
    EXPECT_EQ(offsetDaysFrom(QDate(2026, 3, 28), QDate(2026, 3, 31)), 3);
}

struct DurationCase {
    const char *text;
    bool inHours;
    std::optional<int> minutes;
};

TEST(DurationText, ReadsMinutesOrHours)
{
    const QList<DurationCase> cases { { "90", false, 90 }, { "", false, std::nullopt },
        { "2", true, 120 }, { "1.25", true, 75 }, { "x", true, std::nullopt },
        { "1.5x", false, std::nullopt } };
    // Hours may have a fraction, so 1.25 gives 75 minutes. Empty text and trailing letters give no
    // value rather than zero or the part that could be read.
    for (const DurationCase &c : cases)
        EXPECT_EQ(durationMinutesOf(QString::fromUtf8(c.text), c.inHours), c.minutes) << c.text;
}

TEST(DurationText, SwitchingTheUnitRewritesTheText)
{
    // The flag names the unit being switched to. Hours are written with at most one decimal here:
    // 100 minutes is 1.67 hours and becomes "1.7", while 120 becomes "2" with no ".0".
    EXPECT_EQ(switchDurationUnit(u"90"_s, true).text, u"1.5"_s);
    EXPECT_EQ(switchDurationUnit(u"100"_s, true).text, u"1.7"_s);
    EXPECT_EQ(switchDurationUnit(u"120"_s, true).text, u"2"_s);
    EXPECT_EQ(switchDurationUnit(u"1.5"_s, false).text, u"90"_s);
    EXPECT_EQ(switchDurationUnit(u"1.5"_s, false).minutes, 90);
    EXPECT_EQ(switchDurationUnit(u""_s, true).minutes, std::nullopt);
    // Not whole minutes: left as typed.
    EXPECT_EQ(switchDurationUnit(u"1.5"_s, true).text, u"1.5"_s);
}

TEST(AreaPhaseSelection, PhasesAddAndTakeTheirKnownAreas)
{
    const QStringList known { u"a1"_s, u"a2"_s, u"a3"_s };
    // The phase lists "zz", which is not among the known areas, so only "a1" is taken.
    AreaPhaseSelection picked = withPhase({}, u"p1"_s, { u"a1"_s, u"zz"_s }, known, true);
    EXPECT_EQ(picked, (AreaPhaseSelection { { u"a1"_s }, u"p1"_s }));
    // A new phase replaces the old one but keeps its areas, and "a1", listed by both, is not added
    // twice.
    picked = withPhase(picked, u"p2"_s, { u"a1"_s, u"a2"_s }, known, true);
    EXPECT_EQ(picked, (AreaPhaseSelection { { u"a1"_s, u"a2"_s }, u"p2"_s }));
    picked = withArea(picked, u"a3"_s, true);
    EXPECT_EQ(picked.phaseId, u"p2"_s);
    // Switching the phase off removes its areas, including "a1", which was picked before this
    // phase. Only "a3", added by hand, stays.
    picked = withPhase(picked, u"p2"_s, { u"a1"_s, u"a2"_s }, known, false);
    EXPECT_EQ(picked, (AreaPhaseSelection { { u"a3"_s }, std::nullopt }));
    // A phase with no known areas can still be chosen; it simply brings none.
    EXPECT_EQ(
        withPhase({}, u"p9"_s, { u"zz"_s }, known, true), (AreaPhaseSelection { {}, u"p9"_s }));
    EXPECT_EQ(withArea(picked, u"a3"_s, false).areaIds, QStringList());
}

} // namespace activitydrafttest
