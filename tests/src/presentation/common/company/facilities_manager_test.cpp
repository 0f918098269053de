/*
 * Checks how changes to facilities affect the cached lists, the single facility and the manager's
 * own state, over the real API client and a scripted server. Tests first load and watch the
 * providers, then clear the recorded requests, run a change and count which GETs it caused.
 * Because requests are counted from the last clear, clearing must come after loading has settled.
 * Other tests cover a refused change, which must leave the cache alone, and a new session, which
 * must forget everything chosen.
 */
#include "../../../core/network/network_fixture.h"

#include "core/errors/app_exception.h"
#include "core/utils/provider_cache.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/company/facilities_manager.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace facilitiesmanagertest {

Json facilityJson(const char *id, const char *name, bool active = true)
{
    return Json { { "id", id }, { "company_id", "5" }, { "name", name }, { "is_main", false },
        { "is_active", active } };
}

// Wraps data in the success envelope the client expects. It is taken by value and moved, so
// callers can pass a temporary without a copy.
ScriptedReply dataReply(Json data, int status = 200)
{
    return ScriptedReply::json(status, Json { { "success", true }, { "data", std::move(data) } });
}

/// The facilities' holders over the shared client, against the scripted server: the shop's
/// North branch (7) and its South showroom (8), which is inactive.
class FacilitiesState : public nettest::SharedClientTest {
protected:
    FacilitiesState()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        // The full list and the active-only list are scripted separately, query string included,
        // and differ in length (two and one), so a mix-up between them shows.
        server.script("GET", u"/api/v1/facilities"_s,
            dataReply(Json::array({ facilityJson("7", "North branch"),
                facilityJson("8", "South showroom", false) })));
        server.script("GET", u"/api/v1/facilities?active=true"_s,
            dataReply(Json::array({ facilityJson("7", "North branch") })));
        server.script(
            "GET", u"/api/v1/facilities/7"_s, dataReply(facilityJson("7", "North branch")));
    }

    // Listens before waiting and stores the subscription in kept, so the provider stays watched
    // after this returns. Without that, a later change would have no watched provider to refresh.
    template <typename P> auto settled(const P &provider)
    {
        kept.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
    /// Watches the two lists and facility 7, then forgets the requests made so far.
    void watchAll()
    {
        settled(facilitiesListProvider(true));
        settled(facilitiesListProvider(false));
        settled(facilityProvider(u"7"_s));
        server.clearRequests();
    }
    // Counts GETs for one exact path since the last clear. The query is compared separately: with
    // activeOnly false, a request for "/facilities?active=true" is not counted, nor is
    // "/facilities/7", whose path differs.
    qsizetype reads(const QString &path, bool activeOnly = false) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const testsupport::RecordedRequest &r) {
                return r.method == "GET" && r.path == u"/api/v1"_s + path
                    && r.query.hasQueryItem(u"active"_s) == activeOnly;
            });
    }
    // Waits for the reloads that a change sets off. Reading the three providers also makes
    // invalidated ones load again, so call this before counting requests.
    bool settledAgain()
    {
        return testsupport::waitUntil([this] {
            return !container.read(facilitiesListProvider(true)).isLoading()
                && !container.read(facilitiesListProvider(false)).isLoading()
                && !container.read(facilityProvider(u"7"_s)).isLoading();
        });
    }
    std::shared_ptr<FacilitiesManager> manager()
    {
        return container.notifier(facilitiesManagerProvider);
    }

    // Holds the subscriptions of settled() for the length of a test; clearing it leaves those
    // providers unwatched.
    std::vector<state::Subscription> kept;
};

