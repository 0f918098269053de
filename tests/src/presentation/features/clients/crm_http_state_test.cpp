/*
 * Puts CRM state providers in front of a scripted HTTP server and checks both the requests they
 * send and the state each reply leaves behind. A test scripts its replies, brings a provider to
 * rest with settled, calls the notifier, then compares the recorded requests with what the
 * container holds. Replies for one path are served in the order they were scripted, and a single
 * one can answer repeated requests. The parameterized suite at the end puts eight type changes
 * through one scenario.
 */
#include "../../../core/network/network_fixture.h"

#include "core/errors/app_exception.h"
#include "presentation/common/clients/contacts_notifiers.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/email/communication_logs_provider.h"
#include "presentation/common/projects/contract_provider.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/quotes/pricing_settings_provider.h"
#include "presentation/features/clients/accounts/account_types_notifier.h"
#include "presentation/features/projects/shared/project_types_notifier.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "support/scripted_server.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace crmhttpstatetest {

inline const auto signedInCompany = state::stateProvider(
    [](state::Ref &) -> std::optional<QString> { return QStringLiteral("5"); },
    state::Lifetime::KeepAlive);

/// The CRM holders that call the shared client directly, against the scripted server.
class CrmHttpState : public nettest::SharedClientTest {
protected:
    CrmHttpState()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        // Watched rather than read once, so setting signedInCompany in a test also moves the
        // providers that depend on the company id.
        container.overrideWith(
            currentCompanyIdProvider, [](state::Ref &ref) { return ref.watch(signedInCompany); });
    }

public:
    // Public because the callables made by shownList are not members and cannot reach the
    // protected settled.
    template <typename P> void settledList(const P &provider) { settled(provider); }
    // True when a finished load holds exactly one entry. A reload still under way counts as not
    // read, even if an earlier list is still held.
    template <typename P> bool listRead(const P &provider)
    {
        const auto value = container.read(provider);
        return value.hasValue() && !value.isLoading() && value.value().size() == 1;
    }

protected:
    // Returns the state once loading ends, which may be an error as well as a value. A timeout is
    // recorded but does not stop the test, so the state can then still be loading.
    template <typename P> auto settled(const P &provider)
    {
        // Stored in the fixture, because a subscription held here would end with this method while
        // later steps still need the provider listened to.
        kept.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
    // Matches the exact path and ignores the method, so it suits paths that a test uses with one
    // method.
    qsizetype requestsTo(const QString &path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&path](const testsupport::RecordedRequest &r) { return r.path == path; });
    }

    // A member of the derived class, so the subscriptions go before the container in the base
    // fixture does.
    std::vector<state::Subscription> kept;
};

Json contractJson()
{
    return Json { { "id", "9" }, { "company_id", "5" }, { "project_id", "3" }, { "client_id", "2" },
        { "title", "Agreement" }, { "body_html", "<p>Terms</p>" } };
}

// A missing address and an empty one must both leave the key out, so the backend gets {} twice.
TEST_F(CrmHttpState, SendingWithoutAnAddressSendsAnEmptyObject)
{
    server.script("POST", u"/api/v1/contracts/9/send"_s, ScriptedReply::json(200, Json::object()));
    const auto contracts = container.notifier(contractProvider);
    for (const std::optional<QString> &email : { std::optional<QString>(), std::optional(u""_s) })
        EXPECT_NO_THROW(testsupport::awaitTask(contracts->sendContract(u"9"_s, email)));
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests().at(0).json(), Json::object());
    EXPECT_EQ(server.requests().at(1).json(), Json::object());
}

