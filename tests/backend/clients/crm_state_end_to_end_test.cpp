/*
 * Drives the client, project, quote and account notifiers through a state container whose API
 * client talks to a live backend, and checks that a change shows up in the lists and details
 * holding the record. A test first calls `settled` on the providers it watches, which loads them
 * and keeps them listened to, then awaits a mutation. Where the new state must be there once the
 * task is done, it reads the container directly; where a refetch may still be under way, it polls
 * with `eventually`. The last test instead fills the server directly and checks the paged fetch.
 */
#include "live_client.h"

#include "core/providers/http_client_provider.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/common/company/current_company_id_provider.h"
#include "presentation/common/projects/project_lookups_provider.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/common/projects/projects_provider.h"
#include "presentation/common/quotes/quote_lookups_provider.h"
#include "presentation/features/quotes/quote_list/quotes_notifier.h"

#include "support/wait.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;

// The CRM state over the application's own client against the stand-in: what each mutation
// changes on the server reaches every list and detail it names.
namespace crmstateendtoend {

using backendtest::Json;

class CrmStateEndToEnd : public backendtest::LiveClientTest {
protected:
    // The overrides are in place before a test reads its first provider, so nothing is fetched
    // through another API client or for another company. The id is copied into the lambda, which
    // then needs nothing from the fixture.
    CrmStateEndToEnd()
    {
        container.overrideWithValue(apiClientProvider, apiClient());
        container.overrideWith(currentCompanyIdProvider,
            [company = companyId](state::Ref &) { return std::optional<QString>(company); });
    }

    // Loads a provider and waits up to 20 seconds for it to stop loading. That also ends with an
    // error, so the result need not hold a value.
    template <typename P> auto settled(const P &provider)
    {
        // The callback does nothing; the subscription is what matters, for it keeps the provider
        // listened to while later mutations run.
        kept.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        container.settle();
        EXPECT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(provider).isLoading(); }, std::chrono::seconds(20)));
        return container.read(provider);
    }
    // Reads the state afresh at each poll. One that is loading again does not count, even with an
    // old value in it, and `holds` sees a value only after `hasValue` has said there is one.
    template <typename P, typename F> bool eventually(const P &provider, F holds)
    {
        return testsupport::waitUntil([&] {
            const auto value = container.read(provider);
            return !value.isLoading() && value.hasValue() && holds(value.value());
        });
    }

    // Goes through the writes notifier and not the list's own, so the client list has to pick up a
    // change made elsewhere.
    Client newClient(const QString &name)
    {
        NewClient client;
        client.fields.name = name;
        return awaitTask(container.notifier(clientWritesProvider)->createClient(client));
    }

    // As a member of the derived class it is destroyed before those of the base, so the
    // subscriptions end first.
    std::vector<state::Subscription> kept;
};

template <typename T> bool containsId(const QList<T> &records, const QString &id)
{
    return std::any_of(records.cbegin(), records.cend(), [&id](const T &r) { return r.id == id; });
}

TEST_F(CrmStateEndToEnd, ProjectsCreatedChangedMovedAndDeletedReachEveryList)
{
    // A client write brings the lists that are shown up to date: the client list is one here.
    settled(clientsProvider);
    settled(projectsProvider);
    settled(allProjectsProvider);
    const Client ana = newClient(u"Ana Souza"_s);
    EXPECT_TRUE(containsId(container.read(clientsProvider).value(), ana.id));
    // Keyed by the client and loaded while still empty, so the project can appear in it only
    // through a refresh after the create.
    const auto anasProjects = projectsListProvider(ProjectsListKey { .clientId = ana.id });
    EXPECT_TRUE(settled(anasProjects).value().isEmpty());

    const auto projects = container.notifier(projectsProvider);
    NewProject draft;
    draft.clientId = ana.id;
    draft.fields.title = u"Oak kitchen"_s;
    const Project created = awaitTask(projects->createProject(draft));
    EXPECT_TRUE(containsId(container.read(projectsProvider).value(), created.id));
    EXPECT_TRUE(containsId(container.read(allProjectsProvider).value(), created.id))
        << "the board waited for its new fetch";
    EXPECT_TRUE(eventually(
        anasProjects, [&](const QList<Project> &list) { return containsId(list, created.id); }));

    // Loaded before the update, so the new title proves that an open detail is brought up to date.
    const auto detail = projectDetailProvider(created.id);
    settled(detail);
    ProjectUpdate update;
    update.id = created.id;
    update.clientId = ana.id;
    update.fields.title = u"Walnut kitchen"_s;
    awaitTask(projects->updateProject(update));
    EXPECT_TRUE(
        eventually(detail, [](const Project &p) { return p.title == u"Walnut kitchen"_s; }));

    // The stage is sent as the slug design and must come back in the list as ProjectStage::Design.
    awaitTask(
        projects->updateProjectStage(StageChange { created.id, { .slug = u"design"_s }, {} }));
    EXPECT_TRUE(eventually(projectsProvider, [&](const QList<Project> &list) {
        return std::any_of(list.cbegin(), list.cend(), [&](const Project &p) {
            return p.id == created.id && p.stage == ProjectStage::Design;
        });
    }));

    EXPECT_NO_THROW(awaitTask(projects->deleteProject(created.id)));
    EXPECT_FALSE(containsId(container.read(projectsProvider).value(), created.id));
    EXPECT_FALSE(containsId(container.read(allProjectsProvider).value(), created.id));
    EXPECT_TRUE(eventually(
        anasProjects, [&](const QList<Project> &list) { return !containsId(list, created.id); }));
}

