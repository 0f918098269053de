/*
 * Checks the records behind scheduling: templates, one-day overrides for a member, week view
 * preferences and the weekly work schedule. The tests read JSON, then look at derived values, at
 * the JSON written back, or at the kind of failure. How strict the reading is differs by record:
 * templates refuse wrong types, while the preferences drop bad user ids without failing. Where
 * dump() is compared, the order of the keys counts as well as their values. The copy helpers must
 * leave the record they are called on unchanged.
 */
#include "data/models/calendar/schedule_template.h"
#include "data/models/calendar/week_schedule_prefs.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/work_schedule.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class ScheduleTemplateRead : public testing::TestWithParam<ReadCase<ScheduleTemplate>> { };

TEST_P(ScheduleTemplateRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

using TemplateReadCase = ReadCase<ScheduleTemplate>;

// A numeric id is turned into text, but a sort order or participant given as text is refused. Name
// and activity type are required, so leaving one out gives Missing rather than a default.
INSTANTIATE_TEST_SUITE_P(Json, ScheduleTemplateRead,
    testing::Values(TemplateReadCase { "minimal", R"({"id":42,"name":"Kitchen"})", Outcome::Value,
                        [](const ScheduleTemplate &t) {
                            EXPECT_EQ(t.id, u"42"_s);
                            EXPECT_TRUE(t.isActive);
                            // With no items there is no largest offset, and the span is 0.
                            EXPECT_EQ(t.spanDays(), 0);
                        } },
        TemplateReadCase { "itemDefaultsAndSpan",
            R"({"id":"t","name":"K","items":[{"activity_type":"install","offset_days":3},
            {"activity_type":"template"},{"activity_type":"x","offset_days":1.9,
            "participant_ids":[7,9.0]}]})",
            Outcome::Value,
            [](const ScheduleTemplate &t) {
                // The offsets are 3, 0 by default and 1.9, and the span is the largest of them.
                EXPECT_EQ(t.spanDays(), 3);
                EXPECT_TRUE(t.items[1].syncToGoogle);
                EXPECT_FALSE(t.items[1].durationMinutes);
                // The fraction is cut off, so 1.9 days becomes 1.
                EXPECT_EQ(t.items[2].offsetDays, 1);
                // 9.0 is accepted as the id 9.
                EXPECT_EQ(t.items[2].participantIds, (QList<qint64> { 7, 9 }));
            } },
        TemplateReadCase { "nameMissing", R"({"id":"t"})", Outcome::Missing },
        TemplateReadCase {
            "activityTypeMissing", R"({"id":"t","name":"K","items":[{}]})", Outcome::Missing },
        TemplateReadCase { "participantText",
            R"({"id":"t","name":"K","items":[{"activity_type":"x","participant_ids":["7"]}]})",
            Outcome::Type },
        TemplateReadCase { "itemsText", R"({"id":"t","name":"K","items":"x"})", Outcome::Type },
        TemplateReadCase {
            "sortOrderText", R"({"id":"t","name":"K","sort_order":"1"})", Outcome::Type }),
    CaseName());

TEST(ScheduleTemplate, RoundTripsAndPrintsItsItems)
{
    // Null values are part of the text, so the writer has to write unset fields as null instead of
    // leaving them out.
    expectRoundTrip<ScheduleTemplate>(R"({"id":"t","name":"K","description":null,
        "sort_order":2,"is_active":false,"items":[{"id":"i","activity_type":"install",
        "offset_days":1,"start_time":"08:00","duration_minutes":240,"participant_ids":[4,5],
        "notes":null,"sync_to_google":false,"sort_order":0}]})");
    const ScheduleTemplate t { .id = u"t"_s,
        .name = u"K"_s,
        .items = { ScheduleTemplateItem { .id = u"i"_s, .participantIds = { 4 } } } };
    // Unset values print as null, but an empty text prints as nothing, which is why activityType
    // is followed directly by a comma.
    EXPECT_EQ(t.toText(),
        u"ScheduleTemplate(id: t, name: K, description: null, sortOrder: 0, isActive: true, "
        u"items: [ScheduleTemplateItem(id: i, activityType: , offsetDays: 0, startTime: null, "
        u"durationMinutes: null, participantIds: [4], notes: null, syncToGoogle: true, "
        u"sortOrder: 0)])"_s);
    // The two copies hold the same participants in a different order and must not be equal, so
    // participant order is part of an item's value.
    auto reordered = t;
    reordered.items[0].participantIds = { 5, 4 };
    auto original = t;
    original.items[0].participantIds = { 4, 5 };
    EXPECT_NE(original, reordered);
}

struct DayOverrideCase {
    const char *name;
    const char *json;
    const char *written;
};

class DayOverrideWrite : public testing::TestWithParam<DayOverrideCase> { };

