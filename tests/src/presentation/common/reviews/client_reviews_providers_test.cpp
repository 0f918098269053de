/*
 * Runs the client review providers against a scripted server and judges them by the requests they
 * send as well as by the values they hold. The fixture scripts the lists and the statistics, and
 * its helpers start a provider, wait for it and count the reads of a path. Tests that look at a
 * write first let the providers load, then clear the request record, so that what is counted
 * afterwards follows from the write. The cases cover filters, moderation actions, settings and the
 * return to a first state.
 */
#include "../../../core/network/network_fixture.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "core/utils/provider_cache.h"
#include "presentation/common/reviews/client_reviews_providers.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "state/readers.h"

#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;

namespace clientreviewsproviderstest {

// The approved flag is worked out from the status, so the two can't disagree: "approved" gives
// true, "pending" and "rejected" give false. The string_view makes this a comparison of text, not
// of pointers.
Json reviewJson(const char *id, const char *status, int rating)
{
    return Json { { "id", id }, { "rating", rating },
        { "comment", "Ótimo acabamento, prazo cumprido" }, { "client_name", "João Araújo" },
        { "status", status }, { "is_approved", std::string_view(status) == "approved" },
        { "is_featured", false }, { "created_at", "2026-11-03T14:20:00Z" },
        { "updated_at", "2026-11-03T14:20:00Z" } };
}

// The envelope says success whatever the status, which is why the refusals in the tests are built
// with ScriptedReply::json directly.
ScriptedReply dataReply(Json data, int status = 200)
{
    return ScriptedReply::json(status, Json { { "success", true }, { "data", std::move(data) } });
}

/// The client reviews' holders over the shared client, against the scripted server: the shop's
/// three reviews, one waiting, one approved, one rejected.
class ClientReviewsState : public nettest::SharedClientTest {
protected:
    ClientReviewsState()
    {
        // Puts the fixture's client behind the providers, so that their requests reach the
        // scripted server.
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        const Json all = Json::array({ reviewJson("31", "pending", 5),
            reviewJson("32", "approved", 4), reviewJson("33", "rejected", 2) });
        server.script("GET", u"/api/v1/client-reviews"_s, dataReply(all));
        server.script("GET", u"/api/v1/client-reviews?status=pending"_s,
            dataReply(Json::array({ reviewJson("31", "pending", 5) })));
        // The figures agree with the three reviews above: ratings 5, 4 and 2 average 3.67, which
        // is sent as a string, and one review is pending.
        server.script("GET", u"/api/v1/client-reviews/statistics"_s,
            dataReply(Json { { "statistics", Json::parse(R"({"total": 3, "pending": 1,
                "average": "3.67", "nps": 0, "distribution": {},
                "google": {"invited": 0, "clicked": 0, "conversion_rate": 0},
                "invitations": {"total": 0, "pending": 0, "sent": 0, "completed": 0, "expired": 0},
                "conversion_rate": 0})") } }));
    }

    // Listens before it waits and keeps the subscription, so the provider is still being watched
    // when a later write makes its data stale. A timeout fails the test but does not stop it: the
    // state is then returned while still loading.
    template <typename P> auto settled(const P &provider)
    {
        kept.push_back(container.listen(provider, [](const auto &, const auto &) {}));
        EXPECT_TRUE(testsupport::waitUntil([&] { return !container.read(provider).isLoading(); }));
        return container.read(provider);
    }
    // Compares the path without its query, so the full list and the pending list are counted
    // together under /client-reviews, while /client-reviews/statistics is a path of its own and is
    // not included.
    qsizetype reads(const QString &path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const testsupport::RecordedRequest &r) {
                return r.method == "GET" && r.path == u"/api/v1"_s + path;
            });
    }
    // Searches from the newest request back and skips the reads that follow a write. Gives null if
    // there were only reads. The result points into the server's record, so it must not be used
    // after clearRequests.
    const testsupport::RecordedRequest *lastWrite() const
    {
        for (auto each = server.requests().crbegin(); each != server.requests().crend(); ++each)
            if (each->method != "GET")
                return &*each;
        return nullptr;
    }
    // Looks at the two lists and the statistics without adding listeners, so the caller must
    // already have them watched through settled.
    bool allSettled()
    {
        return testsupport::waitUntil([this] {
            return !container.read(clientReviewsProvider(ClientReviewsFilter {})).isLoading()
                && !container.read(clientReviewsProvider({ .status = u"pending"_s })).isLoading()
                && !container.read(clientReviewStatisticsProvider).isLoading();
        });
    }

    std::vector<state::Subscription> kept;
};

// The query serves twice: it selects the scripted reply, and it is the exact text the request must
// carry.
struct FilterCase {
    const char *name;
    ClientReviewsFilter filter;
    const char *query;
};

class ClientReviewsFilters : public ClientReviewsState,
                             public testing::WithParamInterface<FilterCase> { };

TEST_P(ClientReviewsFilters, AskForWhatTheyFilterAndNothingElse)
{
    const FilterCase &c = GetParam();
    server.script("GET", u"/api/v1/client-reviews?"_s + QString::fromLatin1(c.query),
        dataReply(Json::array({ reviewJson("32", "approved", 4) })));
    EXPECT_TRUE(settled(clientReviewsProvider(c.filter)).hasValue());
    // Stops the test when the count is wrong, since the next line takes the first request and
    // needs one to exist.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests().at(0).query.toString(), QString::fromLatin1(c.query));
}

// Queries are compared as text, so their order counts: client_id has to come before status.
INSTANTIATE_TEST_SUITE_P(ClientReviews, ClientReviewsFilters,
    testing::Values(FilterCase { "Everything", {}, "" },
        FilterCase { "NotFeaturedIsNoFilter", { .featured = false }, "" },
        FilterCase { "Featured", { .featured = true }, "featured=true" },
        FilterCase { "OneStatus", { .status = u"approved"_s }, "status=approved" },
        FilterCase { "OneClientsOfOneStatus", { .clientId = u"c1"_s, .status = u"pending"_s },
            "client_id=c1&status=pending" }),
    [](const auto &info) { return std::string(info.param.name); });

// `featured` false asks for what no `featured` asks for: the client answers both from one
// request, yet each is a list of its own.
TEST_F(ClientReviewsState, FeaturedFalseIsAListOfItsOwnOverTheSameRequest)
{
    // Were the two filters equal, both reads below could come from one list, and the single
    // request would say nothing about sharing.
    EXPECT_NE(ClientReviewsFilter {}, ClientReviewsFilter { .featured = false });
    EXPECT_NE(qHash(ClientReviewsFilter {}), qHash(ClientReviewsFilter { .featured = false }));
    const auto unfiltered = settled(clientReviewsProvider(ClientReviewsFilter {}));
    const auto notFeatured = settled(clientReviewsProvider({ .featured = false }));
    EXPECT_EQ(unfiltered.value(), notFeatured.value());
    EXPECT_EQ(unfiltered.value().size(), 3);
    EXPECT_EQ(reads(u"/client-reviews"_s), 1);
    EXPECT_EQ(server.requests().at(0).query.toString(), QString());
}

// One moderation call with the write it must send and the reads that must follow it.
struct ActionCase {
    const char *name;
    QByteArray method;
    const char *path;
    std::function<QCoro::Task<>(ClientReviewActions &)> run;
    qsizetype listReads; // of each of the two watched lists
    qsizetype statisticsReads;
    const char *body; // the request's body as sent, or none
};

class ClientReviewModeration : public ClientReviewsState,
                               public testing::WithParamInterface<ActionCase> { };

TEST_P(ClientReviewModeration, ReadsAgainOnlyWhatTheWriteChanged)
{
    const ActionCase &c = GetParam();
    server.script(c.method, u"/api/v1"_s + QString::fromLatin1(c.path), dataReply(Json::object()));
    settled(clientReviewsProvider(ClientReviewsFilter {}));
    settled(clientReviewsProvider({ .status = u"pending"_s }));
    settled(clientReviewStatisticsProvider);
    // Forgets the three first loads, leaving only the write and the reads it causes to be counted.
    server.clearRequests();

    const auto actions = container.notifier(clientReviewActionsProvider);
    testsupport::awaitTask(c.run(*actions));
    // The write finishing does not mean the lists are fresh. Counting before the readers of both
    // resources have settled could miss reads still on their way.
    testsupport::awaitTask(state::readersSettled(
        container, { backendresource::reviews, backendresource::reviewStatistics }));
    ASSERT_TRUE(allSettled());
    // The case gives the reads of one list and two are watched: approving expects 1 for each, so 2
    // requests, and the test invitation expects 0.
    EXPECT_EQ(reads(u"/client-reviews"_s), 2 * c.listReads) << "both watched lists";
    EXPECT_EQ(reads(u"/client-reviews/statistics"_s), c.statisticsReads);
    ASSERT_NE(lastWrite(), nullptr);
    EXPECT_EQ(lastWrite()->path, u"/api/v1"_s + QString::fromLatin1(c.path));
    // A case with a null body leaves the sent body unchecked. Otherwise the parsed values are
    // compared, so spacing plays no part.
    if (c.body)
        EXPECT_EQ(lastWrite()->json(), Json::parse(c.body));
    EXPECT_FALSE(actions->state().failure);
}

// Two cases separate the resources: toggling featured reads the lists again but not the
// statistics, and the test invitation does the reverse. Rejecting without a reason must still send
// the key, with null as its value.
INSTANTIATE_TEST_SUITE_P(ClientReviews, ClientReviewModeration,
    testing::Values(ActionCase { "Approve", "POST", "/client-reviews/31/approve",
                        [](ClientReviewActions &a) { return a.approve(u"31"_s); }, 1, 1, nullptr },
        ActionCase { "RejectWithoutReasonSendsNull", "POST", "/client-reviews/31/reject",
            [](ClientReviewActions &a) { return a.reject(u"31"_s, std::nullopt); }, 1, 1,
            R"({"reason":null})" },
        ActionCase { "RejectWithReason", "POST", "/client-reviews/31/reject",
            [](ClientReviewActions &a) { return a.reject(u"31"_s, u"Não é cliente"_s); }, 1, 1,
            R"({"reason":"Não é cliente"})" },
        ActionCase { "ToggleFeaturedLeavesTheFigures", "POST", "/client-reviews/32/toggle-featured",
            [](ClientReviewActions &a) { return a.toggleFeatured(u"32"_s); }, 1, 0, nullptr },
        ActionCase { "Delete", "DELETE", "/client-reviews/33",
            [](ClientReviewActions &a) { return a.remove(u"33"_s); }, 1, 1, nullptr },
        ActionCase { "TestInvitationLeavesTheLists", "POST", "/client-reviews/send-test-invitation",
            [](ClientReviewActions &a) { return a.sendTestInvitation(); }, 0, 1, nullptr }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ClientReviewsState, ARefusedModerationReadsNothingAgainAndThrowsItsFailure)
{
    server.script("POST", u"/api/v1/client-reviews/32/approve"_s,
        ScriptedReply::json(
            422, Json { { "success", false }, { "message", "The review is already approved." } }));
    settled(clientReviewsProvider(ClientReviewsFilter {}));
    settled(clientReviewStatisticsProvider);
    server.clearRequests();

    const auto actions = container.notifier(clientReviewActionsProvider);
    EXPECT_THROW(testsupport::awaitTask(actions->approve(u"32"_s)), AppException);
    ASSERT_TRUE(server.waitForRequests(1));
    // Gives a wrongly triggered read the chance to show up before the requests are counted.
    container.settle();
    EXPECT_EQ(server.requests().size(), 1) << "only the refused write";
    // The failure reaches the caller as an exception and is also kept in the state, while the list
    // loaded earlier still has its three reviews.
    EXPECT_TRUE(actions->state().failure);
    EXPECT_EQ(container.read(clientReviewsProvider(ClientReviewsFilter {})).value().size(), 3);
}

TEST_F(ClientReviewsState, SettingsAreReadBackAfterASaveAndKeptAfterARefusedOne)
{
    // Two replies for one path, used in the order they are scripted: the first load gets 5, the
    // read after the save gets 3.
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        dataReply(Json { { "settings", Json { { "review_minimum_rating", 5 } } } }));
    server.script("GET", u"/api/v1/client-reviews/settings"_s,
        dataReply(Json { { "settings", Json { { "review_minimum_rating", 3 } } } }));
    EXPECT_EQ(settled(reviewSettingsProvider).value().reviewMinimumRating, 5);
    server.script("PUT", u"/api/v1/client-reviews/settings"_s, dataReply(Json::object()));
    server.clearRequests();

    ReviewSettings changed;
    changed.reviewMinimumRating = 3;
    testsupport::awaitTask(container.notifier(reviewSettingsProvider)->updateSettings(changed));
    // The count is needed beside the value: a 3 could also be the value just handed in, without
    // any read from the server.
    EXPECT_EQ(reads(u"/client-reviews/settings"_s), 1) << "the saved settings are read back";
    EXPECT_EQ(container.read(reviewSettingsProvider).value().reviewMinimumRating, 3);
    EXPECT_EQ(lastWrite()->json()["review_minimum_rating"], 3);

    server.script("PUT", u"/api/v1/client-reviews/settings"_s,
        ScriptedReply::json(422, Json { { "message", "The theme must be light or dark." } }));
    // Clears the successful save and its read, so that the zero below speaks for the refused save
    // alone.
    server.clearRequests();
    EXPECT_THROW(
        testsupport::awaitTask(container.notifier(reviewSettingsProvider)->updateSettings(changed)),
        AppException);
    container.settle();
    EXPECT_EQ(reads(u"/client-reviews/settings"_s), 0);
    EXPECT_EQ(container.read(reviewSettingsProvider).value().reviewMinimumRating, 3);
}

TEST_F(ClientReviewsState, ANewSessionReturnsTheActionsToTheirFirstState)
{
    server.script("POST", u"/api/v1/client-reviews/31/approve"_s,
        ScriptedReply::json(500, Json { { "message", "Server Error" } }));
    const auto actions = container.notifier(clientReviewActionsProvider);
    EXPECT_ANY_THROW(testsupport::awaitTask(actions->approve(u"31"_s)));
    // Without a failure in place first, its absence after the invalidation would prove nothing.
    ASSERT_TRUE(container.read(clientReviewActionsProvider).failure);
    invalidateAllUserProviders(container);
    container.settle();
    EXPECT_FALSE(container.read(clientReviewActionsProvider).failure);
}

} // namespace clientreviewsproviderstest
