/*
 * Runs the shared list of pending QuickBooks changes against a scripted HTTP server and checks
 * what its notifier and its count show after reads, writes and failures. A test scripts the
 * replies first and then starts the read by listening. Replies scripted for the same method and
 * path are given out in order, so the second GET reply is the one a reload gets. One parameterised
 * suite puts approve, reject and approve-all through the same three checks, another puts the count
 * through four histories of the list.
 */
#include "presentation/common/quickbooks/state/quickbooks_pending_changes_provider.h"

#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/utils/provider_cache.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "http/failure.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace quickbookspendingtest {

using Json = nlohmann::ordered_json;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

const QString kList = u"/api/v1/quickbooks/pending-changes"_s;

Json change(const char *id, const char *type, const char *summary)
{
    return Json { { "id", id }, { "qb_entity_type", type }, { "qb_entity_id", "88" },
        { "operation", "update" }, { "summary", summary },
        { "created_at", "2026-04-02T14:30:00Z" } };
}

// Wraps the changes as the provider expects them: the array sits under data.pending_changes, not
// at the top of the reply.
ScriptedReply list(const Json &changes)
{
    return ScriptedReply::json(
        200, Json { { "success", true }, { "data", { { "pending_changes", changes } } } });
}

// Three edits made on the QuickBooks side of a cabinet shop's books.
const Json kThree = Json::array({ change("pc1", "customer", "Email changed for Maple Homes"),
    change("pc2", "item", "Price of Shaker door 24in changed to 189.50"),
    change("pc3", "invoice", "Invoice 1042 balance now 1,274.35") });

ScriptedReply refusal(int status)
{
    return ScriptedReply::json(status,
        Json { { "success", false }, { "message", "QuickBooks did not answer" },
            { "error_code", "accounting_unreachable" } });
}