// The 201 says the contract was made, but its data is an array instead of a contract. There is
// nothing to return, so the call throws, and the project's list is not read again.
TEST_F(CrmHttpState, ContractCreatedButUnreadableIsAFailureAndLeavesTheList)
{
    server.script("GET", u"/api/v1/projects/3/contracts"_s,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    server.script("POST", u"/api/v1/contracts"_s,
        ScriptedReply::json(201, Json { { "data", Json::array() } }));
    settled(projectContractListProvider(u"3"_s));
    EXPECT_ANY_THROW(testsupport::awaitTask(
        container.notifier(contractProvider)->createContract(u"t1"_s, u"3"_s)));
    // Lets pending updates and queued events run first. Without this the count could be 1 merely
    // because a reload had not gone out yet.
    container.settle();
    testsupport::runQueuedWork();
    EXPECT_EQ(requestsTo(u"/api/v1/projects/3/contracts"_s), 1);
}

TEST_F(CrmHttpState, CreatedContractReloadsTheProjectsList)
{
    server.script("GET", u"/api/v1/projects/3/contracts"_s,
        ScriptedReply::json(200, Json { { "data", Json::array() } }));
    server.script("POST", u"/api/v1/contracts"_s,
        ScriptedReply::json(201, Json { { "data", contractJson() } }));
    settled(projectContractListProvider(u"3"_s));
    EXPECT_EQ(testsupport::awaitTask(
                  container.notifier(contractProvider)->createContract(u"t1"_s, u"3"_s))
                  .id,
        u"9"_s);
    // Compares the whole body, so an extra key fails too. Checked before waiting for the reload,
    // whose GET would become the last request.
    EXPECT_EQ(server.requests().back().json(),
        (Json { { "contract_template_id", "t1" }, { "project_id", "3" } }));
    // The load by settled plus the reload makes 2. The reload need not be finished when
    // createContract returns, hence the wait.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return requestsTo(u"/api/v1/projects/3/contracts"_s) == 2; }));
}

// Entry 2 has no slug. The provider turns into an error instead of showing entry 1 alone.
TEST_F(CrmHttpState, ATemplateWithoutSlugFailsTheWholeList)
{
    server.script("GET", u"/api/v1/kanban-stages/contract-templates"_s,
        ScriptedReply::json(200,
            Json { { "data",
                Json::array({ Json { { "id", "1" }, { "slug", "a" }, { "name", "A" } },
                    Json { { "id", "2" }, { "name", "B" } } }) } }));
    EXPECT_TRUE(settled(contractTemplateOptionsProvider).hasError());
}

TEST_F(CrmHttpState, LogsWithoutDataAreEmptyAndADocumentsMailsAskForItsId)
{
    // Neither reply has a data key, which must be taken as no logs rather than as an error.
    server.script("GET", u"/api/v1/email-logs"_s, ScriptedReply::json(200, Json::object()));
    server.script("GET", u"/api/v1/sms-logs"_s, ScriptedReply::json(200, Json::object()));
    const auto projectLogs = settled(projectEmailLogsProvider(u"p1"_s));
    ASSERT_TRUE(projectLogs.hasValue());
    EXPECT_TRUE(projectLogs.value().isEmpty());
    EXPECT_EQ(server.requests().back().query.toString(), u"project_id=p1"_s);
    // An invoice's or a quote's own mails, not its project's.
    settled(invoiceEmailLogsProvider(u"i1"_s));
    EXPECT_EQ(server.requests().back().query.toString(), u"invoice_id=i1"_s);
    settled(quoteEmailLogsProvider(u"q1"_s));
    EXPECT_EQ(server.requests().back().query.toString(), u"quote_id=q1"_s);
    // For SMS the invoice's id travels in project_id, and type=invoice tells what the id belongs
    // to.
    settled(invoiceSmsLogsProvider(u"i1"_s));
    EXPECT_EQ(server.requests().back().query.toString(), u"project_id=i1&type=invoice"_s);
}

// The refusal reaches the caller as an exception and also stays in the provider as its error,
// where a view can read it.
TEST_F(CrmHttpState, FailedResendIsRaisedAndShown)
{
    server.script("POST", u"/api/v1/email-logs/4/resend"_s,
        ScriptedReply::json(500, Json { { "message", "mail down" } }));
    kept.push_back(container.listen(emailLogProvider, [](const auto &, const auto &) {}));
    const auto notifier = container.notifier(emailLogProvider);
    EXPECT_ANY_THROW(testsupport::awaitTask(notifier->resend(u"4"_s)));
    EXPECT_TRUE(container.read(emailLogProvider).hasError());
}

// GET fails and PUT succeeds on the same path. The settings returned by the PUT must replace the
// load error themselves, since another GET would answer 500 again.
TEST_F(CrmHttpState, PricingLoadFailureIsAnErrorThatAnUpdateReplaces)
{
    server.script("GET", u"/api/v1/companies/5/pricing/settings"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script("PUT", u"/api/v1/companies/5/pricing/settings"_s,
        ScriptedReply::json(
            200, Json { { "data", Json { { "id", "1" }, { "company_id", "5" } } } }));
    EXPECT_TRUE(settled(pricingSettingsProvider).hasError());
    const auto notifier = container.notifier(pricingSettingsProvider);
    EXPECT_NO_THROW(testsupport::awaitTask(
        notifier->updateSettings(Json { { "default_payment_type", "deposit" } })));
    EXPECT_EQ(server.requests().back().json(), (Json { { "default_payment_type", "deposit" } }));
    const auto value = container.read(pricingSettingsProvider);
    ASSERT_TRUE(value.hasValue() && value.value().has_value());
    EXPECT_FALSE(value.hasError());
}

TEST_F(CrmHttpState, SignedOutPricingIsNoneAndCannotBeSaved)
{
    container.set(signedInCompany, std::optional<QString>());
    const auto value = settled(pricingSettingsProvider);
    // Having no company is a finished load with an empty optional inside, not an error.
    ASSERT_TRUE(value.hasValue());
    EXPECT_FALSE(value.value().has_value());
    EXPECT_THROW(testsupport::awaitTask(
                     container.notifier(pricingSettingsProvider)->updateSettings(Json::object())),
        AppException);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_F(CrmHttpState, PricingFollowsTheCompany)
{
    server.script("GET", u"/api/v1/companies/*"_s,
        ScriptedReply::json(200, Json { { "data", Json { { "id", "1" } } } }));
    settled(pricingSettingsProvider);
    container.set(signedInCompany, std::optional<QString>(u"6"_s));
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return requestsTo(u"/api/v1/companies/6/pricing/settings"_s) == 1; }));
}

