/*
 * Runs the company settings providers through the real repository against a scripted HTTP server,
 * checking both the state they show and the requests they send. A test scripts the replies by
 * method and path, loads a provider with settled(), saves through its notifier, then compares the
 * provider's value and the recorded requests. The cases cover defaults without a company, partial
 * saves, rollback after a refusal, reloads after a change notice, and facility-scoped calendar
 * settings. One parameterized suite needs no server and only parses notification settings.
 */
#include "presentation/common/settings/company_settings_holders.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "data/repositories/company/settings_repository.h"
#include "data/repositories/company/settings_repository_provider.h"
#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/crm_workflow_settings_provider.h"

#include "../../../core/network/network_fixture.h"

#include "support/wait.h"

#include "state/widgets.h"

#include <nlohmann/json.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace companysettingsholderstest {

using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// The `c1` here must match the id the fixture's company override returns, or the scripted replies
// would not be found; tests append the name of a settings group.
const QString kSettings = u"/api/v1/companies/c1/settings/"_s;

// The company settings holders over the real repository against a scripted server, for the
// company c1 or for no company.
class CompanySettingsHolders : public nettest::SharedClientTest {
protected:
    CompanySettingsHolders()
    {
        // `hasCompany` is read when the provider is evaluated, so a test without a company clears
        // it before it touches any settings provider.
        container.overrideWith(currentCompanyIdProvider,
            [this](state::Ref &) { return hasCompany ? std::optional(u"c1"_s) : std::nullopt; });
        container.overrideWithValue(
            settingsRepositoryProvider, std::make_shared<SettingsRepository>(client));
    }

