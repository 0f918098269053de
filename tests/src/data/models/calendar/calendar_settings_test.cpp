/*
 * Checks how calendar settings, company activity types and activity colours are read from JSON,
 * compared, copied and written back. Table-driven tests give a small JSON text and the agreed
 * outcome: a value, a missing key or a wrong type. Cases that should succeed may carry a check
 * that looks at the record they produce. The settings tests all start from one document with the
 * required keys, and each case changes only what it is about. Separate tests cover round trips,
 * equality and hashing, copies that edit one field, and the prompt rules.
 */
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/company_activity_type.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The required keys, with every list that travels unchanged holding something.
Json settingsJson(const char *extra = "")
{
    // The extra text is spliced in just before the closing brace, so it must be empty or begin
    // with a comma. Later checks depend on these values: 30.9 shows the fraction being cut, and
    // friday before monday shows that the order of the days is kept.
    return Json::parse(std::string(R"({"work_hours":{"friday":{"start":"08:00","end":"17:00",
        "enabled":true},"monday":{"start":"09:00","end":"18:00","enabled":true,
        "break_start":"12:00","break_end":"13:00"}},"time_slot_duration":30.9,
        "default_durations":{"install":240},"blocked_days":["2024-12-25"],"holidays":[],
        "auto_schedule_enabled":true,"buffer_time_minutes":15)")
        + extra + "}");
}

class CalendarSettingsRead : public testing::TestWithParam<ReadCase<CalendarSettings>> { };

TEST_P(CalendarSettingsRead, ReadsOrFailsAsAgreed)
{
    // A case lists only its differences from the required document. An empty text is not valid
    // JSON, so it is replaced by an empty object and the base is then read unchanged.
    const auto &c = GetParam();
    const std::string text = c.json;
    auto json = Json::parse(text.empty() ? "{}" : text);
    const auto base = settingsJson();
    // Only top-level keys are merged. A case that gives work_hours replaces the whole object, so
    // {"monday":"8-5"} leaves no friday behind.
    Json merged = base;
    for (const auto &[key, value] : json.items()) {
        // JSON has no way to say that a key should go, so this marker text stands for removal. A
        // plain null would stay in the document as a value and test something else.
        if (value == "<absent>")
            merged.erase(key);
        else
            merged[key] = value;
    }
    // The assertion stops the test on a mismatch, so the second read below runs only after the
    // first has given the expected outcome.
    ASSERT_EQ(outcomeOf([&] { CalendarSettings::fromJson(merged); }), c.outcome);
    // Failing cases leave the check empty, and calling an empty one would be an error.
    if (c.outcome == Outcome::Value && c.check)
        c.check(CalendarSettings::fromJson(merged));
}

using CalendarSettingsCase = ReadCase<CalendarSettings>;

