#include "presentation/features/settings/workflow_designer/actions/activity_titles.h"
#include "presentation/features/settings/workflow_designer/actions/auto_action_list.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// A type defined by the company, whose name comes from its own record rather than from the
// translations.
CompanyActivityType siteSurveyType()
{
    CompanyActivityType type;
    type.key = u"site_survey"_s;
    type.name = u"Site survey"_s;
    return type;
}

struct AutomaticTitleCase {
    const char *language;
    const char *key;
    const char *title;
};

class AutomaticTitles : public testing::TestWithParam<AutomaticTitleCase> { };

TEST_P(AutomaticTitles, AreTheTypesLabelBeforeTheProjectVariableInTheUsersLanguage)
{
    const AppLocalizations l10n(QString::fromLatin1(GetParam().language));
    const ActivityTitles titles(l10n, { siteSurveyType() });
    EXPECT_EQ(titles.automaticTitle(QString::fromLatin1(GetParam().key)),
        QString::fromUtf8(GetParam().title));
}

// Three sources of the label show here: "appointment" is translated, "site_survey" keeps the
// company's name even in Spanish, and "kiln_firing", which is neither built in nor in the list of
// types, falls back to its bare key.
INSTANTIATE_TEST_SUITE_P(ActivityTitles, AutomaticTitles,
    testing::Values(AutomaticTitleCase { "en", "appointment", "Appointment - :project" },
        AutomaticTitleCase { "pt", "appointment", "Compromisso - :project" },
        AutomaticTitleCase { "es", "appointment", "Cita - :project" },
        AutomaticTitleCase { "en", "install", "Installation - :project" },
        AutomaticTitleCase { "es", "site_survey", "Site survey - :project" },
        AutomaticTitleCase { "pt", "kiln_firing", "kiln_firing - :project" }));

// Spaces around a title are ignored but letter case is not, so "  Installation - :project " is
// automatic and "appointment - :project" is not. The Portuguese title counts as typed text while
// English is shown.
TEST(ActivityTitles, CountAsAutomaticOnlyInTheLanguageShownAndWhenBlank)
{
    const AppLocalizations english(u"en"_s);
    const ActivityTitles titles(english, { siteSurveyType() });
    const struct {
        const char *title;
        bool automatic;
    } cases[] = {
        { "", true },
        { "   ", true },
        { "Appointment - :project", true },
        { "  Installation - :project ", true },
        { "Site survey - :project", true },
        { "Compromisso - :project", false },
        { "appointment - :project", false },
        { "Measure the pantry wall", false },
    };
    for (const auto &c : cases)
        EXPECT_EQ(titles.isAutomatic(QString::fromUtf8(c.title)), c.automatic) << c.title;
}

// Builds the title from the raw key, so "install" gives "install - :project" and a test can tell
// which key the list asked for.
const AutoActionList::TitleOf kEnglishTitle
    = [](const QString &key) { return key + u" - :project"_s; };

TEST(AutoActionList, FillsOnlyBlankActivityTitlesAtSaveAndLeavesTypedOnesUntrimmed)
{
    // The four activities are a title of spaces, a missing type, a typed title with outer spaces
    // and a missing title. The create_task action is there to show that blank titles outside
    // activities stay blank.
    AutoActionList list({ Json::parse(R"({"type":"create_activity","enabled":true,"activities":[
            {"activity_type":"measurement","title":"  "},
            {"title":""},
            {"activity_type":"install","title":"  Fit the island "},
            {"activity_type":"install"}]})"),
        Json::parse(R"({"type":"create_task","title":""})") });
    list.fillBlankActivityTitles(kEnglishTitle);
    const Json activities = list.actions()[0]["activities"];
    EXPECT_EQ(activities[0]["title"], "measurement - :project");
    // An activity without a type is titled as an appointment.
    EXPECT_EQ(activities[1]["title"], "appointment - :project");
    EXPECT_EQ(activities[2]["title"], "  Fit the island ");
    EXPECT_EQ(activities[3]["title"], "install - :project");
    EXPECT_EQ(list.actions()[1]["title"], "");
}

