/*
 * Runs the same link-creation tests against the customer, estimate, invoice and payment mapping
 * notifiers. Each provider is wrapped in three type-erased functions, so one fixture can watch,
 * read and write notifiers of different types. SetUp connects the container to the scripted
 * client, queues a list of one link and then a list of two, and waits until the first is shown. A
 * test then creates a link and tells from the count and the number of GETs whether the list was
 * read again.
 */
#include "presentation/common/quickbooks/state/customer_mappings_notifier.h"
#include "presentation/common/quickbooks/state/estimate_mappings_notifier.h"
#include "presentation/common/quickbooks/state/invoice_mappings_notifier.h"
#include "presentation/common/quickbooks/state/payment_transaction_mappings_notifier.h"
#include "presentation/common/quickbooks/state/product_mappings_notifier.h"

#include "core/network/resource_refresh.h"

#include "../../../core/network/network_fixture.h"

#include "support/wait.h"

#include "state/widgets.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace quickbooksmappingholderstest {

using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

// A mapping holder seen from outside: how many links it shows, and its link write.
struct MappingHolder {
    std::function<state::Subscription(state::Container &, QObject *)> watch;
    // Gives nullopt while no settled list is there, so a poll cannot take a pending list for an
    // empty one, which is 0.
    std::function<std::optional<qsizetype>(state::Container &)> shown;
    std::function<QCoro::Task<>(state::Container &, QString, QString)> create;
};

// The lambdas keep a reference to the provider, so it must outlive the holder; a temporary passed
// here would dangle.
template <typename P> MappingHolder holderOf(const P &provider)
{
    return { .watch =
                 [&provider](state::Container &container, QObject *owner) {
                     return state::watch(container, provider, owner, [](const auto &) {});
                 },
        .shown = [&provider](state::Container &container) -> std::optional<qsizetype> {
            const auto value = container.read(provider);
            // A reload counts as not shown even if the earlier value is still available, so
            // callers never see a stale count as the current one.
            if (value.isLoading() || !value.hasValue())
                return std::nullopt;
            return value.value().size();
        },
        .create =
            [&provider](state::Container &container, QString local, QString remote) {
                return container.notifier(provider)->createMapping(
                    std::move(local), std::move(remote));
            } };
}

// One mapping of the kind, as the backend stores it.
Json storedMapping(const char *localKey, const char *remoteKey, const char *id)
{
    return { { "id", id }, { "company_id", "3" }, { localKey, "41" }, { remoteKey, "QB-118" },
        { "sync_status", "synced" } };
}

// One kind of mapping. The path goes without /api/v1, which the fixture's path() adds, and holder
// is a plain function pointer, so the lambdas in the table must capture nothing.
struct CreateCase {
    const char *name;
    const char *path;
    const char *localKey;
    const char *remoteKey;
    MappingHolder (*holder)();
};

class MappingCreation : public nettest::SharedClientTest,
                        public testing::WithParamInterface<CreateCase> {
protected:
    void SetUp() override
    {
        // The overrides and the refresh hook go in before the first watch, so the very first list
        // read already uses the scripted client.
        container.overrideWithValue(httpClientProvider, client);
        _refresh = refreshResourcesOnChange(*context.mutations, container);
        const CreateCase &c = GetParam();
        _holder = c.holder();
        const Json first = storedMapping(c.localKey, c.remoteKey, "m1");
        // Handed out in order: the first GET shows only m1, the second m1 and m2. The two links
        // differ by id alone, so the count tells which reply is on show.
        listReplies({ Json::array({ first }),
            Json::array({ first, storedMapping(c.localKey, c.remoteKey, "m2") }) });
        _watch = _holder.watch(container, &_owner);
        // Uses up the first reply before the test body starts; any later GET is then caused by the
        // test's own action.
        ASSERT_TRUE(waitUntil([this] { return _holder.shown(container) == 1; }));
    }
    // A QMetaObject::Connection does not disconnect when it is destroyed, so the hook is cut here,
    // while the container still exists.
    void TearDown() override { QObject::disconnect(_refresh); }

    void listReplies(const QList<Json> &lists)
    {
        for (const Json &list : lists)
            server.script("GET", path(), ScriptedReply::json(200, { { "data", list } }));
    }
    [[nodiscard]] QString path() const
    {
        return u"/api/v1"_s + QString::fromLatin1(GetParam().path);
    }
    [[nodiscard]] qsizetype listReads() const
    {
        return std::count_if(server.requests().begin(), server.requests().end(),
            [this](const auto &r) { return r.method == "GET" && r.path == path(); });
    }

    MappingHolder _holder;

private:
    // Declared before _watch, and therefore destroyed after the subscription that was made with
    // it.
    QObject _owner;
    state::Subscription _watch;
    QMetaObject::Connection _refresh;
};

TEST_P(MappingCreation, SendsBothIdsAndAnswersOnceTheListHoldsTheLink)
{
    const CreateCase &c = GetParam();
    server.script("POST", path(),
        ScriptedReply::json(201, { { "data", storedMapping(c.localKey, c.remoteKey, "m2") } }));
    // No wait follows, so the task itself may finish only when the second list is already shown: 2
    // links after 2 reads.
    awaitTask(_holder.create(container, u"41"_s, u"QB-118"_s));
    EXPECT_EQ(_holder.shown(container), 2);
    EXPECT_EQ(listReads(), 2);
    const auto posted = std::find_if(server.requests().begin(), server.requests().end(),
        [](const auto &r) { return r.method == "POST"; });
    ASSERT_NE(posted, server.requests().end());
    EXPECT_EQ(posted->json(), (Json { { c.localKey, "41" }, { c.remoteKey, "QB-118" } }));
}

TEST_P(MappingCreation, ARefusedLinkThrowsAndTheListStaysUnread)
{
    server.script("POST", path(),
        ScriptedReply::json(422, { { "message", "The QuickBooks record is linked already." } }));
    // The refusal has to reach the caller as an exception. The two-link reply is still queued, so
    // a needless reload would show up as 2 links and a second GET.
    EXPECT_THROW(awaitTask(_holder.create(container, u"41"_s, u"QB-118"_s)), http::Failure);
    EXPECT_EQ(_holder.shown(container), 1);
    EXPECT_EQ(listReads(), 1);
}

// The local key does not follow the case name: customers are sent as client_id, estimates as
// quote_id and invoices as order_id.
INSTANTIATE_TEST_SUITE_P(QuickBooks, MappingCreation,
    testing::Values(
        CreateCase { "customer", "/quickbooks/mappings/customers", "client_id",
            "quickbooks_customer_id", [] { return holderOf(customerMappingsProvider); } },
        CreateCase { "estimate", "/quickbooks/mappings/estimates", "quote_id",
            "quickbooks_estimate_id", [] { return holderOf(estimateMappingsProvider); } },
        CreateCase { "invoice", "/quickbooks/mappings/invoices", "order_id",
            "quickbooks_invoice_id", [] { return holderOf(invoiceMappingsProvider); } },
        CreateCase { "payment", "/quickbooks/mappings/payments", "payment_id",
            "quickbooks_payment_id", [] { return holderOf(paymentTransactionMappingsProvider); } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace quickbooksmappingholderstest