INSTANTIATE_TEST_SUITE_P(Json, CalendarSettingsRead,
    testing::Values(CalendarSettingsCase { "requiredOnly", "{}", Outcome::Value,
                        [](const CalendarSettings &s) {
                            // The document holds 30.9, and the fraction is cut, not rounded to 31.
                            EXPECT_EQ(s.timeSlotDuration, 30);
                            // From here to the prompt types, the keys are absent from the
                            // document, so these are the values a reader gets when the keys are
                            // not sent.
                            EXPECT_EQ(s.clockToleranceMinutes, 10);
                            EXPECT_EQ(s.defaultView, u"week"_s);
                            EXPECT_FALSE(s.requireRescheduleReason);
                            EXPECT_TRUE(s.requireTimeEditReason);
                            EXPECT_TRUE(s.requireClockPhoto && s.requireInstallSignOff);
                            // The field is an optional, so this asserts that no capacity is set,
                            // which is different from a capacity of zero.
                            EXPECT_FALSE(s.dailyInstallCapacity);
                            EXPECT_TRUE(s.signaturePromptTypes.isEmpty());
                            // The size is asserted first because the next line indexes the entries
                            // and would read out of range on an empty list.
                            ASSERT_EQ(s.workHours.entries().size(), 2);
                            EXPECT_EQ(s.workHours.entries()[0].first, u"friday"_s);
                        } },
        CalendarSettingsCase {
            "workHoursMissing", R"({"work_hours":"<absent>"})", Outcome::Missing },
        CalendarSettingsCase { "holidaysMissing", R"({"holidays":"<absent>"})", Outcome::Missing },
        CalendarSettingsCase {
            "autoScheduleMissing", R"({"auto_schedule_enabled":"<absent>"})", Outcome::Missing },
        CalendarSettingsCase {
            "dayNotAnObject", R"({"work_hours":{"monday":"8-5"}})", Outcome::Type },
        CalendarSettingsCase { "dayWithoutEnabled",
            R"({"work_hours":{"monday":{"start":"8","end":"9"}}})", Outcome::Missing },
        CalendarSettingsCase {
            "durationReal", R"({"default_durations":{"install":120.5}})", Outcome::Type },
        CalendarSettingsCase {
            "holidayWithoutName", R"({"holidays":[{"date":"2024-01-01"}]})", Outcome::Missing },
        CalendarSettingsCase {
            "overlapColumnsText", R"({"max_overlap_columns":"3"})", Outcome::Type },
        CalendarSettingsCase { "flagText", R"({"hide_time_grid":"no"})", Outcome::Type }),
    CaseName());

// The value is JSON text, parsed on its own, so a text case needs its own quotes: "5" in quotes is
// a string, while a bare 12 is a number. An expected nullopt means the read succeeds without a
// capacity.
struct InstallCapacityCase {
    const char *name;
    const char *value;
    std::optional<qint64> expected;
};

class InstallCapacity : public testing::TestWithParam<InstallCapacityCase> { };

// None of these inputs may make the read fail. Anything that cannot serve as a capacity reads as
// no capacity, unlike most wrongly typed settings above, which reject the whole document.
TEST_P(InstallCapacity, ReadsAUsableCapacityOrNone)
{
    auto json = settingsJson();
    json["daily_install_capacity"] = Json::parse(GetParam().value);
    EXPECT_EQ(CalendarSettings::fromJson(json).dailyInstallCapacity, GetParam().expected);
}

// Numbers lose their fraction, so 7.9 gives 7, but a text must spell a whole number, so "2.5"
// gives nothing. Hexadecimal text is accepted: 0x1F is 1 * 16 + 15 = 31. Zero and negative values
// count as no capacity, and 1e30 is far above the 64-bit limit of about 9.2e18.
INSTANTIATE_TEST_SUITE_P(Json, InstallCapacity,
    testing::Values(InstallCapacityCase { "whole", "12", 12 },
        InstallCapacityCase { "fraction", "7.9", 7 }, InstallCapacityCase { "text", R"("5")", 5 },
        InstallCapacityCase { "hexText", R"("0x1F")", 31 },
        InstallCapacityCase { "zero", "0", std::nullopt },
        InstallCapacityCase { "negative", "-3", std::nullopt },
        InstallCapacityCase { "textFraction", R"("2.5")", std::nullopt },
        InstallCapacityCase { "emptyText", R"("")", std::nullopt },
        InstallCapacityCase { "notANumber", R"("NaN")", std::nullopt },
        InstallCapacityCase { "beyond64Bits", "1e30", std::nullopt },
        InstallCapacityCase { "flag", "true", std::nullopt },
        InstallCapacityCase { "null", "null", std::nullopt }),
    CaseName());

