/*
 * Tests SettingsRepository against a scripted server, section by section of a company's settings.
 * A table with one row per operation is run twice, against a 500 and against a 404, to fix the
 * failure texts and which reads fall back to defaults. The tests after it script particular
 * replies and look at the parsed results, the bodies sent and the texts of refused saves. Answers
 * have to be scripted before the call, and the recorded requests are read after it. Failures are
 * caught by failureOf and compared by message and status.
 */
#include "data/repositories/company/settings_repository.h"

#include "core/errors/app_exception.h"
#include "data/models/billing/invoice_settings.h"
#include "data/models/calendar/calendar_settings.h"
#include "data/models/calendar/company_activity_type.h"
#include "data/models/company/shop_settings.h"
#include "data/models/projects/crm_workflow_settings.h"
#include "data/models/projects/job_workflow_settings.h"
#include "data/models/projects/kanban_field_style.h"
#include "data/models/quotes/quote_pdf_settings.h"
#include "data/models/quotes/quote_workflow_settings.h"

#include "../../../core/network/network_fixture.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace settingsrepositorytest {

// The trailing slash lets a section name be appended directly. It must name the same company as
// kCompany, or the scripted answers would not match the requests.
const QString kSettingsPath = u"/api/v1/companies/c1/settings/"_s;

class SettingsRepositoryTest : public nettest::SharedClientTest {
protected:
    SettingsRepository repository { client };

    // Scripts a JSON answer for one section. It serves repeated calls to the same method and path,
    // and scripting the pair again gives later calls the new answer; the tests below use both.
    void answer(const QByteArray &method, const QString &section, int status, const Json &body)
    {
        server.script(method, kSettingsPath + section, ScriptedReply::json(status, body));
    }

    // The failure `run` ended with; fails the test when it succeeded.
    static AppException failureOf(const std::function<void()> &run)
    {
        // The exception is returned by value as AppException, so a derived one is cut down to its
        // base part: tests can compare message and status code but not the exact type. An
        // exception of another kind is not caught here and fails the test by itself.
        try {
            run();
        } catch (const AppException &failure) {
            return failure;
        }
        // ADD_FAILURE records the failure and goes on, so a value still has to be returned. FAIL()
        // would return without one, which only a void function allows.
        ADD_FAILURE() << "the call succeeded";
        return AppException(QString());
    }
};

// Each operation once: where it goes, and the prefix that names it when the server fails; the
// calendar's writes fail as the backend answered instead, which the user is shown in the one
// failure text.
struct SectionCase {
    const char *name;
    QByteArray method;
    // Path below kSettingsPath; it may go deeper, as in calendar/holidays.
    const char *section;
    // Runs the operation to its end and drops the result, since the table is about failures and
    // the request made.
    testsupport::CaseCall<void(SettingsRepository &)> call;
    const char *prefix;
    // Whether a 404 reads as the section's defaults. The rows that write leave it false: a 404
    // there has to be reported.
    bool readsDefaultWhenNeverSaved;
    // Last and with a default, so that only the calendar's writes need to name it.
    bool failsAsAnswered = false;
};

const QString kCompany = u"c1"_s;

Holiday christmas()
{
    return Holiday::fromJson({ { "date", "2025-12-25" }, { "name", "Christmas" } });
}

void PrintTo(const SectionCase &section, std::ostream *out)
{
    *out << section.name;
}