    // Loads a provider and returns its state once it is no longer loading. The watch stays until
    // the fixture is destroyed, so the provider keeps a listener for the rest of the test. A
    // timeout is recorded as a failure but still returns the state, so callers that dereference
    // the value rely on the load having worked.
    template <typename P> auto settled(const P &provider)
    {
        _watches.push_back(state::watch(container, provider, &_owner, [](const auto &) {}));
        EXPECT_TRUE(waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }

    bool hasCompany = true;

private:
    // Declared before the subscriptions that refer to it, so it is destroyed after them.
    QObject _owner;
    std::vector<state::Subscription> _watches;
};

TEST_F(CompanySettingsHolders, WithoutACompanyEveryGroupIsItsDefaultAndNothingIsSent)
{
    hasCompany = false;
    EXPECT_EQ(settled(invoiceSettingsProvider).valueOrNull(), InvoiceSettings {});
    EXPECT_EQ(settled(quoteWorkflowSettingsProvider).valueOrNull(), QuoteWorkflowSettings {});
    EXPECT_EQ(settled(paymentReceivedNotificationProvider).valueOrNull(),
        PaymentReceivedNotificationConfig {});
    // Saves without a company finish without throwing. The job workflow is saved without having
    // been loaded first, so that path is covered too.
    awaitTask(container.notifier(invoiceSettingsProvider)->save(InvoiceSettings {}));
    awaitTask(container.notifier(jobWorkflowSettingsProvider)->save(JobWorkflowSettings {}));
    EXPECT_EQ(server.requests().size(), 0);
}

TEST_F(CompanySettingsHolders, AnUnsetQuoteWorkflowReadsAsTheDefault)
{
    // A 404 for this group means that nothing was ever set, so the provider must hold a value and
    // no error.
    server.script("GET", kSettings + u"quote-workflow"_s,
        ScriptedReply::json(404, Json { { "message", "Not found" } }));
    const auto value = settled(quoteWorkflowSettingsProvider);
    ASSERT_TRUE(value.hasValue());
    EXPECT_EQ(value.valueOrNull()->approverRoles, (QStringList { u"owner"_s, u"admin"_s }));
}

// One reply and what must be read from it. `data` is JSON text parsed in the test; `name` becomes
// part of the test's name, so it has to be unique and made of letters, digits or underscores.
struct PaymentCase {
    const char *name;
    const char *data;
    bool enabled;
    QStringList recipients;
};

class PaymentReceivedRead : public testing::TestWithParam<PaymentCase> { };

// The flag must be a JSON boolean: the string "true" reads as off. A missing group, or a reply
// that is an array, also gives off with no recipients instead of throwing.
TEST_P(PaymentReceivedRead, IsOnOnlyForABooleanTrue)
{
    const PaymentCase &c = GetParam();
    const auto config
        = PaymentReceivedNotificationConfig::fromNotificationSettings(Json::parse(c.data));
    EXPECT_EQ(config.enabled, c.enabled);
    EXPECT_EQ(config.recipients, c.recipients);
}

INSTANTIATE_TEST_SUITE_P(Replies, PaymentReceivedRead,
    testing::Values(
        PaymentCase { "on", R"({"payment_received":{"enabled":true,"recipients":["a@x.io"]}})",
            true, { u"a@x.io"_s } },
        PaymentCase { "textTrueIsOff", R"({"payment_received":{"enabled":"true"}})", false, {} },
        PaymentCase { "noGroup", R"({})", false, {} },
        PaymentCase { "notAnObject", R"([])", false, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(CompanySettingsHolders, ARefusedInvoiceSavePutsTheStateBackAndThrows)
{
    server.script("GET", kSettings + u"invoice"_s,
        ScriptedReply::json(200, Json { { "data", Json { { "default_due_days", 45 } } } }));
    server.script(
        "PUT", kSettings + u"invoice"_s, ScriptedReply::json(500, Json { { "message", "Boom" } }));
    // A copy of the state with 45 due days. The save tries 10 and the server answers 500, so the
    // provider must show 45 again.
    const auto before = settled(invoiceSettingsProvider);
    InvoiceSettings changed = *before.valueOrNull();
    changed.defaultDueDays = 10;
    EXPECT_ANY_THROW(awaitTask(container.notifier(invoiceSettingsProvider)->save(changed)));
    EXPECT_EQ(container.read(invoiceSettingsProvider).valueOrNull(), before.valueOrNull());
    EXPECT_FALSE(container.read(invoiceSettingsProvider).hasError());
}

// A save sends what differs from the settings shown, so that it never overwrites a key somebody
// else changed meanwhile; the reply is the whole record stored.
TEST_F(CompanySettingsHolders, AnInvoiceSaveSendsOnlyWhatChangedAndNothingWithoutAChange)
{
    server.script("GET", kSettings + u"invoice"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json { { "default_due_days", 45 }, { "default_notes", "Net 45, thank you" } } } }));
    server.script("PUT", kSettings + u"invoice"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json { { "default_due_days", 45 }, { "default_notes", nullptr },
                    { "tax_allocation_strategy", "last_invoice" } } } }));
    // Equal to what was loaded, so the first save has no difference to send and the load stays the
    // only request.
    InvoiceSettings changed = *settled(invoiceSettingsProvider).valueOrNull();
    const auto settings = container.notifier(invoiceSettingsProvider);
    awaitTask(settings->save(changed));
    EXPECT_EQ(server.requests().size(), 1) << "an unchanged save sends nothing";

    // A cleared value has to travel as an explicit null; leaving the key out would mean that it
    // did not change.
    changed.defaultNotes.reset();
    changed.taxAllocationStrategy = u"last_invoice"_s;
    awaitTask(settings->save(changed));
    // One load and one save. The 45 due days are the same as before, so `default_due_days` is
    // missing from the body compared below.
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(Json::parse(server.requests().back().body),
        (Json { { "default_notes", nullptr }, { "tax_allocation_strategy", "last_invoice" } }));
    EXPECT_EQ(container.read(invoiceSettingsProvider).valueOrNull()->taxAllocationStrategy,
        u"last_invoice"_s);
}