// A change and the reload after it fail separately. The delete is accepted and does not throw
// although the reload gets a 500, which shows in the state instead; a refused set-primary does
// throw.
TEST_F(CrmHttpState, ContactChangeSucceedsEvenWhenTheReloadFails)
{
    server.script("GET", u"/api/v1/clients/c1/contacts"_s,
        ScriptedReply::json(200, Json { { "data", Json { { "contacts", Json::array() } } } }));
    server.script("GET", u"/api/v1/clients/c1/contacts"_s,
        ScriptedReply::json(500, Json { { "message", "down" } }));
    server.script(
        "DELETE", u"/api/v1/clients/c1/contacts/k1"_s, ScriptedReply::json(200, Json::object()));
    server.script("POST", u"/api/v1/clients/c1/contacts/k1/set-primary"_s,
        ScriptedReply::json(500, Json { { "message", "no" } }));
    const auto member = clientContactsCrudProvider(u"c1"_s);
    ASSERT_TRUE(settled(member).hasValue());
    const auto contacts = container.notifier(member);
    EXPECT_NO_THROW(testsupport::awaitTask(contacts->deleteContact(u"k1"_s)));
    EXPECT_TRUE(container.read(member).hasError());
    EXPECT_ANY_THROW(testsupport::awaitTask(contacts->setPrimary(u"k1"_s)));
}

Json projectsReply(std::initializer_list<const char *> ids)
{
    Json list = Json::array();
    for (const char *id : ids)
        list.push_back(Json { { "id", id }, { "company_id", "5" }, { "title", id } });
    return Json { { "data", list } };
}