TEST_F(FacilitiesState, EachListAsksForWhatItShowsAndIsCachedOnItsOwn)
{
    EXPECT_EQ(settled(facilitiesListProvider(true)).value().size(), 1);
    EXPECT_EQ(settled(facilitiesListProvider(false)).value().size(), 2);
    EXPECT_EQ(reads(u"/facilities"_s, true), 1);
    EXPECT_EQ(reads(u"/facilities"_s, false), 1);
    EXPECT_EQ(server.requests().at(0).query.queryItemValue(u"active"_s), u"true"_s);

    // Drops every listener and lets the container process that before the list is read again. The
    // requests are not cleared, so the expected count of 1 is the first load, and a second fetch
    // would make it 2.
    kept.clear();
    container.settle();
    settled(facilitiesListProvider(false));
    EXPECT_EQ(reads(u"/facilities"_s, false), 1) << "a list nobody watched answers from its cache";
}

// One kind of change, with the request it sends and what must follow. The run function starts the
// change and reports success as a bool, which hides the different return types of the manager's
// methods.
struct ChangeCase {
    const char *name;
    QByteArray method;
    const char *path;
    std::function<QCoro::Task<bool>(FacilitiesManager &)> run;
    bool refetchesFacility;
    bool leavesFacility; // the state afterwards is facility 7
};

class FacilityChanges : public FacilitiesState, public testing::WithParamInterface<ChangeCase> { };

TEST_P(FacilityChanges, ReadTheListsAgainAndTheChangedFacilityOnlyWhenItChanged)
{
    const ChangeCase &c = GetParam();
    // Every change gets facility 7 as its reply, even Create. Create must still not read facility
    // 7 again, so a refetch has to follow from the kind of change and not from the id in the
    // reply.
    server.script(
        c.method, QString::fromLatin1(c.path), dataReply(facilityJson("7", "North branch")));
    watchAll();
    // The coroutine receives a plain reference to the manager, so this shared pointer keeps the
    // manager alive until the task has finished.
    const auto holder = manager();
    auto running = c.run(*holder);
    EXPECT_TRUE(testsupport::awaitTask(std::move(running)));
    ASSERT_TRUE(settledAgain());
    // Exactly one read of each list: 0 would mean a stale list was kept, 2 a needless repeat.
    EXPECT_EQ(reads(u"/facilities"_s, true), 1);
    EXPECT_EQ(reads(u"/facilities"_s, false), 1);
    EXPECT_EQ(reads(u"/facilities/7"_s), c.refetchesFacility ? 1 : 0);
    EXPECT_EQ(manager()->state().has_value(), c.leavesFacility);
    EXPECT_FALSE(manager()->lastError());
}