// Every section saves alike: a refusal reaches the caller, and no error stays in the section.
TEST_F(CompanySettingsHolders, ARefusedJobWorkflowSavePutsTheStateBackAndThrows)
{
    server.script("GET", kSettings + u"job-workflow"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    server.script("PUT", kSettings + u"job-workflow"_s,
        ScriptedReply::json(500, Json { { "message", "Boom" } }));
    // The rollback is checked against this earlier state, as the record being saved is a fresh
    // default one and not an edit of what was loaded.
    const auto before = settled(jobWorkflowSettingsProvider);
    EXPECT_ANY_THROW(
        awaitTask(container.notifier(jobWorkflowSettingsProvider)->save(JobWorkflowSettings {})));
    EXPECT_FALSE(container.read(jobWorkflowSettingsProvider).hasError());
    EXPECT_EQ(container.read(jobWorkflowSettingsProvider).valueOrNull(), before.valueOrNull());
}

// A section reads the company's data: the change notice of a write below the company's path
// loads it again, without the page asking.
TEST_F(CompanySettingsHolders, ASectionLoadsAgainWhenTheCompanyChanges)
{
    server.script("GET", kSettings + u"quote-workflow"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    settled(quoteWorkflowSettingsProvider);
    // Counts only reads of this one group, so other requests that the notice may set off cannot
    // disturb the count.
    const auto reads = [this] {
        return std::ranges::count_if(server.requests(), [](const auto &request) {
            return request.method == "GET" && request.path.endsWith(u"quote-workflow"_s);
        });
    };
    ASSERT_EQ(reads(), 1);
    // Nothing reads the provider after this line; the watch left by settled() is its only
    // listener, and the second request must come from the notice alone.
    container.resourcesChanged({ backendresource::company });
    EXPECT_TRUE(waitUntil([&] { return reads() == 2; }));
}

// Every board, form and card of a screen reads the workflow rules, each for a moment: one answer
// serves them all while the company stays.
TEST_F(CompanySettingsHolders, TheCrmWorkflowIsAskedOnceHoweverManyReadersComeAndGo)
{
    server.script("GET", kSettings + u"crm-workflow"_s,
        ScriptedReply::json(200, Json { { "data", Json::object() } }));
    for (int reader = 0; reader < 3; ++reader) {
        // Owner and subscription end with each pass, so no watch from this loop is left between
        // two readers. settled() would not do here, because its watch lasts for the whole test.
        QObject owner;
        const state::Subscription watching
            = state::watch(container, crmWorkflowSettingsProvider, &owner, [](const auto &) {});
        ASSERT_TRUE(
            waitUntil([&] { return !container.read(crmWorkflowSettingsProvider).isLoading(); }));
    }
    // Three readers, one request: an answer dropped with its last reader would give 3.
    EXPECT_EQ(std::ranges::count_if(server.requests(),
                  [](const auto &request) { return request.path.endsWith(u"crm-workflow"_s); }),
        1);
}

TEST_F(CompanySettingsHolders, AFacilitysCalendarSettingsNameTheFacilityInEveryRequest)
{
    // The scripted replies carry a slot of 15 minutes, which the check after loading looks for to
    // show that the value came from the server.
    CalendarSettings stored = CalendarSettings::defaults();
    stored.timeSlotDuration = 15;
    const Json settings = Json { { "data", stored.toJson() } };
    server.script("GET", kSettings + u"calendar"_s, ScriptedReply::json(200, settings));
    server.script("PUT", kSettings + u"calendar"_s, ScriptedReply::json(200, settings));
    server.script("POST", kSettings + u"calendar/holidays"_s, ScriptedReply::json(201, Json {}));
    // The removal names the holiday by its date in the path, so this must be the same date as the
    // one removed below.
    server.script(
        "DELETE", kSettings + u"calendar/holidays/2026-12-25"_s, ScriptedReply::json(200, Json {}));
    const auto facility = calendarSettingsProvider(u"f9"_s);
    const std::optional<CalendarSettings> loaded = settled(facility).valueOrNull();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->timeSlotDuration, 15);
    const auto notifier = container.notifier(facility);
    awaitTask(notifier->save(*loaded));
    Holiday holiday;
    holiday.date = u"2026-12-25"_s;
    holiday.name = u"Christmas"_s;
    awaitTask(notifier->addHoliday(holiday));
    awaitTask(notifier->removeHoliday(u"2026-12-25"_s));
    // Load, save, add, remove, and the reloads the writes set off, the last after the removal;
    // how many reloads there are depends on which ones overlap.
    ASSERT_TRUE(waitUntil([&] {
        // Looks for a read recorded after the removal. Until the DELETE is there, the first search
        // gives the end, the second has nothing to go through, and the wait goes on. Without this
        // wait the loop below could run before the last reload and miss its facility.
        const auto &requests = server.requests();
        const auto removal = std::ranges::find(
            requests, QByteArray("DELETE"), &testsupport::RecordedRequest::method);
        return std::find_if(removal, requests.end(), [](const auto &request) {
            return request.method == "GET";
        }) != requests.end();
    }));
    for (const auto &request : server.requests()) {
        // Reads and removals name it in the query, writes in the body.
        const bool inBody = request.method == "PUT" || request.method == "POST";
        // A body without the key gives an empty string, so a forgotten facility fails the
        // comparison for that request instead of throwing.
        const QString named = inBody
            ? QString::fromStdString(request.json().value("facility_id", std::string()))
            : request.query.queryItemValue(u"facility_id"_s);
        EXPECT_EQ(named, u"f9"_s) << request.method.toStdString();
    }
}

// A refused save used to leave an error in the state in place of the loaded settings; it now
// throws to the page that asked and keeps the settings shown.
TEST_F(CompanySettingsHolders, ARefusedCalendarSaveThrowsAndKeepsTheLoadedSettings)
{
    server.script("GET", kSettings + u"calendar"_s,
        ScriptedReply::json(200, Json { { "data", CalendarSettings::defaults().toJson() } }));
    server.script(
        "PUT", kSettings + u"calendar"_s, ScriptedReply::json(500, Json { { "message", "Boom" } }));
    // An empty facility stands for the company's own calendar, whose load must carry no query at
    // all, as the last check shows.
    const auto own = calendarSettingsProvider(QString());
    settled(own);
    CalendarSettings refused = CalendarSettings::defaults();
    // Flipping the flag makes the refused settings differ from the defaults whatever the default
    // is, so a state that was not put back would show.
    refused.requireClockPhoto = !refused.requireClockPhoto;
    EXPECT_THROW(awaitTask(container.notifier(own)->save(refused)), AppException);
    EXPECT_FALSE(container.read(own).hasError());
    EXPECT_EQ(container.read(own).valueOrNull(), CalendarSettings::defaults());
    EXPECT_TRUE(server.requests().first().query.isEmpty());
}

// Goes through an accepted save and then a refused one, so the rollback has to return to the last
// accepted settings and not to those first loaded.
TEST_F(CompanySettingsHolders, ACrmWorkflowSaveSendsTheFlagsAsGivenAndARefusalPutsTheStateBack)
{
    server.script("GET", kSettings + u"crm-workflow"_s,
        ScriptedReply::json(200, Json { { "data", Json { { "hide_project_values", true } } } }));
    const std::optional<CrmWorkflowSettings> before
        = settled(crmWorkflowSettingsProvider).valueOrNull();
    ASSERT_TRUE(before);
    CrmWorkflowSettings changed = *before;
    changed.hideProjectValues = false;
    changed.accountFirstProjects = true;
    // The reply is an empty object, so the state checked after the save can only come from the
    // settings that were passed in.
    server.script("PUT", kSettings + u"crm-workflow"_s, ScriptedReply::json(200, Json {}));
    awaitTask(container.notifier(crmWorkflowSettingsProvider)->save(changed));
    // The save's request must be the last one recorded here. Both flags are looked up with at(),
    // which throws on a missing key, so a flag turned off has to be sent as false and not left
    // out.
    const Json sent = server.requests().last().json();
    EXPECT_EQ(sent.at("hide_project_values"), false);
    EXPECT_EQ(sent.at("account_first_projects"), true);
    EXPECT_EQ(container.read(crmWorkflowSettingsProvider).valueOrNull(), changed);

    // The same path is scripted again, so the next save gets a 500 while the state already holds
    // `changed`.
    server.script("PUT", kSettings + u"crm-workflow"_s,
        ScriptedReply::json(500, Json { { "message", "Boom" } }));
    CrmWorkflowSettings refused = changed;
    // Derived from `changed`, so the refused settings are sure to differ from the state that must
    // remain.
    refused.restrictSalespersonPmRoles = !changed.restrictSalespersonPmRoles;
    EXPECT_ANY_THROW(awaitTask(container.notifier(crmWorkflowSettingsProvider)->save(refused)));
    EXPECT_EQ(container.read(crmWorkflowSettingsProvider).valueOrNull(), changed);
}

// No replies are scripted, as no request may go out: the calendar falls back to its defaults, and
// both saves and the holiday removal finish without throwing.
TEST_F(CompanySettingsHolders, WithoutACompanyTheCalendarAndCrmWritesSendNothing)
{
    hasCompany = false;
    const auto own = calendarSettingsProvider(QString());
    EXPECT_EQ(settled(own).valueOrNull(), CalendarSettings::defaults());
    awaitTask(container.notifier(own)->save(CalendarSettings::defaults()));
    awaitTask(container.notifier(own)->removeHoliday(u"2026-12-25"_s));
    awaitTask(container.notifier(crmWorkflowSettingsProvider)->save(CrmWorkflowSettings {}));
    EXPECT_EQ(server.requests().size(), 0);
}

} // namespace companysettingsholderstest
