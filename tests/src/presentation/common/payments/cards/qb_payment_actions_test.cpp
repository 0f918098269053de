/*
 * Runs the card payment actions against a scripted server and checks what the caller gets, what
 * state the provider is left in and what is reloaded. Two small providers read the payments and
 * invoices resources and count their runs, so a reload shows as a rising counter. Each test
 * scripts the replies first, then starts an action and waits for its task. Approved, declined,
 * malformed and refused requests are covered, followed by a table of the flags that allow card
 * payments.
 */
#include "presentation/common/payments/cards/qb_payment_actions_holder.h"

#include "core/errors/app_exception.h"
#include "core/network/backend_resources.h"
#include "core/network/resource_refresh.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/repositories/accounting/qb_payments_repository_provider.h"
#include "presentation/common/payments/cards/qb_payments_status_provider.h"

#include "../payment_fixture.h"

#include "support/to_scripted_server.h"

#include "state/state.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace qbpaymentactionstest {

using paymentfixture::Json;

// Global because the provider functions below are plain functions with no fixture to reach;
// `SetUp` resets both.
int paymentReads = 0;
int invoiceReads = 0;

// `ref.reads` ties this provider to the payments resource, so a change notice for that resource
// makes it run again and raises the counter. The value itself is not used by the tests.
QCoro::Task<int> countPaymentReads(state::Ref &ref)
{
    ref.reads({ backendresource::payments });
    co_return ++paymentReads;
}

// The same for invoices, counted apart so that a test can tell which of the two was reloaded.
QCoro::Task<int> countInvoiceReads(state::Ref &ref)
{
    ref.reads({ backendresource::invoices });
    co_return ++invoiceReads;
}

const auto paymentsReader = state::futureProvider(countPaymentReads);
const auto invoicesReader = state::futureProvider(countInvoiceReads);

PaymentCard visa()
{
    return { .number = u"4111 1111 1111 1111"_s,
        .expMonth = u"4"_s,
        .expYear = u"31"_s,
        .securityCode = u"123"_s,
        .cardholderName = u"Ana Lima"_s,
        .billingStreet = std::nullopt,
        .billingZip = std::nullopt };
}

// The reply to a charge that went through; the approved test looks for its id "t1" in the result.
Json transaction()
{
    return { { "transaction",
        { { "id", "t1" }, { "type", "charge" }, { "status", "captured" }, { "amount", 120 } } } };
}

/// The card actions over the shared client (whose change notices reach the container), with
/// the payments service's pinned https host led to the scripted server as well.
class QbPaymentActionsTest : public paymentfixture::PaymentViewTest {
protected:
    void SetUp() override
    {
        // Tokens go through a client of their own, whose interceptor sends requests to the
        // scripted server. The shared `client` serves the other calls.
        auto tokenizer = std::make_shared<http::Client>();
        tokenizer->addInterceptor(std::make_shared<testsupport::ToScriptedServer>(server.url()));
        // The override has to come before anything reads the provider, or the actions would work
        // with another repository.
        container.overrideWithValue(qbPaymentsRepositoryProvider,
            std::make_shared<QbPaymentsRepository>(client, tokenizer, 5s, u"tokens.test"_s));
        refresh = refreshResourcesOnChange(*context.mutations, container);
        // The host in "tokens_url" is the one given to the repository above; the two must stay the
        // same.
        answer("GET", u"/quickbooks/payments/status"_s,
            { { "payments_enabled", true }, { "payments_scope_granted", true },
                { "is_connected", true },
                { "tokens_url", "https://tokens.test/quickbooks/v4/payments/tokens" } });
        // Reset before listening, as the counters still hold the runs of earlier tests.
        paymentReads = 0;
        invoiceReads = 0;
        // The callbacks are empty because listening alone makes the providers run. `kept` holds
        // the subscriptions for the length of the test.
        kept.push_back(container.listen(paymentsReader, [](const auto &, const auto &) {}));
        kept.push_back(container.listen(invoicesReader, [](const auto &, const auto &) {}));
        // Both first reads must be over before a test begins. From here on, a count of 1 means no
        // reload and anything higher means one.
        ASSERT_TRUE(testsupport::waitUntil([] { return paymentReads == 1 && invoiceReads == 1; }));
    }
    // Cuts the link from change notices to the container before the fixture's members are
    // destroyed.
    void TearDown() override { QObject::disconnect(refresh); }

