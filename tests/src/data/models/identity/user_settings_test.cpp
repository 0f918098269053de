/*
 * Covers a user's settings: defaults on reading, notification choices per group, and the written
 * form. Reading fills gaps with defaults, some of which depend on other fields, as the clock does
 * on the locale. Notification answers come from stored preferences where these hold a usable flag
 * and from group defaults otherwise. Writing leaves the group preferences out, so settings that
 * have them do not survive a round trip whole.
 */
#include "data/models/identity/user_settings.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

class UserSettingsRead : public testing::TestWithParam<ReadCase<UserSettings>> { };

TEST_P(UserSettingsRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

// An absent or null time_format follows the locale: pt-BR and es give 24h, while plain defaults
// give 12h. A chosen value wins, as en-US with 24h shows. The counter depth takes a number or
// numeric text and falls back to 25.5 for a word or an object, but a time_format of 12 or a list
// of preferences fails by type.
INSTANTIATE_TEST_SUITE_P(Json, UserSettingsRead,
    testing::Values(ReadCase<UserSettings> { "emptyEqualsDefaults", "{}", Outcome::Value,
                        [](const UserSettings &s) {
                            // An empty object must equal a default-built value, so a default
                            // changed in only one of the two places shows up here.
                            EXPECT_EQ(s, UserSettings {});
                            EXPECT_EQ(s.defaultCounterDepth, 25.5);
                            EXPECT_EQ(s.timeFormat, u"12h"_s);
                            EXPECT_EQ(s.priceEntryMode, u"whole"_s);
                        } },
        ReadCase<UserSettings> { "clockOfPortuguese", R"({"locale":"pt-BR"})", Outcome::Value,
            [](const UserSettings &s) { EXPECT_EQ(s.timeFormat, u"24h"_s); } },
        ReadCase<UserSettings> { "clockOfSpanish", R"({"locale":"es","time_format":null})",
            Outcome::Value, [](const UserSettings &s) { EXPECT_EQ(s.timeFormat, u"24h"_s); } },
        ReadCase<UserSettings> { "clockChosen", R"({"locale":"en-US","time_format":"24h"})",
            Outcome::Value, [](const UserSettings &s) { EXPECT_EQ(s.timeFormat, u"24h"_s); } },
        ReadCase<UserSettings> { "depthNumber", R"({"default_counter_depth":26})", Outcome::Value,
            [](const UserSettings &s) { EXPECT_EQ(s.defaultCounterDepth, 26.0); } },
        ReadCase<UserSettings> { "depthText", R"({"default_counter_depth":"26.25"})",
            Outcome::Value,
            [](const UserSettings &s) { EXPECT_EQ(s.defaultCounterDepth, 26.25); } },
        ReadCase<UserSettings> { "depthWord", R"({"default_counter_depth":"deep"})", Outcome::Value,
            [](const UserSettings &s) { EXPECT_EQ(s.defaultCounterDepth, 25.5); } },
        ReadCase<UserSettings> { "depthObject", R"({"default_counter_depth":{}})", Outcome::Value,
            [](const UserSettings &s) { EXPECT_EQ(s.defaultCounterDepth, 25.5); } },
        ReadCase<UserSettings> { "themeNull", R"({"theme":null})", Outcome::Value,
            [](const UserSettings &s) { EXPECT_EQ(s.theme, u"system"_s); } },
        ReadCase<UserSettings> { "timeFormatNumber", R"({"time_format":12})", Outcome::Type },
        ReadCase<UserSettings> { "prefsList", R"({"notification_prefs":[]})", Outcome::Type }),
    CaseName());

// Stored preferences as JSON, the group asked about, and the three expected answers.
struct GroupCase {
    const char *name;
    const char *prefs; // nullptr: no preferences
    const char *group;
    bool push;
    bool email;
    bool inherited;
};

class NotificationGroups : public testing::TestWithParam<GroupCase> { };

TEST_P(NotificationGroups, FallBackToTheDefaultsForAnythingButFlags)
{
    const GroupCase &c = GetParam();
    UserSettings settings;
    // Rows without preferences leave the field unset, which the last check in the test above
    // treats as a state of its own.
    if (c.prefs)
        settings.notificationPrefs = OpaqueJson(Json::parse(c.prefs));
    const QString group = QString::fromUtf8(c.group);
    EXPECT_EQ(settings.notificationGroupEnabled(group, u"push"_s), c.push);
    EXPECT_EQ(settings.notificationGroupEnabled(group, u"email"_s), c.email);
    EXPECT_EQ(settings.notificationGroupInherited(group), c.inherited);
}

// Push and email fall back separately. For time_clock the defaults are push on and email off, so
// {"email":true} changes email alone and push stays true. The text "yes" is no flag and gives the
// default, yet the group still counts as having its own entry. A group is inherited when its entry
// is absent, is not an object, or says so itself.
INSTANTIATE_TEST_SUITE_P(Table, NotificationGroups,
    testing::Values(GroupCase { "noPrefsMessages", nullptr, "messages", true, true, true },
        GroupCase { "noPrefsTimeClock", nullptr, "time_clock", true, false, true },
        GroupCase { "timeClockEmailOn", R"({"time_clock":{"email":true}})", "time_clock", true,
            true, false },
        GroupCase {
            "pushNotAFlag", R"({"messages":{"push":"yes"}})", "messages", true, true, false },
        GroupCase { "pushOff", R"({"messages":{"push":false}})", "messages", false, true, false },
        GroupCase { "entryNotObject", R"({"messages":true})", "messages", true, true, true },
        GroupCase {
            "inherited", R"({"messages":{"inherited":true}})", "messages", true, true, true }),
    CaseName());

TEST(UserSettings, WrittenFormLeavesOutGroupPreferences)
{
    const auto settings = UserSettings::fromJson(Json::parse(
        R"({"notification_prefs":{"messages":{"push":false}},"custom_theme":{"font_scale":1.1},
            "default_counter_depth":24,"locale":"pt-BR"})"));
    const Json written = settings.toJson();
    // The count fixes the set of written keys, so a new setting that is written out has to raise
    // it.
    EXPECT_EQ(written.size(), 21u);
    EXPECT_FALSE(written.contains("notification_prefs"));
    // The whole number 24 is written as 24.0, so the field stays a real number in the text.
    EXPECT_EQ(written["default_counter_depth"].dump(), "24.0");
    const auto back = UserSettings::fromJson(Json::parse(written.dump()));
    // The push choice set above is gone after writing and reading, while the custom theme comes
    // back equal. The two settings objects are therefore not compared as a whole.
    EXPECT_FALSE(back.notificationPrefs);
    EXPECT_EQ(back.customTheme, settings.customTheme);
}

} // namespace