class PendingChanges : public testing::Test, protected providertest::ScratchContainer {
protected:
    // The client is replaced before a test reads any provider, so the first read of the list
    // already goes to the scripted server. The request context still comes from the container
    // itself.
    PendingChanges()
    {
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    // Keeps the list watched, as the page does, and waits for its first value.
    state::Subscription watchList()
    {
        // The callback does nothing; the subscription is what matters. The caller has to hold it,
        // because the list loses this listener once it is destroyed.
        auto kept
            = container.listen(quickBooksPendingChangesProvider, [](const auto &, const auto &) {});
        // Loading ends with an error as well as with a value, so a refused first read does not
        // hold the test up here.
        waitUntil([this] { return !container.read(quickBooksPendingChangesProvider).isLoading(); });
        return kept;
    }

    // An unread or failed list without a value gives no ids, just as an empty one does. A test
    // that expects no ids therefore needs a second sign that the read took place.
    QStringList shownIds()
    {
        QStringList ids;
        for (const auto &each : container.read(quickBooksPendingChangesProvider).valueOr({}))
            ids.append(each.id);
        return ids;
    }

    qsizetype requestsTo(const QByteArray &method, const QString &path) const
    {
        return std::count_if(server.requests().cbegin(), server.requests().cend(),
            [&](const auto &request) { return request.method == method && request.path == path; });
    }

    std::shared_ptr<QuickBooksPendingChangesNotifier> changes()
    {
        return container.notifier(quickBooksPendingChangesProvider);
    }

    testsupport::ScriptedServer server;
};

TEST_F(PendingChanges, KeepTheBackendsOrder)
{
    server.script("GET", kList, list(kThree));
    const auto kept = watchList();
    EXPECT_EQ(shownIds(), (QStringList { u"pc1"_s, u"pc2"_s, u"pc3"_s }));
}

// Each write answers only once the list has been read again, so the page's busy state lasts
// until the list it shows is the new one.
struct WriteCase {
    const char *name;
    const char *path;
    // Starts the write on the notifier it is given and returns the task; nothing is checked until
    // the test awaits it.
    std::function<QCoro::Task<>(QuickBooksPendingChangesNotifier &)> write;
};

class PendingChangeWrites : public PendingChanges,
                            public testing::WithParamInterface<WriteCase> { };

TEST_P(PendingChangeWrites, AnswerWithTheListReadAgain)
{
    server.script("GET", kList, list(kThree));
    server.script("GET", kList, list(Json::array({ kThree[1], kThree[2] })));
    server.script("POST", QString::fromLatin1(GetParam().path),
        ScriptedReply::json(200, Json { { "success", true } }));
    const auto kept = watchList();

    // The pointer returned by changes() lives to the end of this statement, so the notifier stays
    // alive while the write is awaited.
    awaitTask(GetParam().write(*changes()));

    EXPECT_EQ(requestsTo("POST", QString::fromLatin1(GetParam().path)), 1);
    // Read without any wait: if the write answered before the reload had ended, pc1 would still be
    // in the list.
    EXPECT_EQ(shownIds(), (QStringList { u"pc2"_s, u"pc3"_s }));
}

TEST_P(PendingChangeWrites, ARefusedWriteThrowsAndKeepsTheList)
{
    server.script("GET", kList, list(kThree));
    server.script("POST", QString::fromLatin1(GetParam().path), refusal(502));
    const auto kept = watchList();

    EXPECT_THROW(awaitTask(GetParam().write(*changes())), http::Failure);

    // The one GET is the first read, so a refused write asked for no reload.
    EXPECT_EQ(requestsTo("GET", kList), 1);
    EXPECT_EQ(shownIds(), (QStringList { u"pc1"_s, u"pc2"_s, u"pc3"_s }));
}

TEST_P(PendingChangeWrites, AListThatCannotBeReadAgainIsTheWritesFailureAndTheLists)
{
    server.script("GET", kList, list(kThree));
    server.script("GET", kList, refusal(500));
    server.script("POST", QString::fromLatin1(GetParam().path),
        ScriptedReply::json(200, Json { { "success", true } }));
    const auto kept = watchList();

    // The POST itself succeeds here. The failure thrown to the caller is that of the reload, the
    // second GET.
    EXPECT_THROW(awaitTask(GetParam().write(*changes())), http::Failure);

    EXPECT_TRUE(container.read(quickBooksPendingChangesProvider).hasError());
}

INSTANTIATE_TEST_SUITE_P(Writes, PendingChangeWrites,
    testing::Values(WriteCase { "approve", "/api/v1/quickbooks/pending-changes/pc1/approve",
                        [](QuickBooksPendingChangesNotifier &n) { return n.approve(u"pc1"_s); } },
        WriteCase { "reject", "/api/v1/quickbooks/pending-changes/pc1/reject",
            [](QuickBooksPendingChangesNotifier &n) { return n.reject(u"pc1"_s); } },
        WriteCase { "approveAll", "/api/v1/quickbooks/pending-changes/approve-all",
            [](QuickBooksPendingChangesNotifier &n) -> QCoro::Task<> {
                // approveAll() answers with counts, while the cases share a task without a result,
                // so this coroutine awaits it and drops the counts. The other two can return their
                // task directly.
                co_await n.approveAll();
            } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(PendingChanges, ApproveAllAnswersTheBackendsCounts)
{
    server.script("GET", kList, list(kThree));
    // Of three changes two are applied and one fails, so the reload holds just the one left, pc3.
    server.script("GET", kList, list(Json::array({ kThree[2] })));
    server.script("POST", u"/api/v1/quickbooks/pending-changes/approve-all"_s,
        ScriptedReply::json(
            200, Json { { "success", true }, { "data", { { "applied", 2 }, { "failed", 1 } } } }));
    const auto kept = watchList();

    const PendingChangesApproval counts = awaitTask(changes()->approveAll());

    EXPECT_EQ(counts.applied, 2);
    EXPECT_EQ(counts.failed, 1);
    EXPECT_EQ(shownIds(), QStringList { u"pc3"_s });
}

// The page and the hub's count read one list, which outlives the page: leaving the page and
// coming back reads nothing again.
TEST_F(PendingChanges, TheListOutlivesItsReaders)
{
    server.script("GET", kList, list(kThree));
    {
        // The end of this block drops the only subscription, leaving the list without a listener
        // before it is read again below.
        const auto kept = watchList();
    }
    container.settle();
    EXPECT_EQ(container.read(quickBooksPendingChangesCountProvider), 3);
    const auto again = watchList();
    EXPECT_EQ(requestsTo("GET", kList), 1);
}

// Kept beyond its page, the list must not survive into another user's session.
TEST_F(PendingChanges, ASessionChangeReadsTheListAgain)
{
    server.script("GET", kList, list(kThree));
    server.script("GET", kList, list(Json::array()));
    const auto kept = watchList();

    invalidateAllUserProviders(container);

    // The request count comes first because shownIds() is also empty while there is no value. Two
    // requests show that the list was really read again, and the empty reply then replaces the
    // three changes.
    ASSERT_TRUE(waitUntil([this] { return requestsTo("GET", kList) == 2; }));
    ASSERT_TRUE(waitUntil([this] { return shownIds().isEmpty(); }));
}

struct CountCase {
    const char *name;
    std::vector<ScriptedReply> replies; // the first read, then a reload when there are two
    int count;
};

class PendingChangesCount : public PendingChanges,
                            public testing::WithParamInterface<CountCase> { };

TEST_P(PendingChangesCount, IsTheLengthOfTheLastListKnown)
{
    for (const ScriptedReply &reply : GetParam().replies)
        server.script("GET", kList, reply);
    // Only the count is listened to; the request awaited next shows that this alone makes the list
    // load.
    auto kept = container.listen(
        quickBooksPendingChangesCountProvider, [](const auto &, const auto &) {});
    ASSERT_TRUE(waitUntil([this] { return requestsTo("GET", kList) == 1; }));
    waitUntil([this] { return !container.read(quickBooksPendingChangesProvider).isLoading(); });
    if (GetParam().replies.size() > 1) {
        container.invalidate(quickBooksPendingChangesProvider);
        // Both conditions are needed: right after the invalidation the first load could still look
        // finished, and the second request alone does not mean its reply has been taken in.
        waitUntil([this] {
            return requestsTo("GET", kList) == 2
                && !container.read(quickBooksPendingChangesProvider).isLoading();
        });
    }
    container.settle();
    EXPECT_EQ(container.read(quickBooksPendingChangesCountProvider), GetParam().count);
}

Json many(int count)
{
    Json changes = Json::array();
    for (int i = 0; i < count; ++i) {
        // Held in a variable because change() takes a plain pointer, which must stay valid until
        // the JSON value has copied the text.
        const std::string id = "pc" + std::to_string(i);
        changes.push_back(change(id.c_str(), "customer", "Phone changed"));
    }
    return changes;
}

// A list of 150 must count as 150, not stop at a round hundred. A 500 counts as 0 when no list was
// ever read, but after a list of three it leaves the count at 3.
INSTANTIATE_TEST_SUITE_P(Count, PendingChangesCount,
    testing::Values(CountCase { "aList", { list(kThree) }, 3 },
        CountCase { "overAHundred", { list(many(150)) }, 150 },
        CountCase { "noneRead", { refusal(500) }, 0 },
        CountCase { "aFailedReloadKeepsTheLastList", { list(kThree), refusal(500) }, 3 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quickbookspendingtest
