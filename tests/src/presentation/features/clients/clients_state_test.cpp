/*
 * Tests how the client and account providers load, reload and undo a change, with a scripted
 * source standing in for the repository. The source records its calls as lines of text such as
 * "getClient c3", and the tests search or count those lines to see what was asked and how often. A
 * test scripts its replies, subscribes to a provider, acts through the notifier or the container,
 * and then checks the calls and the state. The order matters, because the first load starts from
 * the subscription and uses up the first scripted reply.
 */
#include "../../common/projects/crm_state_fixture.h"

#include "core/network/api_tables.h"
#include "core/network/backend_resources.h"
#include "presentation/common/clients/accounts_notifier.h"
#include "presentation/common/clients/client_lists_provider.h"
#include "presentation/common/clients/client_lookups_provider.h"
#include "presentation/common/clients/clients_notifier.h"
#include "presentation/features/clients/client_list/paginated_clients_notifier.h"

#include "support/case_call.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace crmstatetest {

Client client(const QString &id)
{
    Client c;
    c.id = id;
    return c;
}

// Holds one client but reports a total of 7, so a test can tell the server's total from the number
// of rows loaded.
PaginatedClients clientsPage(int page, int last, const QString &id)
{
    return PaginatedClients { { client(id) }, page, last, 7 };
}

// The providers differ in type, so a case carries a call that subscribes to one rather than the
// provider itself.
struct KeyedLoaderCase {
    const char *name;
    testsupport::CaseCall<void(state::Container &, std::vector<state::Subscription> &)> watch;
    QString expectedCall;
};

class ClientKeyedLoaders : public CrmStateTest,
                           public testing::WithParamInterface<KeyedLoaderCase> { };

TEST_P(ClientKeyedLoaders, AskTheRepositoryWithTheirKey)
{
    GetParam().watch(container, subscriptions);
    container.settle();
    // The recorded line must match as a whole, with unset parts written as search= or account=, so
    // a part of the key that gets lost fails the case.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return source->calls.contains(GetParam().expectedCall);
    })) << source->calls.join(u" | ").toStdString();
}

// The listener ignores the values, as only the load matters. The subscription goes into the
// caller's vector so that it outlives this call.
template <typename P> auto watching(P member)
{
    return [member](state::Container &container, std::vector<state::Subscription> &kept) {
        kept.push_back(container.listen(member, [](const auto &, const auto &) {}));
    };
}

// Leaving the inactive choice of AccountClientsKey unset asks for inactive clients too:
// std::nullopt gives inactive=1, with pages of 50.
INSTANTIATE_TEST_SUITE_P(Keys, ClientKeyedLoaders,
    testing::Values(
        KeyedLoaderCase { "listOfOnePage", watching(clientsListProvider(ClientsListKey {})),
            u"getClients all=0 inactive=0 perPage=0 search= account="_s },
        KeyedLoaderCase { "searchOfTwenty",
            watching(clientsSearchProvider(ClientsSearchKey { 20, u"ann"_s })),
            u"getClients all=0 inactive=0 perPage=20 search=ann account="_s },
        KeyedLoaderCase { "accountsClientsInactiveIncluded",
            watching(accountClientsProvider(AccountClientsKey { u"a7"_s, std::nullopt })),
            u"getClients all=1 inactive=1 perPage=50 search= account=a7"_s },
        KeyedLoaderCase { "detail", watching(clientDetailProvider(u"c3"_s)), u"getClient c3"_s }),
    [](const testing::TestParamInfo<KeyedLoaderCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(CrmStateTest, ClientSearchesFollowTheFullList)
{
    keep(clientsProvider);
    keep(clientsSearchProvider(ClientsSearchKey { 20, u"x"_s }));
    // One call is for the full list and one for the search. Only the list is invalidated next, so
    // a second search call can come only from the search following it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return source->calls.size() == 2; }));
    container.invalidate(clientsProvider);
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return source->calls.count(u"getClients all=0 inactive=0 perPage=20 search=x account="_s)
            >= 2;
    }));
}

// Here load is the name of the source method to count, and writtenPath is the request path of the
// supposed write.
struct FigureReloadCase {
    const char *name;
    testsupport::CaseCall<void(state::Container &, std::vector<state::Subscription> &)> watch;
    QString load;
    QString writtenPath;
};

class ClientFiguresAfterAWrite : public CrmStateTest,
                                 public testing::WithParamInterface<FigureReloadCase> { };

