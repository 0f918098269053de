/*
 * Makes an order from a quote against a scripted server and checks which exception type the caller
 * catches. Each row pairs one reply with a predicate; the test scripts the reply, awaits the call
 * and hands whatever was thrown to that predicate.
 */
#include "../requests/data_sources_under_test.h"

#include "core/errors/app_exception.h"
#include "core/network/api_client.h"
#include "core/utils/json/json_failures.h"

#include "../../../core/network/network_fixture.h"

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;

using Json = nlohmann::ordered_json;

namespace {

// The cast also accepts types derived from Failure, so a row fixes the least specific type a
// caller may rely on, not the exact one.
template <typename Failure> bool failsAsCrm(const std::exception &failure)
{
    return dynamic_cast<const Failure *>(&failure) != nullptr;
}

// How the backend's refusals and replies of another shape reach the caller of an order made from
// a quote: refusals typed once, shape failures unchanged.
struct OrderFailureCase {
    const char *name;
    ScriptedReply reply;
    // A plain function pointer is enough, because each failsAsCrm instantiation is a function
    // without state.
    bool (*matches)(const std::exception &);
};

class CrmOrderFailures : public nettest::SharedClientTest,
                         public testing::WithParamInterface<OrderFailureCase> {
protected:
    CrmTestSources crm { std::make_shared<ApiClient>(client, context) };
};

TEST_P(CrmOrderFailures, ReachTheCallerTyped)
{
    server.script("POST", u"/api/v1/orders/from-quote/q1"_s, GetParam().reply);
    try {
        awaitTask(crm.orders.createOrderFromQuote(u"q1"_s, { .paymentTerms = u"net30"_s }));
        // FAIL returns from the test body, so an order that succeeds is reported here and not as a
        // wrong exception type.
        FAIL() << "the order was made";
    } catch (const std::exception &failure) {
        EXPECT_TRUE(GetParam().matches(failure)) << typeid(failure).name();
    }
}

// The first four rows share status 422, so the body alone must select the type: po_required gives
// PoNumberRequiredException, credit_limit with requires_approval gives
// CreditLimitExceededException. The last two rows answer 201, so there only the shape of the body
// can cause the failure.
INSTANTIATE_TEST_SUITE_P(Replies, CrmOrderFailures,
    testing::Values(OrderFailureCase { "orderExists",
                        ScriptedReply::json(422,
                            { { "error_code", "ORDER_ALREADY_EXISTS" }, { "order_id", "o7" },
                                { "message", "An order already exists" } }),
                        failsAsCrm<OrderAlreadyExistsException> },
        OrderFailureCase { "poNumberMissing", ScriptedReply::json(422, { { "po_required", true } }),
            failsAsCrm<PoNumberRequiredException> },
        OrderFailureCase { "depositMissing",
            ScriptedReply::json(
                422, { { "deposit_required", true }, { "requires_deposit_override", true } }),
            failsAsCrm<DepositRequiredException> },
        OrderFailureCase { "overTheCreditLimit",
            ScriptedReply::json(422, { { "requires_approval", true }, { "credit_limit", 100 } }),
            failsAsCrm<CreditLimitExceededException> },
        OrderFailureCase { "quoteGone", ScriptedReply::json(404, { { "message", "No quote" } }),
            failsAsCrm<NotFoundException> },
        OrderFailureCase { "connectionLost", ScriptedReply::drop(), failsAsCrm<AppException> },
        OrderFailureCase { "orderNotAnObject",
            ScriptedReply::json(201, { { "data", Json::array() } }), failsAsCrm<JsonTypeError> },
        OrderFailureCase { "bodyNotAnObject", ScriptedReply::json(201, Json::array()),
            failsAsCrm<JsonTypeError> }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