// id and team_member_id are read but not written back. The expected text is parsed and dumped
// again, so spacing does not matter while key order still does.
TEST_P(DayOverrideWrite, WritesTheDateAndOnlyTheTimesThatAreSet)
{
    EXPECT_EQ(MemberDayOverride::fromJson(Json::parse(GetParam().json)).toJson().dump(),
        Json::parse(GetParam().written).dump());
}

// A missing enabled counts as true, because an override is normally a working day with other
// hours. A time of day in the date is cut off, and the year is padded to four digits.
INSTANTIATE_TEST_SUITE_P(Json, DayOverrideWrite,
    testing::Values(DayOverrideCase { "dayOff",
                        R"({"id":1,"team_member_id":2,"date":"2024-03-05","enabled":false})",
                        R"({"date":"2024-03-05","enabled":false})" },
        DayOverrideCase { "enabledByDefault", R"({"id":1,"date":"2024-03-05T10:00:00Z",
            "start":"09:00","lunch_end":"13:00"})",
            R"({"date":"2024-03-05","enabled":true,"start":"09:00","lunch_end":"13:00"})" },
        DayOverrideCase { "yearBelowAThousand", R"({"date":"0999-01-02"})",
            R"({"date":"0999-01-02","enabled":true})" }),
    CaseName());

TEST(MemberDayOverride, MatchesItsOwnDayOnlyAndFailsWithoutADate)
{
    const auto override = MemberDayOverride::fromJson(Json::parse(R"({"date":"2024-03-05"})"));
    // The time of day is ignored: 23:59 still matches, and midnight one minute later belongs to
    // the next day.
    EXPECT_TRUE(override.matchesDate(*DateTime::parse(u"2024-03-05T23:59:00"_s)));
    EXPECT_FALSE(override.matchesDate(*DateTime::parse(u"2024-03-06T00:00:00"_s)));
    EXPECT_EQ(outcomeOf([] { MemberDayOverride::fromJson(Json::parse(R"({"id":1})")); }),
        Outcome::Missing);
    // A date that is present but unreadable gives Format, which callers can tell apart from the
    // Missing above.
    EXPECT_EQ(outcomeOf([] { MemberDayOverride::fromJson(Json::parse(R"({"date":"5/3"})")); }),
        Outcome::Format);
    const auto day = MemberDayOverride::fromJson(
        Json::parse(R"({"date":"2024-03-05","enabled":false,"start":"10:00"})"))
                         .toWorkDaySchedule();
    // The conversion leaves out the date and keeps the start time even though the day is disabled.
    EXPECT_EQ(day.toJson().dump(), R"({"enabled":false,"start":"10:00"})");
}

struct PrefsCase {
    const char *name;
    const char *json;
    QList<qint64> hidden;
    bool dayView;
    qsizetype presets;
};

class WeekPrefsRead : public testing::TestWithParam<PrefsCase> { };

TEST_P(WeekPrefsRead, ReadsLeniently)
{
    const auto prefs = WeekSchedulePrefs::fromJson(Json::parse(GetParam().json));
    EXPECT_EQ(prefs.hiddenUserIds, GetParam().hidden);
    EXPECT_EQ(prefs.dayView, GetParam().dayView);
    EXPECT_EQ(prefs.presets.size(), GetParam().presets);
}

// Of the mixed ids just 4 and 16 remain. "4" and 4 are the same id and are kept once, and " 0x10 "
// is trimmed and read as hexadecimal. 0, -2, "x", null and the real number 5.0 are dropped without
// an error. view_mode must be exactly "day", so "Day" leaves the week view on.
INSTANTIATE_TEST_SUITE_P(Json, WeekPrefsRead,
    testing::Values(PrefsCase { "empty", "{}", {}, false, 0 },
        PrefsCase { "idsOfEveryKind", R"({"hidden_user_ids":["4",4,0,"x",-2,5.0,null," 0x10 "]})",
            { 4, 16 }, false, 0 },
        PrefsCase { "idsNotAList", R"({"hidden_user_ids":"4"})", {}, false, 0 },
        PrefsCase { "dayView", R"({"view_mode":"day"})", {}, true, 0 },
        PrefsCase { "capitalDay", R"({"view_mode":"Day"})", {}, false, 0 },
        PrefsCase { "presetsSkipNonObjects", R"({"presets":[1,{"user_ids":[3]}]})", {}, false, 1 }),
    CaseName());