// A list shows what a write elsewhere changed without a restart: the rows' counts and
// revenue come from other records, so a write to those reads the list again.
TEST_P(ClientFiguresAfterAWrite, ReadTheListAgain)
{
    GetParam().watch(container, subscriptions);
    container.settle();
    ASSERT_TRUE(testsupport::waitUntil([&] { return source->count(GetParam().load) >= 1; }));
    // Settles once more before counting, so that a load still under way isn't taken for the
    // reload.
    container.settle();
    const qsizetype before = source->count(GetParam().load);
    // Nothing is written: the path is turned into the resources it changes, and these are
    // announced to the container. Paths such as /orders/from-quote/9 check that more than a bare
    // table name is understood.
    container.resourcesChanged(ApiTables::changedBy(GetParam().writtenPath));
    container.settle();
    EXPECT_TRUE(testsupport::waitUntil([&] { return source->count(GetParam().load) > before; }))
        << GetParam().writtenPath.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Writes, ClientFiguresAfterAWrite,
    testing::Values(
        FigureReloadCase { "clientsListCountsProjects", watching(paginatedClientsProvider),
            u"getClientsPaginated"_s, u"/projects"_s },
        FigureReloadCase { "clientsListCountsQuotes", watching(paginatedClientsProvider),
            u"getClientsPaginated"_s, u"/quotes"_s },
        FigureReloadCase { "clientPageCountsOrderRevenue", watching(clientDetailProvider(u"c3"_s)),
            u"getClient"_s, u"/orders/from-quote/9"_s },
        FigureReloadCase { "accountsListCountsClients", watching(accountsProvider),
            u"getAccounts"_s, u"/clients"_s },
        FigureReloadCase { "accountsClientsCountProjects",
            watching(accountClientsProvider(AccountClientsKey { u"a7"_s, std::nullopt })),
            u"getClients"_s, u"/projects/5"_s }),
    [](const testing::TestParamInfo<FigureReloadCase> &info) {
        return std::string(info.param.name);
    });

// A delay of 0 lets the list load before the delete; a longer one makes the delete run while the
// list is still loading.
struct OptimisticDeleteCase {
    const char *name;
    int listDelayMs;
    bool succeeds;
};

class OptimisticClientDelete : public CrmStateTest,
                               public testing::WithParamInterface<OptimisticDeleteCase> { };

// A failed delete puts back exactly what was shown, a list or the loading state.
TEST_P(OptimisticClientDelete, RemovesAtOnceAndRestoresOnRefusal)
{
    source->script(
        "getClients", { answer(QList { client(u"a"_s), client(u"b"_s) }, GetParam().listDelayMs) });
    source->script("deleteClient", { GetParam().succeeds ? answer(true) : failure() });
    keep(clientsProvider);
    if (GetParam().listDelayMs == 0) {
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return container.read(clientsProvider).hasValue(); }));
    } else {
        // The reply is still 200 ms away here, so the snapshot below holds the loading state.
        container.settle();
    }
    const auto before = container.read(clientsProvider);
    bool deleted = true;
    try {
        // Awaiting the task rethrows its failure, which is how a refusal is noticed. The second
        // argument, true, is recorded as detach.
        testsupport::awaitTask(container.notifier(clientsProvider)->deleteClient(u"a"_s, true));
    } catch (const std::exception &) {
        deleted = false;
    }
    EXPECT_EQ(deleted, GetParam().succeeds);
    EXPECT_TRUE(source->calls.contains(u"deleteClient a detach"_s));
    const auto after = container.read(clientsProvider);
    if (!GetParam().succeeds) {
        // The whole state is compared, so a list must return with the same content and a loading
        // state must still be loading. After an accepted delete, one of the two clients is left.
        EXPECT_EQ(after, before);
    } else if (before.hasValue()) {
        EXPECT_EQ(after.value().size(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(States, OptimisticClientDelete,
    testing::Values(OptimisticDeleteCase { "loadedRefused", 0, false },
        OptimisticDeleteCase { "loadedAccepted", 0, true },
        OptimisticDeleteCase { "loadingRefused", 200, false }),
    [](const testing::TestParamInfo<OptimisticDeleteCase> &info) {
        return std::string(info.param.name);
    });

TEST_F(CrmStateTest, FailedAccountDeleteRestoresTheList)
{
    Account a;
    a.id = u"a"_s;
    source->script("getAccounts", { answer(QList { a }) });
    source->script("deleteAccount", { failure() });
    keep(accountsProvider);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return container.read(accountsProvider).hasValue(); }));
    // The refusal must reach the caller too; putting the list back doesn't swallow it.
    EXPECT_THROW(
        testsupport::awaitTask(container.notifier(accountsProvider)->deleteAccount(u"a"_s)),
        std::exception);
    EXPECT_EQ(container.read(accountsProvider).value().size(), 1);
}

class PaginatedClientsState : public CrmStateTest {
protected:
    // Subscribes and waits for the first page. That load counts, so pageLoads() is 1 when a test
    // begins, and replies must be scripted before this call.
    void start()
    {
        keep(paginatedClientsProvider);
        notifier = container.notifier(paginatedClientsProvider);
        ASSERT_TRUE(testsupport::waitUntil(
            [&] { return !container.read(paginatedClientsProvider).isLoading(); }));
    }
    qsizetype pageLoads() const { return source->count(u"getClientsPaginated"_s); }

    std::shared_ptr<PaginatedClientsNotifier> notifier;
};