TEST(CalendarSettings, RoundTripKeepsTheCarriedListsAndTheWeekdayOrder)
{
    // The extra keys begin with a comma because they continue the object that the helper leaves
    // open.
    const auto json = settingsJson(R"(,"stacked_detail_screens":["a","b"],
        "schedule_step_order":["x"],"schedule_final_steps":["y","z"],"default_view":"month",
        "holidays":[{"date":"2024-12-25","name":"Christmas","custom_message":"Closed",
        "message_color":"#FF0000","message_text_color":"#FFFFFF","active_until":null}])");
    const auto written = CalendarSettings::fromJson(json).toJson();
    // The input has 11 distinct keys and the output 25, so settings that were not sent are written
    // too. Adding or removing a written key changes this count.
    EXPECT_EQ(written.size(), 25u);
    EXPECT_EQ(written["blocked_days"], json["blocked_days"]);
    EXPECT_EQ(written["stacked_detail_screens"], json["stacked_detail_screens"]);
    EXPECT_EQ(written["schedule_final_steps"], json["schedule_final_steps"]);
    EXPECT_EQ(written["work_hours"].begin().key(), "friday");
    // The input said 30.9, so the written document is not identical to the one read. That is why
    // the last check compares the two records and not the two JSON values.
    EXPECT_EQ(written["time_slot_duration"], Json(30));
    EXPECT_EQ(CalendarSettings::fromJson(written), CalendarSettings::fromJson(json));
}

TEST(CalendarSettings, DefaultsRoundTripAndKeepTheirOrder)
{
    const auto defaults = CalendarSettings::defaults();
    const auto written = defaults.toJson();
    // Position 2 means monday is the first key: the dump opens with a brace at 0 and a quote at 1.
    // Alphabetical order would have put friday there.
    EXPECT_EQ(written["work_hours"].dump().find("monday"), 2u);
    // Comparing the dumped text also fixes the order of the keys, and shows that a day without a
    // break writes null for both ends instead of leaving the keys out.
    EXPECT_EQ(written["work_hours"]["saturday"].dump(),
        R"({"start":"08:00","end":"12:00","enabled":false,"break_start":null,"break_end":null})");
    EXPECT_EQ(
        written["default_durations"].dump(), R"({"template":120,"fabrication":480,"install":240})");
    // The record goes through real text here, so anything lost in dumping or parsing would show as
    // a difference.
    EXPECT_EQ(CalendarSettings::fromJson(Json::parse(written.dump())), defaults);
}

TEST(CalendarSettings, MapsCompareAsPairsAndListsInOrder)
{
    const auto a = CalendarSettings::defaults();
    auto reordered = a;
    // The days are emptied and put back last to first, so the copy holds the same pairs in the
    // opposite order.
    reordered.workHours = {};
    for (auto it = a.workHours.entries().rbegin(); it != a.workHours.entries().rend(); ++it)
        reordered.workHours.insert(it->first, it->second);
    EXPECT_EQ(a, reordered);
    // Qt's hash containers need equal values to have equal hashes. A hash that depended on the
    // order of the days would break that while the equality above still held.
    EXPECT_EQ(qHash(a), qHash(reordered));

    const Holiday one { .date = u"2024-01-01"_s, .name = u"A"_s };
    const Holiday two { .date = u"2024-12-25"_s, .name = u"B"_s };
    // Both copies hold the same two holidays and differ only in their order, which is enough to
    // make them unequal. The edit works on the copy, so the const original can serve both sides.
    EXPECT_NE(a.copyWith([&](CalendarSettings &s) {
        s.holidays = { one, two };
    }),
        a.copyWith([&](CalendarSettings &s) {
            s.holidays = { two, one };
        }));
}

TEST(CalendarSettings, CopyTellsAClearedCapacityFromAnUntouchedOne)
{
    // A word reads as no capacity, but the record remembers the text for writing.
    auto json = settingsJson(R"(,"daily_install_capacity":"lots")");
    const auto read = CalendarSettings::fromJson(json);
    const auto capped = read.copyWith([](CalendarSettings &s) { s.dailyInstallCapacity = 4; });
    EXPECT_EQ(capped.dailyInstallCapacity, 4);
    // An edit that touches nothing must carry the capacity over.
    EXPECT_EQ(capped.copyWith([](CalendarSettings &) {}).dailyInstallCapacity, 4);
    // Clearing the optional inside the edit has to take effect, and must not be taken for a field
    // left alone.
    EXPECT_FALSE(capped.copyWith([](CalendarSettings &s) { s.dailyInstallCapacity.reset(); })
                     .dailyInstallCapacity);
    // Changing another field leaves the unreadable text in place, so saving a new buffer time does
    // not wipe what was stored for the capacity.
    EXPECT_EQ(read.copyWith([](CalendarSettings &s) { s.bufferTimeMinutes = 5; })
                  .toJson()["daily_install_capacity"],
        Json("lots"));
    // Once a real value is set, it wins over the remembered text.
    EXPECT_EQ(capped.toJson()["daily_install_capacity"], Json(4));
}