    // The path has no /api/v1 in front, because tokens come from the payments service and not from
    // the backend.
    void acceptTokens()
    {
        server.script("POST", u"/quickbooks/v4/payments/tokens"_s,
            testsupport::ScriptedReply::json(200, { { "value", "tok-1" } }));
    }

    // Waits for a coroutine from ordinary test code: `runner` stores the value or the exception
    // while the wait keeps events going. `T` cannot be void, since the value is kept in an
    // optional.
    template <typename T> T await(QCoro::Task<T> task)
    {
        std::optional<T> value;
        std::exception_ptr failure;
        // The lambda needs a name: its coroutine reaches the captured variables through the lambda
        // object, which must live until the coroutine ends.
        auto runner = [&]() -> QCoro::Task<> {
            try {
                value = co_await std::move(task);
            } catch (...) {
                failure = std::current_exception();
            }
        };
        auto running = runner();
        EXPECT_TRUE(testsupport::waitUntil([&] { return value || failure; }));
        // Rethrown here, on the test's own stack, so that `EXPECT_ANY_THROW` and `catch` can see
        // it.
        if (failure)
            std::rethrow_exception(failure);
        return *value;
    }

    std::shared_ptr<QbPaymentActions> actions()
    {
        return container.notifier(qbPaymentActionsProvider);
    }
    // Both counters must pass the 1 left by `SetUp`; a reload of payments alone is not enough.
    bool readersReloaded()
    {
        return testsupport::waitUntil([] { return paymentReads > 1 && invoiceReads > 1; });
    }

    std::vector<state::Subscription> kept;
    QMetaObject::Connection refresh;
};

TEST_F(QbPaymentActionsTest, AnApprovedChargeReloadsPaymentsAndInvoices)
{
    // Charging a new card takes two requests, one for the token and one for the charge, so both
    // replies are scripted.
    acceptTokens();
    answer("POST", u"/quickbooks/payments/charge"_s, transaction());
    const QbPaymentResult result = await(actions()->chargeNewCard(visa(), 120, false,
        { .clientId = u"c1"_s,
            .invoiceId = u"i1"_s,
            .projectId = u"p1"_s,
            .description = std::nullopt }));
    EXPECT_TRUE(result.success);
    ASSERT_TRUE(result.transaction);
    EXPECT_EQ(result.transaction->id, u"t1"_s);
    EXPECT_TRUE(readersReloaded());
    EXPECT_FALSE(container.read(qbPaymentActionsProvider).hasError());
}

// `path` is the backend path after /api/v1, and `run` starts the action that is expected to call
// it. The two must belong together, or the scripted refusal is never met.
struct MoneyCase {
    const char *name;
    const char *path;
    std::function<QCoro::Task<QbPaymentResult>(QbPaymentActions &)> run;
};

class DeclinedMoney : public QbPaymentActionsTest,
                      public testing::WithParamInterface<MoneyCase> { };

// A refusal is the processor's answer, not a fault: the caller gets its message, the state is
// idle again and nothing reloads, since no money moved.
TEST_P(DeclinedMoney, IsAResultWithItsMessageAndReloadsNothing)
{
    // The token step succeeds, so the refusal can come only from the money request itself.
    acceptTokens();
    server.script("POST", u"/api/v1"_s + QString::fromLatin1(GetParam().path),
        testsupport::ScriptedReply::json(402,
            { { "success", false }, { "message", "Card declined" },
                { "data",
                    { { "transaction",
                        { { "id", "t2" }, { "type", "charge" }, { "status", "declined" },
                            { "amount", 120 },
                            { "decline_message", "Insufficient funds" } } } } } }));
    const QbPaymentResult result = await(GetParam().run(*actions()));
    EXPECT_FALSE(result.success);
    EXPECT_TRUE(result.declineMessage && !result.declineMessage->isEmpty());
    const auto state = container.read(qbPaymentActionsProvider);
    EXPECT_FALSE(state.hasError());
    EXPECT_FALSE(state.isLoading());
    // Lets outstanding work finish before the counters are compared; a late reload would otherwise
    // go unnoticed.
    container.settle();
    EXPECT_EQ(paymentReads, 1);
    EXPECT_EQ(invoiceReads, 1);
}

