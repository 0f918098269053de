/*
 * Checks how a project's quotes, orders and invoices load together, and how its quotes load alone,
 * when each of the three endpoints answers well, refuses or fails. The fixture points the
 * container's HTTP client at a scripted server. Each case scripts the three replies, listens to
 * both providers, waits until neither is loading and compares errors and counts. The table sets
 * out the main rule: a 403 on one kind leaves that kind empty, while a 500 or malformed data fails
 * the combined load.
 */
#include "presentation/common/projects/project_documents_provider.h"

#include "core/errors/failure_log.h"
#include "core/providers/http_client_provider.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/secure_storage_service.h"

#include "../../../core/providers/scratch_container.h"

#include "support/scripted_server.h"
#include "support/wait.h"

#include "secure_storage/memory_backend.h"
#include "secure_storage/secure_storage.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectdocumentsprovidertest {

using Json = nlohmann::ordered_json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// Builds a successful list reply with one record per id, tied to project p7, the project the test
// asks for. The flag has to be set for a non-empty invoice list, since an invoice needs more
// fields to be read.
ScriptedReply listOf(std::initializer_list<const char *> ids, bool invoices = false)
{
    Json list = Json::array();
    for (const char *id : ids) {
        Json record { { "id", id }, { "company_id", "co1" }, { "project_id", "p7" } };
        // An invoice's reader also asks for its number, status, dates and currency.
        if (invoices)
            record.update(Json { { "invoice_number", "INV-1" }, { "status", "sent" },
                { "issue_date", "2026-03-01T00:00:00Z" }, { "due_date", "2026-03-31T00:00:00Z" },
                { "currency", "USD" }, { "created_at", "2026-03-01T00:00:00Z" },
                { "updated_at", "2026-03-01T00:00:00Z" } });
        list.push_back(std::move(record));
    }
    return ScriptedReply::json(200, Json { { "success", true }, { "data", list } });
}

ScriptedReply status(int code)
{
    return ScriptedReply::json(code, Json { { "success", false }, { "message", "No" } });
}

// When fails is true the three counts are not looked at, so the zeros in those rows are fillers.
struct DocumentsCase {
    const char *name;
    ScriptedReply quotes;
    ScriptedReply orders;
    ScriptedReply invoices;
    bool fails;
    int quoteCount;
    int orderCount;
    int invoiceCount;
    // Kept apart from fails because the two providers treat a refusal differently: with quotes
    // answering 403 the combined load succeeds with 0 quotes, but the quotes-only load ends in an
    // error.
    bool quotesOnlyFails;
};

class ProjectDocuments : public testing::TestWithParam<DocumentsCase>,
                         protected providertest::ScratchContainer {
protected:
    ProjectDocuments()
    {
        // Backs secure storage with memory, so the test neither reads nor writes the platform's
        // own store.
        container.read(secureStorageServiceProvider)
            ->attach(std::make_shared<securestorage::SecureStorage>(
                std::make_shared<securestorage::MemoryBackend>()));
        // The server is a member and therefore already constructed when this body runs, which is
        // what makes its URL available here.
        container.overrideWithValue(httpClientProvider,
            makeSharedClient(
                server.url(u"/api/v1"_s).toString(), container.read(requestContextProvider)));
    }

    testsupport::ScriptedServer server;
};

TEST_P(ProjectDocuments, LoadTheThreeKindsTogetherAndTheQuotesAlone)
{
    const DocumentsCase &c = GetParam();
    server.script("GET", u"/api/v1/quotes"_s, c.quotes);
    server.script("GET", u"/api/v1/orders"_s, c.orders);
    server.script("GET", u"/api/v1/invoices"_s, c.invoices);
    // Lambdas, so that each call reads the provider's present state; a value stored once would go
    // on saying that it is loading.
    const auto documents = [&] { return container.read(projectDocumentsProvider(u"p7"_s)); };
    const auto quotes = [&] { return container.read(projectQuotesOnlyProvider(u"p7"_s)); };
    // The subscriptions are held in variables up to the end of the test, keeping both providers in
    // use while the replies arrive.
    const auto keptDocuments
        = container.listen(projectDocumentsProvider(u"p7"_s), [](const auto &, const auto &) {});
    const auto keptQuotes
        = container.listen(projectQuotesOnlyProvider(u"p7"_s), [](const auto &, const auto &) {});
    ASSERT_TRUE(waitUntil([&] { return !documents().isLoading() && !quotes().isLoading(); }));

    ASSERT_EQ(documents().hasError(), c.fails)
        << describeFailure(documents().error()).toStdString();
    // A failed load has no value to count.
    if (!c.fails) {
        EXPECT_EQ(documents().value().quotes.size(), c.quoteCount);
        EXPECT_EQ(documents().value().orders.size(), c.orderCount);
        EXPECT_EQ(documents().value().invoices.size(), c.invoiceCount);
    }
    EXPECT_EQ(quotes().hasError(), c.quotesOnlyFails);
    // Covers the quotes-only request too: no kind may be fetched without the project filter.
    for (const auto &request : server.requests())
        EXPECT_EQ(request.query.queryItemValue(u"project_id"_s), u"p7"_s);
}

// A reply without "data" counts as an empty list, but "data" holding an object is an error for
// both providers. In invoicesFailing the one quote loaded does not rescue the combined result,
// while the quotes alone still succeed.
INSTANTIATE_TEST_SUITE_P(Replies, ProjectDocuments,
    testing::Values(
        DocumentsCase { "nothing", listOf({}), listOf({}), listOf({}), false, 0, 0, 0, false },
        DocumentsCase { "everyKind", listOf({ "q1", "q2" }), listOf({ "o1" }),
            listOf({ "i1" }, true), false, 2, 1, 1, false },
        DocumentsCase { "noData", ScriptedReply::json(200, Json { { "success", true } }),
            listOf({}), listOf({}), false, 0, 0, 0, false },
        DocumentsCase { "ordersForbidden", listOf({ "q1" }), status(403), listOf({ "i1" }, true),
            false, 1, 0, 1, false },
        DocumentsCase {
            "quotesForbidden", status(403), listOf({ "o1" }), listOf({}), false, 0, 1, 0, true },
        DocumentsCase {
            "invoicesFailing", listOf({ "q1" }), listOf({}), status(500), true, 0, 0, 0, false },
        DocumentsCase { "notAList",
            ScriptedReply::json(200, Json { { "data", Json { { "id", "q1" } } } }), listOf({}),
            listOf({}), true, 0, 0, 0, true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace projectdocumentsprovidertest