// The last two fields are the expected answers of the stage rule and the signature rule for the
// same list and key.
struct PromptRuleCase {
    const char *name;
    QStringList list;
    QString key;
    bool stage;
    bool signature;
};

class PromptRules : public testing::TestWithParam<PromptRuleCase> { };

TEST_P(PromptRules, StageSkipsTheListedTypesAndSignatureAsksOnlyThem)
{
    const auto &c = GetParam();
    // The two rules read a list in opposite ways: for the stage prompt it names the exceptions,
    // for the signature prompt it names the types to ask.
    EXPECT_EQ(stagePromptAppliesTo(c.list, c.key), c.stage);
    EXPECT_EQ(signaturePromptAppliesTo(c.list, c.key), c.signature);
}

// An empty list makes both prompts apply, so for signatures it means every type and not none. Keys
// are compared with their case, so Install does not match install.
INSTANTIATE_TEST_SUITE_P(Rules, PromptRules,
    testing::Values(PromptRuleCase { "emptyList", {}, u"install"_s, true, true },
        PromptRuleCase { "listed", { u"install"_s }, u"install"_s, false, true },
        PromptRuleCase { "notListed", { u"install"_s }, u"measurement"_s, true, false },
        PromptRuleCase { "otherCase", { u"install"_s }, u"Install"_s, true, false },
        PromptRuleCase {
            "companyKey", { u"site_visit"_s, u"install"_s }, u"site_visit"_s, false, true }),
    CaseName());

class CompanyActivityTypeRead : public testing::TestWithParam<ReadCase<CompanyActivityType>> { };