TEST_F(CrmHttpState, ARefusedProjectDeleteIsRolledBack)
{
    server.script(
        "GET", u"/api/v1/projects"_s, ScriptedReply::json(200, projectsReply({ "1", "2", "3" })));
    // The 100 ms delay keeps the delete unanswered while the test looks at the shortened list.
    server.script("DELETE", u"/api/v1/projects/2"_s,
        ScriptedReply::json(500, Json { { "message", "locked" } }).withDelay(100));
    const auto before = settled(projectsProvider);
    ASSERT_TRUE(before.hasValue());
    // Kept without awaiting it, so the state can be read while the request is under way.
    auto deleting = container.notifier(projectsProvider)->deleteProject(u"2"_s);
    container.settle();
    EXPECT_EQ(container.read(projectsProvider).value().size(), 2) << "removed at once";
    EXPECT_ANY_THROW(testsupport::awaitTask(std::move(deleting)));
    EXPECT_EQ(container.read(projectsProvider), before);
}

Json quotesReply(const char *id)
{
    return Json { { "data", Json::array({ Json { { "id", id }, { "company_id", "5" } } }) },
        { "meta", Json { { "current_page", 1 }, { "last_page", 1 } } } };
}

// Replies go out by order of arrival: the drafts filter gets draft after 300 ms, the sent filter
// gets sent at once. The draft reply thus comes in when sent is already shown and has to be
// dropped.
TEST_F(CrmHttpState, OfTwoOverlappingLoadsOnlyTheNewestIsShown)
{
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, quotesReply("first")));
    settled(quotesProvider);
    // The older load (drafts) answers last.
    server.script(
        "GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, quotesReply("draft")).withDelay(300));
    server.script("GET", u"/api/v1/quotes"_s, ScriptedReply::json(200, quotesReply("sent")));
    const auto quotes = container.notifier(quotesProvider);
    QuotesFilter drafts;
    drafts.status = u"draft"_s;
    quotes->setFilters(drafts, std::nullopt);
    container.settle();
    // The drafts request must reach the server before the filter changes again, or it might take
    // the wrong reply or not be sent at all.
    ASSERT_TRUE(server.waitForRequests(2));
    QuotesFilter sent;
    sent.status = u"sent"_s;
    quotes->setFilters(sent, std::nullopt);
    container.settle();
    const auto shown = [&] {
        const auto value = container.read(quotesProvider);
        return value.hasValue() && !value.isLoading() && value.value().size() == 1
            ? value.value().front().id
            : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return server.requests().size() == 3; }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return shown() == u"sent"_s; }));
    // Watches for 500 ms, longer than the 300 ms delay, so the late draft reply falls inside that
    // time.
    EXPECT_TRUE(testsupport::holdsFor(
        [&] { return shown() == u"sent"_s; }, std::chrono::milliseconds(500)));
}

// The company's project and account types: each change reads the shown list again once the
// backend took it; a refused change leaves the list as it was read.
struct TypeChange {
    // Becomes the last part of the test's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char *name;
    const char *list;
    const char *method;
    const char *path;
    // Shows the list and tells whether it has been read.
    std::function<std::function<bool()>(CrmHttpState &)> show;
    std::function<QCoro::Task<>(state::Container &)> change;
};

// Hides the provider's type behind std::function, so lists of different types fit in one
// TypeChange. The provider is captured by reference and used long after this returns: pass one
// that outlives the test run, not a temporary.
template <typename P> auto shownList(const P &provider)
{
    return [&provider](CrmHttpState &test) -> std::function<bool()> {
        test.settledList(provider);
        return [&test, &provider] { return test.listRead(provider); };
    };
}

class TypeListChange : public CrmHttpState, public testing::WithParamInterface<TypeChange> { };