TEST_F(CrmStateEndToEnd, QuotesCreatedChangedAndDeletedReachTheLists)
{
    NewProject draft;
    draft.fields.title = u"Bath vanity"_s;
    settled(projectsProvider);
    const Project project = awaitTask(container.notifier(projectsProvider)->createProject(draft));
    settled(quotesProvider);
    const auto projectQuotes = quotesListProvider(QuotesListKey { .projectId = project.id });
    settled(projectQuotes);

    const auto quotes = container.notifier(quotesProvider);
    QuoteDraft quote;
    quote.projectId = project.id;
    quote.name = u"First option"_s;
    quote.total = 1200;
    const Quote created = awaitTask(quotes->createQuote(quote));
    EXPECT_TRUE(eventually(
        quotesProvider, [&](const QList<Quote> &list) { return containsId(list, created.id); }));

    QuoteChanges changes;
    changes.name = u"Second option"_s;
    awaitTask(quotes->updateQuote(created.id, changes));
    EXPECT_TRUE(std::any_of(container.read(quotesProvider).value().cbegin(),
        container.read(quotesProvider).value().cend(),
        [&](const Quote &q) { return q.id == created.id && q.name == u"Second option"_s; }))
        << "the update waited for the reload";

    // Asks only that the status moved from the one given at creation, whichever it is now.
    const Quote submitted = awaitTask(quotes->submitForApproval(created.id, {}, u"ok?"_s));
    EXPECT_NE(submitted.approvalStatus, created.approvalStatus);

    awaitTask(quotes->deleteQuote(created.id));
    EXPECT_FALSE(containsId(container.read(quotesProvider).value(), created.id));
    EXPECT_TRUE(eventually(
        projectQuotes, [&](const QList<Quote> &list) { return !containsId(list, created.id); }));
}

TEST_F(CrmStateEndToEnd, TheApprovalLinkIsGivenAndTheDepositRequestPreviewed)
{
    NewProject draft;
    draft.fields.title = u"Pantry"_s;
    settled(projectsProvider);
    const Project project = awaitTask(container.notifier(projectsProvider)->createProject(draft));
    QuoteDraft quote;
    quote.projectId = project.id;
    settled(quotesProvider);
    const auto quotes = container.notifier(quotesProvider);
    // Only the project is set on this quote; the link and the preview are asked for without a name
    // or a total.
    const Quote created = awaitTask(quotes->createQuote(quote));
    // The approval link opens the quote without a session.
    EXPECT_TRUE(
        awaitTask(quotes->getQuoteAcceptLink(created.id)).contains(u"/quote-links/view/"_s));
    const auto preview = awaitTask(quotes->depositRequestPreview(created.id));
    EXPECT_FALSE(preview.value("subject", std::string()).empty()) << preview.dump();
    // The request's body must carry the same kind of link, one under /quote-links/view/.
    EXPECT_NE(preview.value("html", std::string()).find("/quote-links/view/"), std::string::npos);
}

TEST_F(CrmStateEndToEnd, ClientsAndAccountsFollowTheirChanges)
{
    settled(clientsProvider);
    // Accounts are watched through two providers: the notifier of this one makes the changes, and
    // the list provider below has to follow.
    settled(accountsProvider);
    settled(accountsListProvider);
    const Client ana = newClient(u"Ana"_s);
    ClientUpdate update;
    update.id = ana.id;
    update.fields.name = u"Ana Lima"_s;
    awaitTask(container.notifier(clientWritesProvider)->updateClient(update));
    EXPECT_TRUE(std::any_of(container.read(clientsProvider).value().cbegin(),
        container.read(clientsProvider).value().cend(),
        [&](const Client &c) { return c.id == ana.id && c.name == u"Ana Lima"_s; }));
    EXPECT_NO_THROW(awaitTask(container.notifier(clientsProvider)->deleteClient(ana.id, false)));
    EXPECT_FALSE(containsId(container.read(clientsProvider).value(), ana.id));

    NewAccount account;
    account.fields.name = u"North Yard"_s;
    const Account created = awaitTask(container.notifier(accountsProvider)->createAccount(account));
    EXPECT_TRUE(containsId(container.read(accountsProvider).value(), created.id));
    EXPECT_TRUE(eventually(accountsListProvider,
        [&](const QList<Account> &list) { return containsId(list, created.id); }));
    EXPECT_NO_THROW(awaitTask(container.notifier(accountsProvider)->deleteAccount(created.id)));
    EXPECT_TRUE(eventually(accountsListProvider,
        [&](const QList<Account> &list) { return !containsId(list, created.id); }));
}

TEST_F(CrmStateEndToEnd, TheBoardPagesThroughEveryProject)
{
    constexpr int kProjects = 1050;
    // Posted straight to the server before the list is first read, so its content comes from
    // fetching alone and not from notifiers adding records.
    for (int i = 0; i < kProjects; ++i) {
        const Json project { { "title", "Job " + std::to_string(i) } };
        ASSERT_LT(backend.json("POST", u"/projects"_s, project, ownerToken).status, 300);
    }
    const auto all = settled(allProjectsProvider);
    ASSERT_TRUE(all.hasValue());
    EXPECT_EQ(all.value().size(), kProjects);
    // The size alone would pass if one record came twice and another was lost; the set of ids
    // drops repeats, so both at 1050 mean every project came once.
    QSet<QString> ids;
    for (const Project &p : all.value())
        ids.insert(p.id);
    EXPECT_EQ(ids.size(), kProjects) << "no page repeated";
}

} // namespace crmstateendtoend