TEST_F(PaginatedClientsState, SearchTextIsTrimmedAndOnlyAChangeReloads)
{
    start();
    // Blank text trims to no search, which is already the case, so the count stays at 1. The
    // search for ann makes it 2, the same word with other spaces changes nothing, and the last
    // blank clears the search with load 3.
    testsupport::awaitTask(notifier->setSearch(u"   "_s));
    EXPECT_EQ(pageLoads(), 1) << "blank while none is set";
    testsupport::awaitTask(notifier->setSearch(u" ann "_s));
    EXPECT_EQ(
        source->calls.last(), u"getClientsPaginated 1 search=ann type= source= status= tags="_s);
    testsupport::awaitTask(notifier->setSearch(u"ann  "_s));
    EXPECT_EQ(pageLoads(), 2) << "the same text with other spaces";
    testsupport::awaitTask(notifier->setSearch(u" "_s));
    EXPECT_EQ(pageLoads(), 3);
    EXPECT_FALSE(notifier->searchText().has_value());
}

TEST_F(PaginatedClientsState, FiltersReloadOnlyWhenChangedButTagsAlways)
{
    start();
    testsupport::awaitTask(notifier->setType(u"dealer"_s));
    testsupport::awaitTask(notifier->setType(u"dealer"_s));
    // The first page and one change of type make 2; the repeated type adds none. Tags aren't
    // compared with the old ones, so the two equal calls below bring the count to 4.
    EXPECT_EQ(pageLoads(), 2);
    testsupport::awaitTask(notifier->setTags({ u"vip"_s }));
    testsupport::awaitTask(notifier->setTags({ u"vip"_s }));
    EXPECT_EQ(pageLoads(), 4);
    testsupport::awaitTask(notifier->setSearch(u"ann"_s));
    // Clearing filters leaves the search text alone unless true is passed.
    testsupport::awaitTask(notifier->clearFilters());
    EXPECT_EQ(
        source->calls.last(), u"getClientsPaginated 1 search=ann type= source= status= tags="_s);
    testsupport::awaitTask(notifier->clearFilters(true));
    EXPECT_EQ(source->calls.last(), u"getClientsPaginated 1 search= type= source= status= tags="_s);
}

TEST_F(PaginatedClientsState, FailedSecondPageKeepsTheFirstAndAllowsAnotherTry)
{
    // The replies are used in order: page one, the failure, then page two for the retry.
    source->script("getClientsPaginated",
        { answer(clientsPage(1, 2, u"a"_s)), failure(), answer(clientsPage(2, 2, u"b"_s)) });
    start();
    testsupport::awaitTask(notifier->loadNextPage());
    EXPECT_FALSE(notifier->isLoadingMore());
    EXPECT_EQ(container.read(paginatedClientsProvider).value().size(), 1);
    // The failure doesn't throw but is kept in the state beside the first page's row, which is
    // what lets a retry be offered.
    EXPECT_EQ(container.read(paginatedClientsProvider).value().nextPage(), state::NextPage::failed);
    testsupport::awaitTask(notifier->retryNextPage());
    EXPECT_EQ(container.read(paginatedClientsProvider).value().size(), 2);
    // Page 2 of 2 is loaded, so this sends no request and the count stays at 3.
    testsupport::awaitTask(notifier->loadNextPage());
    EXPECT_EQ(pageLoads(), 3) << "nothing after the last page";
    EXPECT_EQ(notifier->total(), 7);
}

TEST_F(PaginatedClientsState, AnAnswerForSupersededFiltersIsDropped)
{
    source->script("getClientsPaginated",
        { answer(clientsPage(1, 1, u"first"_s)), answer(clientsPage(1, 1, u"dealers"_s), 150),
            answer(clientsPage(1, 1, u"customers"_s)) });
    start();
    // Left running on purpose: its reply takes 150 ms, so the customer filter below is set and
    // answered first.
    auto slow = notifier->setType(u"dealer"_s);
    testsupport::awaitTask(notifier->setType(u"customer"_s));
    // Waits for the late reply before the check, as the test would otherwise end before that reply
    // could overwrite the newer list.
    testsupport::awaitTask(std::move(slow));
    EXPECT_EQ(container.read(paginatedClientsProvider).value().front().id, u"customers"_s);
}

TEST_F(PaginatedClientsState, CompanySwitchClearsFiltersAndLoadsTheNewCompany)
{
    start();
    testsupport::awaitTask(notifier->setSource(u"web"_s));
    container.set(testCompanyProvider, std::optional<QString>(u"2"_s));
    container.settle();
    // The three loads are the first page, the source filter and the new company, whose request
    // goes out with no filter left.
    EXPECT_TRUE(testsupport::waitUntil([&] { return pageLoads() == 3; }));
    EXPECT_FALSE(notifier->sourceFilter().has_value());
    EXPECT_EQ(source->calls.last(), u"getClientsPaginated 1 search= type= source= status= tags="_s);
}

} // namespace crmstatetest