INSTANTIATE_TEST_SUITE_P(Actions, DeclinedMoney,
    testing::Values(
        MoneyCase { "newCard", "/quickbooks/payments/charge",
            [](QbPaymentActions &a) { return a.chargeNewCard(visa(), 120, false, {}); } },
        MoneyCase { "savedMethod", "/quickbooks/payments/charge-saved",
            [](QbPaymentActions &a) { return a.chargeWithSavedMethod(u"m1"_s, 120, {}); } },
        MoneyCase { "refund", "/quickbooks/payments/refund/ch_1",
            [](QbPaymentActions &a) { return a.refundCharge(u"ch_1"_s, 20); } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(QbPaymentActionsTest, ATokenisationRefusalChargesNothing)
{
    // The token service answers 400 with a list of errors. The message of the first one ends up
    // behind a fixed introduction in `declineMessage`.
    server.script("POST", u"/quickbooks/v4/payments/tokens"_s,
        testsupport::ScriptedReply::json(
            400, { { "errors", Json::array({ { { "message", "card number is invalid" } } }) } }));
    const QbPaymentResult result = await(actions()->chargeNewCard(visa(), 120, false, {}));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.declineMessage, u"Payment could not be processed: card number is invalid"_s);
    // Without a token the charge must not be tried at all.
    EXPECT_EQ(countOf("POST", u"/quickbooks/payments/charge"_s), 0);
}

TEST_F(QbPaymentActionsTest, AMalformedReplyIsPublishedAsTheErrorAndThrownOn)
{
    // The request succeeds but the reply holds no transaction. Unlike a decline, this is a fault:
    // the action throws, and the provider keeps the error for whoever watches it.
    answer("POST", u"/quickbooks/payments/charge-saved"_s, Json::object());
    EXPECT_ANY_THROW(await(actions()->chargeWithSavedMethod(u"m1"_s, 120, {})));
    EXPECT_TRUE(container.read(qbPaymentActionsProvider).hasError());
}

TEST_F(QbPaymentActionsTest, ACardForAnotherGatewayIsRefusedBeforeAnythingIsSent)
{
    // Counted rather than taken as zero, so that requests sent earlier do not matter.
    const qsizetype before = server.requests().size();
    try {
        await(actions()->saveCardDirect(u"c1"_s, visa(), false, u"helcim"_s));
        // Reached only when no exception came. An exception of another type is not caught below
        // and fails the test as well.
        ADD_FAILURE() << "the card was saved";
    } catch (const AppException &refused) {
        EXPECT_FALSE(refused.message().isEmpty());
    }
    EXPECT_EQ(server.requests().size(), before);
}

struct StatusCase {
    const char *name;
    bool enabled;
    bool scope;
    bool connected;
    bool canProcess;
};

class CardStatus : public testing::TestWithParam<StatusCase> { };

TEST_P(CardStatus, TakesCardsOnlyWhenEnabledGrantedAndConnected)
{
    QbPaymentsStatus status;
    status.paymentsEnabled = GetParam().enabled;
    status.paymentsScopeGranted = GetParam().scope;
    status.isConnected = GetParam().connected;
    EXPECT_EQ(canProcessCardPayments(status), GetParam().canProcess);
}

// Each refused case turns off exactly one flag, which shows that every flag is needed by itself.
INSTANTIATE_TEST_SUITE_P(Flags, CardStatus,
    testing::Values(StatusCase { "all", true, true, true, true },
        StatusCase { "notConnected", true, true, false, false },
        StatusCase { "scopeMissing", true, false, true, false },
        StatusCase { "switchedOff", false, true, true, false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace qbpaymentactionstest
