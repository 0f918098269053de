/*
 * Feeds the messages a hosted card page may report to the reader for its gateway and checks the
 * outcome: a token, a failure text or nothing. Every outcome is then searched for the card number
 * and code, which must not be carried along even when the page sends them. A separate test checks
 * how the address of the hosted form is put together.
 */
#include "presentation/common/payments/cards/hosted_card_page.h"
#include "presentation/common/payments/cards/hosted_card_results.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// `message` is the raw UTF-8 text as the page reports it, which need not be valid JSON.
struct ResultCase {
    const char *name;
    HostedCardGateway gateway;
    const char *message;
    HostedCardOutcome expected;
};

class HostedCardResults : public testing::TestWithParam<ResultCase> { };

TEST_P(HostedCardResults, ReadsTheTokenOrTheFailureAndKeepsNoCardValue)
{
    const ResultCase &c = GetParam();
    // The gateway decides which reader is used, so the same message could be read differently for
    // another one.
    const HostedCardOutcome outcome
        = hostedCardPageKind(c.gateway).read(QString::fromUtf8(c.message));
    EXPECT_EQ(outcome, c.expected);
    // Whatever the page reported, the card's number and code are in no field we keep.
    for (const std::optional<QString> &kept :
        { outcome.token, std::optional(outcome.message), outcome.cardholderName }) {
        // These are the start of the number and the code used in the table. A new case with card
        // values must use the same ones, or this search finds nothing to object to.
        EXPECT_FALSE(kept.value_or(QString()).contains(u"4111"_s)) << c.name;
        EXPECT_FALSE(kept.value_or(QString()).contains(u"737"_s)) << c.name;
    }
}

// No token, no message and no name: what is expected when a message holds neither a usable token
// nor a failure text.
const HostedCardOutcome kNoAnswer {};

// The token may stand at the top level or inside a wrapper, "card" for Helcim and "payment_method"
// for Stripe. Stripe's fields must also have the right type: "exp_month" as the text "04" discards
// the whole answer, although "pm_4" is a proper id. The same goes for "last_four" sent as a
// number.
INSTANTIATE_TEST_SUITE_P(Pages, HostedCardResults,
    testing::Values(
        ResultCase { "helcimApproved", HostedCardGateway::helcim,
            R"({"card":{"card_token":"hc_tok_1","card_name":"Ana Souza"}})",
            { .token = u"hc_tok_1"_s, .message = {}, .cardholderName = u"Ana Souza"_s } },
        ResultCase { "helcimDeclined", HostedCardGateway::helcim,
            R"({"card":{"error":"Card declined by issuer"}})",
            { .token = {}, .message = u"Card declined by issuer"_s, .cardholderName = {} } },
        ResultCase { "helcimWithCardFields", HostedCardGateway::helcim,
            R"({"card_number":"4111111111111111","card_cvc":"737","card_exp_month":"12",)"
            R"("card_exp_year":"2030","card_token":"hc_tok_2"})",
            { .token = u"hc_tok_2"_s, .message = {}, .cardholderName = {} } },
        ResultCase { "helcimOnlyCardFields", HostedCardGateway::helcim,
            R"({"card":{"card_number":"4111111111111111","card_cvc":"737"}})", kNoAnswer },
        ResultCase { "stripeApproved", HostedCardGateway::stripe,
            R"({"payment_method_id":"pm_1","last_four":"4242","brand":"visa","exp_month":4,)"
            R"("exp_year":2030})",
            { .token = u"pm_1"_s, .message = {}, .cardholderName = {} } },
        ResultCase { "stripeWrapped", HostedCardGateway::stripe,
            R"({"payment_method":{"payment_method_id":"pm_2"}})",
            { .token = u"pm_2"_s, .message = {}, .cardholderName = {} } },
        ResultCase { "stripeDeclined", HostedCardGateway::stripe,
            R"({"message":"Your card was declined."})",
            { .token = {}, .message = u"Your card was declined."_s, .cardholderName = {} } },
        ResultCase { "stripeWithCardFields", HostedCardGateway::stripe,
            R"({"payment_method_id":"pm_3","number":"4111111111111111","cvc":"737"})",
            { .token = u"pm_3"_s, .message = {}, .cardholderName = {} } },
        ResultCase { "stripeIdNotText", HostedCardGateway::stripe, R"({"payment_method_id":12})",
            kNoAnswer },
        ResultCase { "stripeMonthAsText", HostedCardGateway::stripe,
            R"({"payment_method_id":"pm_4","exp_month":"04"})", kNoAnswer },
        ResultCase { "stripeLastFourAsNumber", HostedCardGateway::stripe,
            R"({"payment_method_id":"pm_5","last_four":4242})", kNoAnswer },
        ResultCase { "notJson", HostedCardGateway::stripe, "card saved", kNoAnswer }),
    [](const testing::TestParamInfo<ResultCase> &info) { return std::string(info.param.name); });

// Only the origin of the backend address is used, since the form's path already begins with
// /api/v1 and would otherwise repeat it. The client is percent-encoded: a bare "&" in "Ana & Co 7"
// would end `client_id` after "Ana " and begin another parameter. `FullyEncoded` matters because
// the default form of `toString` may show encoded characters decoded.
TEST(HostedCardFormAddress, IsTheBackendsOriginThePathAndTheEncodedClient)
{
    EXPECT_EQ(hostedCardFormAddress(u"https://api.shop.test/api/v1"_s,
                  u"/api/v1/helcim/payments/card-form"_s, u"Ana & Co 7"_s)
                  .toString(QUrl::FullyEncoded),
        u"https://api.shop.test/api/v1/helcim/payments/card-form?client_id=Ana%20%26%20Co%207"_s);
    // The port belongs to the origin and is kept, as is the plain http scheme.
    EXPECT_EQ(hostedCardFormAddress(u"http://127.0.0.1:8787/api/v1"_s,
                  u"/api/v1/quickbooks/payments/stripe/card-form"_s, u"42"_s)
                  .toString(QUrl::FullyEncoded),
        u"http://127.0.0.1:8787/api/v1/quickbooks/payments/stripe/card-form?client_id=42"_s);
}

} // namespace