// An operation added as a row is covered by both tests below. The prefix is compared literally,
// with its colon and space. Two operations may share method and path, such as dismissChecklist and
// featureInterests on PUT onboarding; there the prefix tells which one failed. The {} arguments
// are empty values, enough to get a request out.
const SectionCase kSections[] = {
    { "activityColors", "GET", "activity-colors",
        [](auto &r) { awaitTask(r.getActivityColorSettings(kCompany)); },
        "Failed to load activity color settings: ", true },
    { "kanbanStyles", "GET", "kanban-card-styles",
        [](auto &r) { awaitTask(r.getKanbanCardStyles(kCompany)); },
        "Failed to load kanban card styles: ", false },
    { "calendar", "GET", "calendar", [](auto &r) { awaitTask(r.getCalendarSettings(kCompany)); },
        "Failed to load calendar settings: ", false },
    { "jobWorkflow", "GET", "job-workflow",
        [](auto &r) { awaitTask(r.getJobWorkflowSettings(kCompany)); },
        "Failed to load job workflow settings: ", false },
    { "shop", "GET", "shop", [](auto &r) { awaitTask(r.getShopSettings(kCompany)); },
        "Failed to load shop settings: ", false },
    { "quotePdf", "GET", "quote-pdf", [](auto &r) { awaitTask(r.getQuotePdfSettings(kCompany)); },
        "Failed to load quote PDF settings: ", true },
    { "quoteWorkflow", "GET", "quote-workflow",
        [](auto &r) { awaitTask(r.getQuoteWorkflowSettings(kCompany)); },
        "Failed to get quote workflow settings: ", true },
    { "crmWorkflow", "GET", "crm-workflow",
        [](auto &r) { awaitTask(r.getCrmWorkflowSettings(kCompany)); },
        "Failed to load CRM workflow settings: ", true },
    { "invoice", "GET", "invoice", [](auto &r) { awaitTask(r.getInvoiceSettings(kCompany)); },
        "Failed to load invoice settings: ", true },
    { "notifications", "GET", "notifications",
        [](auto &r) { awaitTask(r.getNotificationSettings(kCompany)); },
        "Failed to load notification settings: ", false },
    { "onboarding", "GET", "onboarding",
        [](auto &r) { awaitTask(r.getOnboardingSettings(kCompany)); },
        "Failed to load onboarding settings: ", false },
    { "quoteWidget", "GET", "quote-widget",
        [](auto &r) { awaitTask(r.getQuoteWidgetSettings(kCompany)); },
        "Failed to load quote widget settings: ", true },
    { "saveActivityColors", "PUT", "activity-colors",
        [](auto &r) { awaitTask(r.updateActivityColorSettings(kCompany, {})); },
        "Failed to update activity color settings: ", false },
    { "saveKanbanStyles", "PUT", "kanban-card-styles",
        [](auto &r) { awaitTask(r.updateKanbanCardStyles(kCompany, {})); },
        "Failed to update kanban card styles: ", false },
    { "saveCalendar", "PUT", "calendar",
        [](auto &r) {
            awaitTask(r.updateCalendarSettings(kCompany, CalendarSettings::defaults().toJson()));
        },
        "Failed to update calendar settings: ", false, true },
    { "addHoliday", "POST", "calendar/holidays",
        [](auto &r) { awaitTask(r.addHoliday(kCompany, christmas())); },
        "Failed to add holiday: ", false, true },
    { "removeHoliday", "DELETE", "calendar/holidays/2025-12-25",
        [](auto &r) { awaitTask(r.removeHoliday(kCompany, u"2025-12-25"_s)); },
        "Failed to remove holiday: ", false, true },
    { "saveJobWorkflow", "PUT", "job-workflow",
        [](auto &r) { awaitTask(r.updateJobWorkflowSettings(kCompany, {})); },
        "Failed to update job workflow settings: ", false },
    { "saveQuotePdf", "PUT", "quote-pdf",
        [](auto &r) { awaitTask(r.updateQuotePdfSettings(kCompany, {})); },
        "Failed to update quote PDF settings: ", false },
    { "saveQuoteWorkflow", "PUT", "quote-workflow",
        [](auto &r) { awaitTask(r.updateQuoteWorkflowSettings(kCompany, {})); },
        "Failed to update quote workflow settings: ", false },
    { "saveCrmWorkflow", "PUT", "crm-workflow",
        [](auto &r) { awaitTask(r.updateCrmWorkflowSettings(kCompany, {})); },
        "Failed to update CRM workflow settings: ", false },
    { "saveInvoice", "PUT", "invoice",
        [](auto &r) {
            awaitTask(r.updateInvoiceSettings(kCompany, Json { { "default_due_days", 45 } }));
        },
        "Failed to update invoice settings: ", false },
    { "saveNotificationDefaults", "PUT", "notifications",
        [](auto &r) { awaitTask(r.updateCompanyNotificationDefaults(kCompany, Json::object())); },
        "Failed to update company notification settings: ", false },
    { "savePaymentNotification", "PUT", "notifications",
        [](auto &r) { awaitTask(r.updatePaymentReceivedNotification(kCompany, true, {})); },
        "Failed to update payment notification settings: ", false },
    { "saveQuoteWidget", "PUT", "quote-widget",
        [](auto &r) { awaitTask(r.updateQuoteWidgetSettings(kCompany, Json::object())); },
        "Failed to update quote widget settings: ", false },
    { "dismissItem", "POST", "onboarding/dismiss-item",
        [](auto &r) { awaitTask(r.dismissSetupChecklistItem(kCompany, u"logo"_s)); },
        "Failed to dismiss setup checklist item: ", false },
    { "dismissChecklist", "PUT", "onboarding",
        [](auto &r) { awaitTask(r.dismissSetupChecklist(kCompany)); },
        "Failed to dismiss setup checklist: ", false },
    { "featureInterests", "PUT", "onboarding",
        [](auto &r) { awaitTask(r.saveFeatureInterests(kCompany, { u"cut_lists"_s })); },
        "Failed to save feature interests: ", false },
};