TEST_P(CompanyActivityTypeRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

using ActivityTypeCase = ReadCase<CompanyActivityType>;

// A duration sent as text fails here, though the daily capacity in the settings accepts one. A
// fraction is cut, so 90.7 gives 90.
INSTANTIATE_TEST_SUITE_P(Json, CompanyActivityTypeRead,
    testing::Values(ActivityTypeCase { "minimal",
                        R"({"id":7,"key":"site_visit","name":"Site visit"})", Outcome::Value,
                        [](const CompanyActivityType &t) {
                            // The id arrives as the number 7 and is kept as text.
                            EXPECT_EQ(t.id, u"7"_s);
                            EXPECT_EQ(t.colorHex, u"#607D8B"_s);
                            EXPECT_EQ(t.iconName, u"event"_s);
                            EXPECT_EQ(t.defaultDurationMinutes, 60);
                            EXPECT_TRUE(t.tracksTime && t.requiresTravel && t.isActive);
                            EXPECT_FALSE(t.defaultAssigneeId);
                            EXPECT_TRUE(t.countsAs.isEmpty());
                            const auto written = t.toJson();
                            // Three keys were read and 13 are written, with absent values such as
                            // the assignee written as null.
                            EXPECT_EQ(written.size(), 13u);
                            EXPECT_TRUE(written["default_assignee_id"].is_null());
                        } },
        ActivityTypeCase { "durationFraction",
            R"({"key":"k","name":"n","default_duration_minutes":90.7})", Outcome::Value,
            [](const CompanyActivityType &t) { EXPECT_EQ(t.defaultDurationMinutes, 90); } },
        ActivityTypeCase { "countsAsMixed", R"({"key":"k","name":"n","counts_as":["install",3]})",
            Outcome::Value,
            [](const CompanyActivityType &t) {
                // Elements that are not texts are turned into text, so the number 3 becomes "3"
                // and the list keeps its length.
                EXPECT_EQ(t.countsAs, (QStringList { u"install"_s, u"3"_s }));
            } },
        ActivityTypeCase { "countsAsObject", R"({"key":"k","name":"n","counts_as":{"a":1}})",
            Outcome::Value,
            [](const CompanyActivityType &t) {
                EXPECT_TRUE(t.countsAs.isEmpty());
                // The object reads as an empty list, yet it is written back as it came and not as
                // an empty list.
                EXPECT_EQ(t.toJson()["counts_as"], Json::parse(R"({"a":1})"));
            } },
        ActivityTypeCase { "keyMissing", R"({"name":"n"})", Outcome::Missing },
        ActivityTypeCase { "durationText",
            R"({"key":"k","name":"n","default_duration_minutes":"60"})", Outcome::Type },
        ActivityTypeCase {
            "tracksTimeText", R"({"key":"k","name":"n","tracks_time":"yes"})", Outcome::Type }),
    CaseName());

// The expected colour is one 32-bit number laid out as alpha, red, green, blue, with alpha in the
// top byte.
struct TypeColorCase {
    const char *name;
    QString hex;
    quint32 argb;
};

class ActivityTypeColor : public testing::TestWithParam<TypeColorCase> { };

TEST_P(ActivityTypeColor, ReadsTheHexadecimalText)
{
    EXPECT_EQ(CompanyActivityType { .colorHex = GetParam().hex }.color(), GetParam().argb);
}

// Six digits get a full alpha of FF, with or without the hash sign, and eight digits already carry
// their own. Three digits are read as a plain number and not doubled into six, so #FFF gives
// 0x00000FFF. Text that is not hexadecimal gives the opaque form of the default #607D8B.
INSTANTIATE_TEST_SUITE_P(Colors, ActivityTypeColor,
    testing::Values(TypeColorCase { "sixDigits", u"#1E88E5"_s, 0xFF1E88E5 },
        TypeColorCase { "eightDigits", u"#801E88E5"_s, 0x801E88E5 },
        TypeColorCase { "threeDigits", u"#FFF"_s, 0x00000FFF },
        TypeColorCase { "noHash", u"1E88E5"_s, 0xFF1E88E5 },
        TypeColorCase { "notHexadecimal", u"#blue"_s, 0xFF607D8B }),
    CaseName());

// A name outside the known list gives event, and a known one is returned as it is. The count must
// be updated whenever a name is added to or removed from the list.
TEST(CompanyActivityType, IconFallsBackToEvent)
{
    EXPECT_EQ(CompanyActivityType { .iconName = u"forklift"_s }.icon(), u"forklift"_s);
    EXPECT_EQ(CompanyActivityType { .iconName = u"rocket"_s }.icon(), u"event"_s);
    EXPECT_EQ(activityIconNames().size(), 81);
}

TEST(ActivityColorSettings, ReadsAnObjectOfTexts)
{
    // A null and an absent key both mean no colours, while a list, or a colour that is not a text,
    // fails as a wrong type.
    EXPECT_TRUE(
        ActivityColorSettings::fromJson(Json::parse(R"({"colors":null})")).colors.isEmpty());
    EXPECT_TRUE(ActivityColorSettings::fromJson(Json::object()).colors.isEmpty());
    const auto one
        = ActivityColorSettings::fromJson(Json::parse(R"({"colors":{"install":"#FF0000"}})"));
    EXPECT_EQ(one.toJson().dump(), R"({"colors":{"install":"#FF0000"}})");
    EXPECT_EQ(one.toText(), u"ActivityColorSettings(colors: {install: #FF0000})"_s);
    EXPECT_EQ(outcomeOf([] { ActivityColorSettings::fromJson(Json::parse(R"({"colors":[]})")); }),
        Outcome::Type);
    EXPECT_EQ(outcomeOf([] {
        ActivityColorSettings::fromJson(Json::parse(R"({"colors":{"install":1}})"));
    }),
        Outcome::Type);
}

} // namespace