// Reads of the list go to 1 when it is shown, 2 after the accepted change, and stay at 2 after the
// refused one.
TEST_P(TypeListChange, IsReadAgainOnlyAfterTheBackendTookTheChange)
{
    const TypeChange &c = GetParam();
    const QString list = QString::fromUtf8(c.list);
    const Json type { { "id", "t1" }, { "slug", "kitchen" }, { "name", "Kitchen" } };
    server.script("GET", list, ScriptedReply::json(200, Json { { "data", { type } } }));
    server.script(
        c.method, QString::fromUtf8(c.path), ScriptedReply::json(200, Json { { "data", type } }));
    // Filters on GET because a create posts to the list's own path; requestsTo would count that
    // POST as a read.
    const auto readsOf = [this](const QString &path) {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&path](const testsupport::RecordedRequest &r) {
                return r.method == "GET" && r.path == path;
            });
    };
    const std::function<bool()> read = c.show(*this);
    ASSERT_TRUE(read());
    ASSERT_EQ(readsOf(list), 1);

    EXPECT_NO_THROW(testsupport::awaitTask(c.change(container)));
    // Checked without waiting, so the change has to finish its reload before it completes.
    EXPECT_EQ(readsOf(list), 2) << "read again before the change returned";
    EXPECT_TRUE(read());

    // Scripted after the accepted change, so the 200 goes to the first run and the 422 to the
    // second.
    server.script(c.method, QString::fromUtf8(c.path),
        ScriptedReply::json(422, Json { { "message", "Name taken." } }));
    EXPECT_THROW(testsupport::awaitTask(c.change(container)), AppException);
    container.settle();
    testsupport::runQueuedWork();
    EXPECT_EQ(readsOf(list), 2);
    EXPECT_TRUE(read());
}

INSTANTIATE_TEST_SUITE_P(Types, TypeListChange,
    testing::Values(TypeChange { "projectTypeCreated", "/api/v1/project-types", "POST",
                        "/api/v1/project-types", shownList(projectTypesProvider),
                        [](state::Container &c) -> QCoro::Task<> {
                            // These lambdas are coroutines that capture nothing. The container
                            // comes in as a parameter and outlives the task, which the test awaits
                            // before it ends.
                            co_await c.notifier(projectTypesProvider)
                                ->createProjectType(u"Closet"_s, u"#3366CC"_s, u"door"_s);
                        } },
        TypeChange { "projectTypeRenamed", "/api/v1/project-types", "PUT",
            "/api/v1/project-types/t1", shownList(projectTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(projectTypesProvider)
                    ->updateProjectType(u"t1"_s, u"Pantry"_s, std::nullopt, std::nullopt);
            } },
        TypeChange { "projectTypesReordered", "/api/v1/project-types", "POST",
            "/api/v1/project-types/reorder", shownList(projectTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(projectTypesProvider)->reorderProjectTypes({ u"t1"_s });
            } },
        TypeChange { "projectTypeDeleted", "/api/v1/project-types", "DELETE",
            "/api/v1/project-types/t1", shownList(projectTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(projectTypesProvider)->deleteProjectType(u"t1"_s);
            } },
        TypeChange { "accountTypeCreated", "/api/v1/account-types", "POST", "/api/v1/account-types",
            shownList(accountTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(accountTypesProvider)->create(u"Builder"_s);
            } },
        TypeChange { "accountTypeRenamed", "/api/v1/account-types", "PUT",
            "/api/v1/account-types/t1", shownList(accountTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(accountTypesProvider)->rename(u"t1"_s, u"Dealer"_s);
            } },
        TypeChange { "accountTypeSwitchedOff", "/api/v1/account-types", "PUT",
            "/api/v1/account-types/t1", shownList(accountTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(accountTypesProvider)->toggleActive(u"t1"_s, false);
            } },
        TypeChange { "accountTypeRemoved", "/api/v1/account-types", "DELETE",
            "/api/v1/account-types/t1", shownList(accountTypesProvider),
            [](state::Container &c) -> QCoro::Task<> {
                co_await c.notifier(accountTypesProvider)->remove(u"t1"_s);
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace crmhttpstatetest