// The row comes from WithParamInterface, as SettingsRepositoryTest itself has no parameter and is
// also used by the plain tests.
class SettingsSection : public SettingsRepositoryTest,
                        public testing::WithParamInterface<SectionCase> { };

TEST_P(SettingsSection, AServerFailureIsAPlainFailureNamingTheSection)
{
    const SectionCase &section = GetParam();
    // The calendar's writes must show boom itself; for the others some text has to follow the
    // prefix.
    answer(section.method, QString::fromUtf8(section.section), 500, { { "message", "boom" } });

    const AppException failure = failureOf([&] { section.call(repository); });

    if (section.failsAsAnswered) {
        EXPECT_EQ(failure.message(), u"boom"_s);
        EXPECT_EQ(failure.statusCode(), 500);
    } else {
        EXPECT_TRUE(failure.message().startsWith(QString::fromUtf8(section.prefix)))
            << failure.message().toStdString();
        // The message must go on after the prefix. "Failed to load shop settings: " has 30
        // characters, so a message of 30 fails and one of 31 passes. strlen counts bytes, which
        // equals characters here because the prefixes are ASCII; the cast avoids comparing signed
        // with unsigned.
        EXPECT_GT(failure.message().size(), qsizetype(strlen(section.prefix)));
        // Wrapping drops the status code, so a caller cannot use it to tell a 500 from another
        // failure.
        EXPECT_EQ(failure.statusCode(), std::nullopt);
    }
    // Exactly one request also means that a failed call is not repeated. ASSERT stops the test
    // before first() is called on an empty list.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().first().method, section.method);
}

TEST_P(SettingsSection, ASectionNeverSavedReadsAsItsDefaultOrFails)
{
    const SectionCase &section = GetParam();
    answer(section.method, QString::fromUtf8(section.section), 404, { { "message", "none" } });

    if (section.readsDefaultWhenNeverSaved) {
        // Says only that the read succeeds; what the defaults contain is checked for the CRM and
        // quote workflows in their own tests.
        EXPECT_NO_THROW(section.call(repository));
        return;
    }
    const AppException failure = failureOf([&] { section.call(repository); });
    // The calendar's writes keep the status, so the 404 stays visible to the caller; the rest show
    // only their prefix.
    if (section.failsAsAnswered)
        EXPECT_EQ(failure.statusCode(), 404) << failure.message().toStdString();
    else
        EXPECT_TRUE(failure.message().startsWith(QString::fromUtf8(section.prefix)));
}

INSTANTIATE_TEST_SUITE_P(Operations, SettingsSection, testing::ValuesIn(kSections),
    [](const auto &info) { return std::string(info.param.name); });