TEST(WeekSchedulePrefs, PresetsMustBeAListAndWriteBack)
{
    // Presets are stricter than the hidden ids: an object instead of a list is an error, although
    // single entries that are not objects are skipped.
    EXPECT_EQ(outcomeOf([] { WeekSchedulePrefs::fromJson(Json::parse(R"({"presets":{}})")); }),
        Outcome::Type);
    const auto prefs
        = WeekSchedulePrefs::fromJson(Json::parse(R"({"presets":[{"user_ids":[3]}]})"));
    // A preset without a name gets an empty one, which is then written as "" and not as null.
    EXPECT_EQ(prefs.presets[0].name, QString());
    EXPECT_EQ(prefs.toJson().dump(),
        R"({"hidden_user_ids":[],"view_mode":"week","presets":[{"name":"","user_ids":[3]}]})");
    EXPECT_EQ(WeekSchedulePrefs {}.toJson().dump(),
        R"({"hidden_user_ids":[],"view_mode":"week","presets":[]})");
}

TEST(WeekSchedulePrefs, CopyKeepsWhatIsNotGivenAndHiddenUsersAreNotVisible)
{
    const WeekSchedulePrefs prefs { .hiddenUserIds = { 3 }, .dayView = true };
    // copyWith passes a copy to the callback for changing, so a callback that does nothing must
    // give an equal record.
    EXPECT_EQ(prefs.copyWith([](WeekSchedulePrefs &) {}), prefs);
    EXPECT_FALSE(prefs.copyWith([](WeekSchedulePrefs &p) { p.dayView = false; }).dayView);
    EXPECT_FALSE(prefs.isVisible(3));
    EXPECT_TRUE(prefs.isVisible(4));
}

TEST(WorkSchedule, ReadsTheSevenDaysOnly)
{
    // An empty object still gives seven days, all of them disabled and without times.
    EXPECT_EQ(WorkSchedule::fromJson(Json::object()).toJson().dump(),
        R"({"monday":{"enabled":false},"tuesday":{"enabled":false},)"
        R"("wednesday":{"enabled":false},"thursday":{"enabled":false},)"
        R"("friday":{"enabled":false},"saturday":{"enabled":false},"sunday":{"enabled":false}})");
    // The key holiday is ignored, and a day that is not an object is read as a disabled day.
    // Tuesday has times but no enabled key, so it stays disabled and keeps its times.
    const auto week = WorkSchedule::fromJson(Json::parse(R"({"holiday":{"enabled":true},
        "monday":"open","tuesday":{"start":"08:00","end":"17:00","lunch_start":"12:00",
        "lunch_end":"13:00"}})"));
    EXPECT_EQ(week.days().size(), 7);
    EXPECT_EQ(week[u"monday"_s].toJson().dump(), R"({"enabled":false})");
    EXPECT_EQ(week[u"tuesday"_s].toJson().dump(),
        R"({"enabled":false,"start":"08:00","end":"17:00","lunch_start":"12:00","lunch_end":"13:00"})");
    // Inside a day object the types are checked, so a number for start fails, unlike the text
    // given for monday above.
    EXPECT_EQ(outcomeOf([] { WorkSchedule::fromJson(Json::parse(R"({"monday":{"start":8}})")); }),
        Outcome::Type);
}

TEST(WorkSchedule, DefaultWeekAndDayChanges)
{
    const auto week = WorkSchedule::defaultSchedule();
    EXPECT_EQ(week[u"friday"_s].toJson().dump(),
        R"({"enabled":true,"start":"08:00","end":"18:00","lunch_start":"12:00","lunch_end":"13:00"})");
    EXPECT_EQ(week[u"saturday"_s].toJson().dump(), R"({"enabled":false})");
    // Looking up an unknown day returns a disabled one without adding it, as the size check on the
    // next line confirms.
    EXPECT_EQ(week[u"someday"_s].toJson().dump(), R"({"enabled":false})");
    EXPECT_EQ(week.days().size(), 7);

    // Replacing a known day keeps its place at the front of the week, and the week it was copied
    // from keeps its enabled monday.
    const auto changed = week.copyWithDay(u"monday"_s, WorkDaySchedule {});
    EXPECT_EQ(changed.days().front().first, u"monday"_s);
    EXPECT_FALSE(changed[u"monday"_s].enabled);
    EXPECT_TRUE(week[u"monday"_s].enabled);
    // An unknown day name is not refused here but added at the end.
    EXPECT_EQ(week.copyWithDay(u"holiday"_s, {}).days().back().first, u"holiday"_s);

    const auto day = week[u"monday"_s];
    // Changing through a callback lets a caller clear an optional time, which is different from
    // leaving it alone.
    EXPECT_FALSE(day.copyWith([](WorkDaySchedule &d) { d.start.reset(); }).start);
    EXPECT_EQ(day.copyWith([](WorkDaySchedule &d) { d.start = u"07:00"_s; }).start, u"07:00"_s);
    EXPECT_EQ(day.copyWith([](WorkDaySchedule &) {}).start, u"08:00"_s);
    EXPECT_FALSE(day.copyWith([](WorkDaySchedule &d) { d.enabled = false; }).enabled);
}

} // namespace