TEST(AutoActionList, ReadsTheOlderSingleActivityFormAndKeepsItsKeysOnTheFirstChange)
{
    // The older form keeps one activity's keys directly on the action, with no "activities" array.
    AutoActionList list({ Json::parse(R"({"type":"create_activity","activity_type":"measurement",
        "title":"Measure :client","days_from_now":3,"time":"08:30"})") });
    const QList<Json> read = AutoActionList::activitiesOf(list.actions()[0]);
    ASSERT_EQ(read.size(), 1);
    EXPECT_EQ(read[0]["activity_type"], "measurement");
    EXPECT_EQ(read[0]["days_from_now"], 3);
    EXPECT_EQ(read[0]["time"], "08:30");
    // Reading adds no keys that were not stored, so absent members stay absent.
    EXPECT_FALSE(read[0].contains("member_ids"));
    // The first edit copies the single activity into a new "activities" array and changes it
    // there.
    ASSERT_TRUE(list.setActivityField(u"create_activity"_s, 0, "days_from_now", 2));
    const Json stored = list.actions()[0];
    EXPECT_EQ(stored["activities"][0]["days_from_now"], 2);
    EXPECT_EQ(stored["activities"][0]["title"], "Measure :client");
    // The top-level key keeps the old 3 while the array holds 2, so once the array exists it is
    // the one that carries the edits.
    EXPECT_EQ(stored["days_from_now"], 3);
}

TEST(AutoActionList, NeverRemovesTheLastActivityAndAddingSwitchesTheActionOn)
{
    AutoActionList empty;
    // Adding to an empty list creates the action itself, switched on and holding exactly one
    // activity.
    empty.addActivity(u"create_activity"_s, kEnglishTitle);
    ASSERT_EQ(empty.actions().size(), 1);
    EXPECT_TRUE(empty.isOn(u"create_activity"_s));
    EXPECT_EQ(AutoActionList::activitiesOf(empty.actions()[0]).size(), 1);
    // Removal reports false and changes nothing when only one activity is left.
    EXPECT_FALSE(empty.removeActivity(u"create_activity"_s, 0));

    AutoActionList off({ Json::parse(R"({"type":"create_activity","enabled":false,
        "activities":[{"activity_type":"install","title":"Install :project"}]})") });
    off.addActivity(u"create_activity"_s, kEnglishTitle);
    EXPECT_TRUE(off.isOn(u"create_activity"_s));
    // The add made two activities, so index 0, the stored install, can go and the new appointment
    // remains.
    ASSERT_TRUE(off.removeActivity(u"create_activity"_s, 0));
    const QList<Json> left = AutoActionList::activitiesOf(off.actions()[0]);
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(left[0]["title"], "appointment - :project");
    // An added activity carries no bump keys, unlike the one created by switching the action on,
    // which stores bump_enabled as false.
    EXPECT_FALSE(left[0].contains("bump_enabled"));
}

TEST(AutoActionList, SwitchesTypesOnWithDefaultsOrAsStoredAndOffByRemovingTheFirstOnly)
{
    // Two actions of the same type and one of an unknown type test that a change touches only the
    // entry it is meant for.
    AutoActionList list(
        { Json::parse(R"({"type":"notify_team","enabled":false,"roles":["member"]})"),
            Json::parse(R"({"type":"send_email","template_slug":"first"})"),
            Json::parse(R"({"type":"send_email","template_slug":"second"})"),
            Json::parse(R"({"type":"launch_rocket","fuel":"kerosene"})") });
    // An entry that is already stored is switched on in place, keeping its roles instead of taking
    // defaults.
    list.toggle(u"notify_team"_s, true, kEnglishTitle);
    EXPECT_EQ(list.actionOf(u"notify_team"_s)["roles"], Json::array({ "member" }));
    // Switching off removes the first send_email entry, so the lookup then finds the second one.
    list.toggle(u"send_email"_s, false, kEnglishTitle);
    EXPECT_EQ(list.actionOf(u"send_email"_s)["template_slug"], "second");
    list.toggle(u"update_field"_s, true, kEnglishTitle);
    // ordered_json compares objects key by key in their stored order, so the order of the default
    // keys is checked along with their values.
    EXPECT_EQ(list.actions().back(),
        Json::parse(R"({"type":"update_field","enabled":true,"field":"priority","value":null})"));
    // A type without known defaults gets just its type and the enabled flag.
    list.toggle(u"custom_hook"_s, true, kEnglishTitle);
    EXPECT_EQ(list.actions().back(), Json::parse(R"({"type":"custom_hook","enabled":true})"));
    EXPECT_EQ(list.actionOf(u"launch_rocket"_s)["fuel"], "kerosene");
    // Setting a field on a type that is not in the list fails and does not create an entry;
    // looking that type up gives an empty object, not null.
    EXPECT_FALSE(list.setField(u"request_review"_s, "delay_hours", 12));
    EXPECT_EQ(list.actionOf(u"request_review"_s), Json::object());
}

TEST(AutoActionList, SwitchedOnCreateActivityHoldsOneDefaultAppointment)
{
    AutoActionList list;
    list.toggle(u"create_activity"_s, true, kEnglishTitle);
    // The whole array is compared, so a key added to, dropped from or moved within the defaults
    // fails here.
    EXPECT_EQ(list.actions()[0]["activities"], Json::parse(R"([{"activity_type":"appointment",
        "title":"appointment - :project","days_from_now":1,"assign_to":"project_owner",
        "initial_status":"unconfirmed","bump_enabled":false,"bump_check_time":"03:00",
        "bump_days":1}])"));
    list.toggle(u"create_task"_s, true, kEnglishTitle);
    EXPECT_EQ(list.actions()[1]["color"], "#2196F3");
}

struct InsertCase {
    const char *name;
    const char *text;
    // Selection bounds as character positions; equal values mean a bare cursor, and -1 means the
    // field was never focused.
    int start;
    int end;
    const char *result;
    // Expected cursor position, just behind the inserted variable.
    int cursor;
};

class VariableInsertion : public testing::TestWithParam<InsertCase> { };

TEST_P(VariableInsertion, ReplacesTheSelectionOrGoesAtTheCursorOrAtTheEnd)
{
    const InsertCase &c = GetParam();
    const InsertedVariable inserted
        = insertVariable(QString::fromUtf8(c.text), c.start, c.end, u":project"_s);
    EXPECT_EQ(inserted.text, QString::fromUtf8(c.result));
    EXPECT_EQ(inserted.cursor, c.cursor);
}

// ":project" is 8 characters long, so inserting at 7 leaves the cursor at 15, and replacing 8 to
// 15 leaves it at 16. Swapped bounds give the same result, and -1 appends to the 8 characters of
// "Measure ", again ending at 16. No spaces are added around the variable.
INSTANTIATE_TEST_SUITE_P(AutoActionEditors, VariableInsertion,
    testing::Values(
        InsertCase { "between_two_words", "Measure kitchen", 7, 7, "Measure:project kitchen", 15 },
        InsertCase {
            "replacing_a_selected_word", "Measure kitchen", 8, 15, "Measure :project", 16 },
        InsertCase { "selection_made_backwards", "Measure kitchen", 15, 8, "Measure :project", 16 },
        InsertCase { "never_focused", "Measure ", -1, -1, "Measure :project", 16 },
        InsertCase { "at_the_start", "for the client", 0, 0, ":projectfor the client", 8 },
        InsertCase { "into_an_empty_field", "", 0, 0, ":project", 8 }),
    [](const testing::TestParamInfo<InsertCase> &info) { return info.param.name; });

struct Slugged {
    QString slug;
    QString name;
};

TEST(AutoActionEditors, OfferTheFirstTemplateOfEachSlugInListOrder)
{
    // An empty slug is treated like any other slug: the first template without one stays and the
    // second is dropped, which takes five entries down to three.
    const QList<Slugged> kept
        = uniqueBySlug(QList<Slugged> { { u"stage-moved"_s, u"Stage moved"_s },
            { u"deposit"_s, u"Deposit request"_s }, { u"stage-moved"_s, u"Stage moved (copy)"_s },
            { u""_s, u"No slug"_s }, { u""_s, u"No slug either"_s } });
    ASSERT_EQ(kept.size(), 3);
    EXPECT_EQ(kept[0].name, u"Stage moved");
    EXPECT_EQ(kept[1].name, u"Deposit request");
    EXPECT_EQ(kept[2].name, u"No slug");
}

// Spaces before and after the leading plus go with it, while a plus inside the text stays.
TEST(AutoActionEditors, StripOnlyALeadingPlus)
{
    EXPECT_EQ(stripLeadingPlus(u"+ Add activity"_s), u"Add activity");
    EXPECT_EQ(stripLeadingPlus(u"  +Adicionar atividade"_s), u"Adicionar atividade");
    EXPECT_EQ(stripLeadingPlus(u"Add +1 activity"_s), u"Add +1 activity");
}

TEST(ActionPickers, MembersAreNullOnceNoneIsChosenAndKeepIdsOfPeopleWhoLeft)
{
    const Json left = Json::array({ "41", "7" });
    EXPECT_EQ(toggledMember(left, u"12"_s, true), Json::array({ "41", "7", "12" }));
    EXPECT_EQ(toggledMember(left, u"7"_s, false), Json::array({ "41" }));
    // Taking out the last member stores null rather than an empty array, so "nobody chosen" has a
    // single form.
    EXPECT_EQ(toggledMember(Json::array({ "7" }), u"7"_s, false), Json(nullptr));
    EXPECT_EQ(toggledMember(Json(nullptr), u"7"_s, true), Json::array({ "7" }));
    // Removing from a null value is allowed and stays null.
    EXPECT_EQ(toggledMember(Json(), u"7"_s, false), Json(nullptr));
}

TEST(ActionPickers, RolesAndChannelsReadTheirDefaultOnlyWhileAbsentAndMayEndEmpty)
{
    const QStringList roles { u"owner"_s, u"admin"_s };
    // While nothing is stored, the change is applied to the defaults and the full result is
    // written, so adding "member" also stores owner and admin.
    EXPECT_EQ(
        toggledKey(Json(), roles, u"member"_s, true), Json::array({ "owner", "admin", "member" }));
    EXPECT_EQ(toggledKey(Json(), roles, u"owner"_s, false), Json::array({ "admin" }));
    // Unlike members, an emptied list stays an empty array; null would bring the defaults back on
    // the next read.
    EXPECT_EQ(toggledKey(Json::array({ "admin" }), roles, u"admin"_s, false), Json::array());
    EXPECT_EQ(keysOrDefault(Json::array(), roles), QStringList {});
    EXPECT_EQ(keysOrDefault(Json(), { u"email"_s }), QStringList { u"email"_s });
    // The stored empty array counts as a choice, so the default "email" is not mixed in when "sms"
    // is added.
    EXPECT_EQ(toggledKey(Json::array(), { u"email"_s }, u"sms"_s, true), Json::array({ "sms" }));
}

TEST(ActivityEditor, ReadsStoredTimesAndTypedNumbersWithTheirFallbacks)
{
    // Hour and minute fall back separately. "xx:15" takes the fallback hour 9 but keeps minute 15,
    // "25:00" is out of range and takes hour 3, and "08:75" keeps hour 8 with minute 0.
    const struct {
        const char *stored;
        int fallbackHour;
        int hour;
        int minute;
    } times[] = { { "14:30", 9, 14, 30 }, { "7", 9, 7, 0 }, { "xx:15", 9, 9, 15 }, { "", 9, 9, 0 },
        { "25:00", 3, 3, 0 }, { "08:75", 9, 8, 0 } };
    for (const auto &t : times) {
        const TimeOfDay read = readTimeText(QString::fromLatin1(t.stored), t.fallbackHour);
        EXPECT_EQ(read.hour, t.hour) << t.stored;
        EXPECT_EQ(read.minute, t.minute) << t.stored;
    }
    EXPECT_EQ(timeText(9, 5), u"09:05");
    EXPECT_EQ(timeText(14, 30), u"14:30");
    // Blank text gives the fallback, while a number beyond the range is pulled to its limit: 31 in
    // 1..30 becomes 30, not the fallback 1.
    const struct {
        const char *typed;
        int fallback;
        int low;
        int high;
        int stored;
    } numbers[] = { { "", 1, 0, 3650, 1 }, { "2", 1, 0, 3650, 2 }, { "0", 1, 1, 30, 1 },
        { "31", 1, 1, 30, 30 }, { "", 1, 1, 30, 1 }, { "", 24, 0, 10000, 24 } };
    for (const auto &n : numbers)
        EXPECT_EQ(typedNumber(QString::fromLatin1(n.typed), n.fallback, n.low, n.high), n.stored)
            << n.typed << " in " << n.low << ".." << n.high;
}

} // namespace