// Values that would leave the company's settings never reach a request; the refusal is not
// dressed up as a failure of the section.
TEST_F(SettingsRepositoryTest, PathValuesStayOneSegmentOrSendNothing)
{
    // Each value stands in turn for the company id and for the holiday's date, both of which
    // become a path segment. An empty segment or .. would turn the URL into another one; the text
    // null is refused as well.
    for (const QString &company : { u".."_s, u""_s, u"null"_s }) {
        const AppException failure
            = failureOf([&] { awaitTask(repository.getCalendarSettings(company)); });
        EXPECT_FALSE(failure.message().startsWith(u"Failed to load"_s));
        EXPECT_THROW(awaitTask(repository.removeHoliday(u"c1"_s, company)), AppException);
    }
    // Checked before anything is scripted, so it covers all six attempts of the loop: three
    // values, two calls each.
    EXPECT_TRUE(server.requests().isEmpty());

    // The * accepts whatever follows, so the request is answered however the date is encoded, and
    // the checks below can say what was sent.
    server.script("DELETE", u"/api/v1/companies/c1/settings/calendar/holidays/*"_s,
        ScriptedReply::json(200, Json::object()));
    awaitTask(repository.removeHoliday(u"c1"_s, u"2025/12/25?x#y"_s));
    ASSERT_EQ(server.requests().size(), 1);
    // The path is compared in decoded form. That ? and # are in it and the query is empty shows
    // that they travelled encoded: a raw ? would have begun a query and a raw # a fragment.
    EXPECT_EQ(
        server.requests().first().path, kSettingsPath + u"calendar/holidays/2025/12/25?x#y"_s);
    EXPECT_TRUE(server.requests().first().query.isEmpty());
}

TEST_F(SettingsRepositoryTest, TheFacilityTravelsOnlyWhenGiven)
{
    // GET and PUT are both answered with a calendar under data, DELETE and POST with an empty
    // object.
    const Json stored { { "data", CalendarSettings::defaults().toJson() } };
    answer("GET", u"calendar"_s, 200, stored);
    answer("DELETE", u"calendar/holidays/2025-12-25"_s, 200, Json::object());
    answer("PUT", u"calendar"_s, 200, stored);
    answer("POST", u"calendar/holidays"_s, 201, Json::object());

    // The order of the calls is the index into requests below. Reading, removing and saving run
    // first without a facility and then with f9; adding a holiday runs with f9 only.
    awaitTask(repository.getCalendarSettings(kCompany));
    awaitTask(repository.getCalendarSettings(kCompany, u"f9"_s));
    awaitTask(repository.removeHoliday(kCompany, u"2025-12-25"_s));
    awaitTask(repository.removeHoliday(kCompany, u"2025-12-25"_s, u"f9"_s));
    awaitTask(repository.updateCalendarSettings(kCompany, CalendarSettings::defaults().toJson()));
    awaitTask(repository.updateCalendarSettings(
        kCompany, CalendarSettings::defaults().toJson(), u"f9"_s));
    awaitTask(repository.addHoliday(kCompany, christmas(), u"f9"_s));

    const auto &requests = server.requests();
    ASSERT_EQ(requests.size(), 7);
    EXPECT_TRUE(requests[0].query.isEmpty());
    // The GET and the DELETE carry the facility in the query; the PUT and the POST carry it in the
    // JSON body.
    EXPECT_EQ(requests[1].query.queryItemValue(u"facility_id"_s), u"f9"_s);
    EXPECT_TRUE(requests[2].query.isEmpty());
    EXPECT_EQ(requests[3].query.queryItemValue(u"facility_id"_s), u"f9"_s);
    // Without a facility the key is absent altogether, not null or empty.
    EXPECT_FALSE(requests[4].json().contains("facility_id"));
    EXPECT_EQ(requests[5].json()["facility_id"], "f9");
    // The facility joins the settings in the body and does not replace them.
    EXPECT_TRUE(requests[5].json().contains("work_hours"));
    EXPECT_EQ(requests[6].json()["date"], "2025-12-25");
    EXPECT_EQ(requests[6].json()["facility_id"], "f9");
}

struct ColourReply {
    const char *name;
    Json body;
    int colours; // -1: the read fails
};

void PrintTo(const ColourReply &value, std::ostream *out)
{
    *out << value.name;
}

class ActivityColourReply : public SettingsRepositoryTest,
                            public testing::WithParamInterface<ColourReply> { };

TEST_P(ActivityColourReply, ReadsAsItsColoursOrFails)
{
    answer("GET", u"activity-colors"_s, 200, GetParam().body);
    if (GetParam().colours < 0) {
        const AppException failure
            = failureOf([&] { awaitTask(repository.getActivityColorSettings(kCompany)); });
        // A reply that cannot be read is reported with the section's prefix, like a server
        // failure, although its status was 200.
        EXPECT_TRUE(failure.message().startsWith(u"Failed to load activity color settings: "_s));
        return;
    }
    EXPECT_EQ(
        awaitTask(repository.getActivityColorSettings(kCompany)).colors.size(), GetParam().colours);
}