INSTANTIATE_TEST_SUITE_P(Facilities, FacilityChanges,
    testing::Values(ChangeCase { "Create", "POST", "/api/v1/facilities",
                        [](FacilitiesManager &m) -> QCoro::Task<bool> {
                            // The request is a local of the coroutine, so it lives in the
                            // coroutine's frame and is still valid while the call is suspended.
                            CreateFacilityRequest request;
                            request.name = u"West yard"_s;
                            auto creating = m.createFacility(request);
                            co_return (co_await std::move(creating)).has_value();
                        },
                        false, true },
        ChangeCase { "Update", "PUT", "/api/v1/facilities/7",
            [](FacilitiesManager &m) -> QCoro::Task<bool> {
                UpdateFacilityRequest request;
                request.name = u"North branch"_s;
                auto updating = m.updateFacility(u"7"_s, request);
                co_return (co_await std::move(updating)).has_value();
            },
            true, true },
        ChangeCase { "Delete", "DELETE", "/api/v1/facilities/7",
            [](FacilitiesManager &m) -> QCoro::Task<bool> {
                // Delete already yields a bool and leaves no facility behind, so there is no
                // has_value() here, and both flags are false: nothing to read again and an empty
                // state.
                auto deleting = m.deleteFacility(u"7"_s);
                co_return co_await std::move(deleting);
            },
            false, false },
        ChangeCase { "ToggleActive", "POST", "/api/v1/facilities/7/toggle-active",
            [](FacilitiesManager &m) -> QCoro::Task<bool> {
                auto toggling = m.toggleActiveFacility(u"7"_s);
                co_return (co_await std::move(toggling)).has_value();
            },
            true, true },
        ChangeCase { "SetMain", "POST", "/api/v1/facilities/7/set-main",
            [](FacilitiesManager &m) -> QCoro::Task<bool> {
                auto setting = m.setMainFacility(u"7"_s);
                co_return (co_await std::move(setting)).has_value();
            },
            true, true }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FacilitiesState, ARefusedChangeKeepsStateAndCacheAndTellsWhyUntilTheNextChange)
{
    // This change succeeds first, so that there is a state for the refused one to preserve. The
    // refused change targets facility 8, so a wrongly replaced state would show.
    server.script(
        "POST", u"/api/v1/facilities/7/set-main"_s, dataReply(facilityJson("7", "North branch")));
    server.script("POST", u"/api/v1/facilities/8/toggle-active"_s,
        ScriptedReply::json(422,
            Json { { "success", false }, { "message", "The main facility is always active." } }));
    watchAll();
    auto making = manager()->setMainFacility(u"7"_s);
    ASSERT_TRUE(testsupport::awaitTask(std::move(making)).has_value());
    ASSERT_TRUE(settledAgain());
    // The successful change caused reads of its own. They are cleared here so that the zero counts
    // below speak for the refused change alone.
    server.clearRequests();

    auto toggling = manager()->toggleActiveFacility(u"8"_s);
    EXPECT_FALSE(testsupport::awaitTask(std::move(toggling)).has_value());
    // Lets any pending invalidation run first; otherwise the zero counts could pass merely because
    // a refetch had not started yet.
    container.settle();
    EXPECT_EQ(manager()->state()->id, u"7"_s) << "the last change's facility stays";
    EXPECT_EQ(reads(u"/facilities"_s, false), 0);
    EXPECT_EQ(reads(u"/facilities/7"_s), 0);
    ASSERT_TRUE(manager()->lastError());
    // The error is kept as an exception pointer, so it has to be rethrown to reach its message. An
    // exception of another type is not caught here and fails the test.
    try {
        std::rethrow_exception(manager()->lastError());
    } catch (const AppException &refused) {
        EXPECT_EQ(refused.message(), u"The main facility is always active."_s);
    }

    auto again = manager()->setMainFacility(u"7"_s);
    EXPECT_TRUE(testsupport::awaitTask(std::move(again)).has_value());
    EXPECT_FALSE(manager()->lastError()) << "a new change forgets the last failure";
}

TEST_F(FacilitiesState, ANewSessionForgetsTheLastChangeAndTheChosenFacility)
{
    server.script(
        "POST", u"/api/v1/facilities/7/set-main"_s, dataReply(facilityJson("7", "North branch")));
    // Both choices are watched until the test ends, so losing their last listener cannot be what
    // resets them; the invalidation has to do it.
    kept.push_back(container.listen(selectedFacilityProvider, [](const auto &, const auto &) {}));
    kept.push_back(
        container.listen(currentFacilityFilterProvider, [](const auto &, const auto &) {}));
    auto making = manager()->setMainFacility(u"7"_s);
    ASSERT_TRUE(testsupport::awaitTask(std::move(making)).has_value());
    // Dereferences the manager's state, which is filled by the successful change asserted just
    // above.
    container.notifier(selectedFacilityProvider)->select(*manager()->state());
    container.notifier(currentFacilityFilterProvider)->setFilter(u"7"_s);
    container.settle();

    // Stands for the change of session. All three holders had a value before it, so the empty
    // results below show that each one was reset.
    invalidateAllUserProviders(container);
    container.settle();
    EXPECT_FALSE(manager()->state().has_value());
    EXPECT_FALSE(container.read(selectedFacilityProvider).has_value());
    EXPECT_FALSE(container.read(currentFacilityFilterProvider).has_value());
}

} // namespace facilitiesmanagertest