// Missing data, null data and an empty list in place of the colour map all read as no colours. A
// list in place of data itself, or as the whole body, must fail. In twoColours the innermost pairs
// make an object with the keys install and measure, hence 2.
INSTANTIATE_TEST_SUITE_P(Replies, ActivityColourReply,
    testing::Values(
        ColourReply { "coloursAsEmptyList", { { "data", { { "colors", Json::array() } } } }, 0 },
        ColourReply { "noData", Json::object(), 0 },
        ColourReply { "nullData", { { "data", nullptr } }, 0 },
        ColourReply { "twoColours",
            { { "data",
                { { "colors", { { "install", "#FF0000" }, { "measure", "#00FF00" } } } } } },
            2 },
        // Read as empty, the next save would wipe the company's colours.
        ColourReply { "dataAsList", { { "data", Json::array({ 1 }) } }, -1 },
        ColourReply { "bodyAsList", Json::array(), -1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SettingsRepositoryTest, KanbanStylesKeepOnlyTheEntriesThatAreStyles)
{
    // client_name holds an object of style fields, while value holds a number. The number is
    // dropped without failing the read, so one unusable entry does not cost the company its other
    // styles.
    answer("GET", u"kanban-card-styles"_s, 200,
        { { "data",
            { { "card_field_styles",
                { { "client_name", { { "sizeScale", "large" }, { "colorHex", "#112233" } } },
                    { "value", 7 } } } } } });

    const auto styles = awaitTask(repository.getKanbanCardStyles(kCompany));

    EXPECT_EQ(styles.keys(), QStringList { u"client_name"_s });
    EXPECT_EQ(styles.value(u"client_name")->sizeScale, u"large"_s);
}

TEST_F(SettingsRepositoryTest, SavingKanbanStylesWritesStylesAndReadsBackTheStoredOnes)
{
    // The reply names stage although the save below sends no styles, so the result can only have
    // come from the reply.
    answer("PUT", u"kanban-card-styles"_s, 200,
        { { "data", { { "card_field_styles", { { "stage", { { "weight", "bold" } } } } } } } });

    const auto stored = awaitTask(repository.updateKanbanCardStyles(kCompany, {}));

    // Saving uses the key styles while the reply uses card_field_styles. An empty set is sent as
    // an empty object and not left out.
    EXPECT_EQ(server.requests().first().json(), (Json { { "styles", Json::object() } }));
    EXPECT_EQ(stored.keys(), QStringList { u"stage"_s });
}

TEST_F(SettingsRepositoryTest, JobWorkflowListsReadAsEmptyMapsAndTheDefaultRules)
{
    // Both keys hold a list where a map or an object of rules belongs; neither makes the read
    // fail.
    answer("GET", u"job-workflow"_s, 200,
        { { "data",
            { { "checklist_templates", Json::array() },
                { "auto_schedule_rules", Json::array() } } } });

    const JobWorkflowSettings settings = awaitTask(repository.getJobWorkflowSettings(kCompany));

    EXPECT_TRUE(settings.checklistTemplates.isEmpty());
    // With a list in place of the rules the defaults apply: switched off, with 7 and 3 days.
    EXPECT_FALSE(settings.autoScheduleRules.enabled);
    EXPECT_EQ(settings.autoScheduleRules.templateToFabricationDays, 7);
    EXPECT_EQ(settings.autoScheduleRules.fabricationToInstallDays, 3);
}

TEST_F(SettingsRepositoryTest, NeverSavedCrmWorkflowHasTheBuiltInRulesUnlikeAnEmptyOne)
{
    answer("GET", u"crm-workflow"_s, 404, Json::object());
    EXPECT_EQ(awaitTask(repository.getCrmWorkflowSettings(kCompany)),
        CrmWorkflowSettings::builtInDefaults());
    // Keeps the two cases apart: were the built-in rules empty, a never saved section and an empty
    // one would look alike.
    EXPECT_FALSE(CrmWorkflowSettings::builtInDefaults().automaticTransitions.isEmpty());

    // Takes the place of the 404. The section now exists but holds no transitions, and the
    // built-in ones must not be filled in, or a company that had removed all of its transitions
    // would get them back.
    answer("GET", u"crm-workflow"_s, 200, { { "data", Json::object() } });
    EXPECT_TRUE(
        awaitTask(repository.getCrmWorkflowSettings(kCompany)).automaticTransitions.isEmpty());
}

TEST_F(SettingsRepositoryTest, NeverSavedQuoteWorkflowNamesOwnerAndAdminAsApprovers)
{
    // A missing section must still name somebody who can approve. The comparison includes the
    // order, owner before admin.
    answer("GET", u"quote-workflow"_s, 404, Json::object());
    EXPECT_EQ(awaitTask(repository.getQuoteWorkflowSettings(kCompany)).approverRoles,
        (QStringList { u"owner"_s, u"admin"_s }));
}

struct RefusalCase {
    const char *name;
    testsupport::CaseCall<void(SettingsRepository &)> call;
    const char *section;
    Json body;
    const char *expected; // exact message, or a prefix ending in ": "
};

void PrintTo(const RefusalCase &value, std::ostream *out)
{
    *out << value.name;
}

class SaveRefusal : public SettingsRepositoryTest,
                    public testing::WithParamInterface<RefusalCase> { };

TEST_P(SaveRefusal, TellsTheBackendsReasonWhereTheSectionHasOne)
{
    // Each row is a PUT refused with 422; section and body are what varies.
    answer("PUT", QString::fromUtf8(GetParam().section), 422, GetParam().body);

    const AppException failure = failureOf([&] { GetParam().call(repository); });

    // The ending ": " decides how strict the row is. "Check the logo." must be the whole message,
    // so a section prefix in front of it fails. "Failed to update quote PDF settings: " is only
    // the beginning, as the text after it is not fixed here.
    const QString expected = QString::fromUtf8(GetParam().expected);
    if (expected.endsWith(u": "_s))
        EXPECT_TRUE(failure.message().startsWith(expected)) << failure.message().toStdString();
    else
        EXPECT_EQ(failure.message(), expected);
}

// Shared by the three quote PDF rows. The settings sent do not matter, since the refusal is
// scripted.
const auto kSavePdf
    = [](SettingsRepository &r) { awaitTask(r.updateQuotePdfSettings(kCompany, {})); };
const auto kSaveColours
    = [](SettingsRepository &r) { awaitTask(r.updateActivityColorSettings(kCompany, {})); };

// Field messages come first, then message, then the section's prefix. In the first row errors
// holds a list and a plain string; both forms are taken in the order of the reply and joined by
// newlines, while the general "invalid" is not shown. An empty errors object counts as none, so
// "Check the logo." is used. An empty reply leaves only the prefixed text.
INSTANTIATE_TEST_SUITE_P(Replies, SaveRefusal,
    testing::Values(RefusalCase { "pdfFieldMessagesInOrder", kSavePdf, "quote-pdf",
                        { { "message", "invalid" },
                            { "errors",
                                { { "primary_color", { "Too dark.", "Not a colour." } },
                                    { "font_size", "Too small." } } } },
                        "Too dark.\nNot a colour.\nToo small." },
        RefusalCase { "pdfEmptyErrorsUsesMessage", kSavePdf, "quote-pdf",
            { { "errors", Json::object() }, { "message", "Check the logo." } }, "Check the logo." },
        RefusalCase { "pdfNothingToTell", kSavePdf, "quote-pdf", Json::object(),
            "Failed to update quote PDF settings: " },
        RefusalCase { "coloursMessage", kSaveColours, "activity-colors",
            { { "message", "Unknown activity type." } }, "Unknown activity type." },
        RefusalCase { "notificationDefaultsFieldMessages",
            [](SettingsRepository &r) {
                // The field's key contains a dot; it is treated like the others, and only its
                // message is shown.
                awaitTask(r.updateCompanyNotificationDefaults(kCompany, Json::object()));
            },
            "notifications",
            { { "message", "invalid" },
                { "errors",
                    { { "client_activity_reminders.enabled", "Must be true or false." } } } },
            "Must be true or false." },
        RefusalCase { "calendarMessage",
            [](SettingsRepository &r) {
                // The calendar fails as answered, so the expected text is the bare message without
                // a prefix.
                awaitTask(
                    r.updateCalendarSettings(kCompany, CalendarSettings::defaults().toJson()));
            },
            "calendar", { { "message", "Bad hours." } }, "Bad hours." },
        RefusalCase { "calendarFieldMessages",
            [](SettingsRepository &r) {
                // Field messages win over the general "invalid" for the calendar too.
                awaitTask(
                    r.updateCalendarSettings(kCompany, CalendarSettings::defaults().toJson()));
            },
            "calendar",
            { { "message", "invalid" },
                { "errors", { { "buffer_time_minutes", "Must be 0 or more." } } } },
            "Must be 0 or more." }),
    [](const auto &info) { return std::string(info.param.name); });

// A refused right on the calendar is the backend's refusal, in its words, not a failure of the
// section.
TEST_F(SettingsRepositoryTest, ARefusedCalendarWriteTellsTheBackendsWords)
{
    for (const char *section : { "calendar", "calendar/holidays" }) {
        // The comparison goes through string_view because == on two char pointers would compare
        // addresses. The calendar is saved with PUT and a holiday added with POST, so each path is
        // scripted for its own method.
        answer(section == std::string_view("calendar") ? "PUT" : "POST", QString::fromUtf8(section),
            403, { { "message", "You may not edit this company." } });
    }
    const AppException saving = failureOf([&] {
        awaitTask(
            repository.updateCalendarSettings(kCompany, CalendarSettings::defaults().toJson()));
    });
    EXPECT_EQ(saving.message(), u"You may not edit this company."_s);
    // The status survives along with the text, so a caller can recognise a refused right.
    EXPECT_EQ(saving.statusCode(), 403);
    const AppException adding
        = failureOf([&] { awaitTask(repository.addHoliday(kCompany, christmas())); });
    EXPECT_EQ(adding.message(), u"You may not edit this company."_s);
}

TEST_F(SettingsRepositoryTest, SavingPdfSettingsWritesBackWhatCouldNotBeRead)
{
    // A list of plain strings, a form that cannot be read as element styles.
    const Json damaged = Json::array({ "not", "styles" });
    answer("GET", u"quote-pdf"_s, 200, { { "data", { { "element_styles", damaged } } } });
    answer("PUT", u"quote-pdf"_s, 200, { { "data", Json::object() } });

    // The read must not fail on the damaged value, and the returned settings have to carry it
    // along, because the save below sends that same object.
    const QuotePdfSettings read = awaitTask(repository.getQuotePdfSettings(kCompany));
    awaitTask(repository.updateQuotePdfSettings(kCompany, read));

    // last() is the PUT, as the GET came before it. If the save sent defaults in place of the
    // value, merely opening and saving the settings would destroy what is stored.
    EXPECT_EQ(server.requests().last().json()["element_styles"], damaged);
}

TEST_F(SettingsRepositoryTest, OnboardingBodiesSayWhatTheyChange)
{
    // Three answers serve four calls: dismissing the checklist and saving interests both go to PUT
    // onboarding.
    answer("PUT", u"onboarding"_s, 200, Json::object());
    answer("POST", u"onboarding/dismiss-item"_s, 200, Json::object());
    answer("PUT", u"notifications"_s, 200, Json::object());

    awaitTask(repository.dismissSetupChecklist(kCompany));
    awaitTask(repository.dismissSetupChecklistItem(kCompany, u"logo"_s));
    awaitTask(repository.saveFeatureInterests(kCompany, { u"cut_lists"_s, u"routes"_s }));
    awaitTask(repository.updatePaymentReceivedNotification(kCompany, true, { u"a@b.test"_s }));

    const auto &requests = server.requests();
    ASSERT_EQ(requests.size(), 4);
    // Whole bodies are compared, so a key too many fails as well. The two PUTs to onboarding
    // differ only in their body, and each names just the setting it changes.
    EXPECT_EQ(requests[0].json(), (Json { { "setup_checklist_dismissed", true } }));
    EXPECT_EQ(requests[1].json(), (Json { { "item_key", "logo" } }));
    EXPECT_EQ(requests[2].json(), (Json { { "feature_interests", { "cut_lists", "routes" } } }));
    // enabled and recipients travel together under payment_received, and a single recipient is
    // still sent as a list.
    EXPECT_EQ(requests[3].json(),
        (Json {
            { "payment_received", { { "enabled", true }, { "recipients", { "a@b.test" } } } } }));
}

} // namespace settingsrepositorytest
