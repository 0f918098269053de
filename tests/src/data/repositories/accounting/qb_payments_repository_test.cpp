/*
 * Drives QbPaymentsRepository against a scripted server and checks what it sends, how it reads
 * replies and that card data stays out of messages, logs and tickets. To charge or save a typed
 * card, the repository asks the backend's status for a tokens address, posts the card there
 * through a separate client, and then gives the backend only the returned token. The fixture leads
 * both clients to the same server, so one request list shows the whole exchange. Tests must script
 * the replies first, then run the operation, then read the result and the recorded requests.
 */
#include "data/repositories/accounting/qb_payments_repository.h"

#include "core/errors/error_messages.h"
#include "core/network/unexpected_error_manager.h"
#include "core/utils/json/json_failures.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/accounting/qb_payments_status.h"
#include "data/models/billing/payment_gateway_info.h"

#include "../../../core/network/network_fixture.h"
#include "../../datasources/datasource_probe.h"

#include "support/case_call.h"
#include "support/to_scripted_server.h"

#include "http/interceptor.h"

#include <functional>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using Json = nlohmann::ordered_json;

namespace qbpaymentsrepositorytest {

// The host has to match the one the fixture hands to the repository, or the address is refused.
// Requests to it are recorded by the scripted server under kTokensPath.
const QString kTokensUrl = u"https://tokens.test/v4/payments/tokens"_s;
const QString kTokensPath = u"/v4/payments/tokens"_s;
// Holds no decline message, which the refusal case expecting the fallback text "Payment declined"
// depends on.
const Json kTransaction { { "id", "tx1" }, { "company_id", "c1" }, { "type", "charge" },
    { "status", "captured" }, { "amount", 25.5 }, { "payment_method_type", "card" } };
const Json kSavedCard { { "id", "pm1" }, { "company_id", "c1" }, { "client_id", "cl1" },
    { "token_type", "card" }, { "last_four", "1111" } };

// The card every test types. Its values are unlike anything else a request or reply holds, so
// that finding one of them anywhere means the card leaked.
PaymentCard typedCard()
{
    // The padding, separators and short forms are deliberate, so that tidying is visible in the
    // request: " 7 " must be sent as "07", "29" as "2029", and the number as sixteen bare digits.
    return { .number = u"4111 1111-1111 1111"_s,
        .expMonth = u" 7 "_s,
        .expYear = u"29"_s,
        .securityCode = u" 4826 "_s,
        .cardholderName = u" Ottoline Varga "_s,
        .billingStreet = u" 12 Quillfeather Lane "_s,
        .billingZip = u" QX-5521 "_s };
}

// The number is listed both as sent and as typed. The security code is matched with quotes, as in
// a JSON body, or between spaces, as in "cvc 4826 refused", so the same digits inside a longer
// number do not count as a leak.
const QStringList kCardTraces { u"4111111111111111"_s, u"4111 1111-1111 1111"_s, u"\"4826\""_s,
    u" 4826 "_s, u"Ottoline"_s, u"Quillfeather"_s, u"QX-5521"_s };

using testsupport::ToScriptedServer;

class QbPaymentsRepositoryTest : public nettest::SharedClientTest {
public:
    QbPaymentsRepositoryTest()
    {
        // Leads the tokenizer's requests to the scripted server; without it they would head for
        // the host named in kTokensUrl.
        tokenizer->addInterceptor(std::make_shared<ToScriptedServer>(server.url()));
        // Gives the backend client a session, so tests can check that charges carry it and that
        // the tokens request does not.
        context.tokens->setToken(u"session-token"_s, u"1"_s);
        // Keeps each unexpected-error report as text, so the leak test can search it together with
        // the logs and outcomes.
        context.unexpectedErrors->setOnUnexpectedError(
            [this](const UnexpectedErrorContext &ticket) { tickets << ticketText(ticket); });
    }

    // Joins the parts of a report that could carry request or reply data. An absent body is
    // written as "null", because a default Json is null.
    static QString ticketText(const UnexpectedErrorContext &ticket)
    {
        return ticket.path + u' ' + ticket.requestBody.value_or(Json()).dump().c_str() + u' '
            + ticket.responseBody.value_or(Json()).dump().c_str() + u' '
            + ticket.message.value_or(QString());
    }

    // Adds the backend's /api/v1 prefix to the path. requestsTo does not, so a reply scripted here
    // for "/quickbooks/payments/charge" is looked up later under
    // "/api/v1/quickbooks/payments/charge".
    void answer(const QByteArray &method, const QString &path, int status, const Json &body)
    {
        server.script(method, u"/api/v1"_s + path, ScriptedReply::json(status, body));
    }

    // Takes Json rather than a string so that a test can answer null. The account is reported as
    // connected either way, which leaves the address alone to decide whether a card can be sent.
    void statusWithTokensUrl(const Json &url)
    {
        answer("GET", u"/quickbooks/payments/status"_s, 200,
            { { "data", { { "is_connected", true }, { "tokens_url", url } } } });
    }

    // The tokens path is scripted without the /api/v1 prefix, since it belongs to the outside
    // service and not to the backend.
    void tokenizerAnswers(ScriptedReply reply) { server.script("POST", kTokensPath, reply); }

    void backendAnswers(const QString &path, ScriptedReply reply)
    {
        server.script("POST", u"/api/v1"_s + path, std::move(reply));
    }

    // Copies the requests recorded so far, in order of arrival. The path must match exactly, so
    // asking for ".../methods/card" does not also find ".../methods/card-direct".
    QList<testsupport::RecordedRequest> requestsTo(const QString &path) const
    {
        QList<testsupport::RecordedRequest> found;
        for (const auto &request : server.requests()) {
            if (request.path == path)
                found << request;
        }
        return found;
    }

    // Must stay declared before repository, which receives it in its initialiser.
    std::shared_ptr<http::Client> tokenizer = std::make_shared<http::Client>();
    // The short 300 ms limit lets the silent-service cases finish quickly: their replies are
    // delayed by 3000 ms, ten times as long. The last argument is the host that an https tokens
    // address has to name.
    QbPaymentsRepository repository { client, tokenizer, 300ms, u"tokens.test"_s };
    QStringList tickets;
};

// --- Tokenisation request ----------------------------------------------------------------

struct CardCase {
    const char *name;
    PaymentCard card;
    // The expected content of the "card" object only; the test adds the outer key itself.
    Json sent;
};

void PrintTo(const CardCase &value, std::ostream *out)
{
    *out << value.name;
}

class CardTokenization : public QbPaymentsRepositoryTest,
                         public testing::WithParamInterface<CardCase> { };

// Follows one card from the typed fields to the recorded request, and checks that the token handed
// back is the reply's "value".
TEST_P(CardTokenization, SendsTheCardAsTheServiceReadsIt)
{
    statusWithTokensUrl(kTokensUrl.toStdString());
    tokenizerAnswers(ScriptedReply::json(200, { { "value", "tok-1" } }));

    EXPECT_EQ(awaitTask(repository.tokenizeCard(GetParam().card)), u"tok-1"_s);

    const auto sent = requestsTo(kTokensPath);
    // Stops the test here when the count is wrong, because the lines below read the first element.
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().json(), (Json { { "card", GetParam().sent } }));
    EXPECT_EQ(dstest::bodyKeys(sent.first()), std::vector<std::string> { "card" });
    // The session set up in the fixture belongs to the backend. Neither it nor the company id may
    // reach the outside service, which is why the repository is given a second client.
    EXPECT_TRUE(sent.first().header("Authorization").isEmpty());
    EXPECT_TRUE(sent.first().header("X-Company-Id").isEmpty());
    EXPECT_EQ(sent.first().header("Content-Type"), "application/json");
}

// A two-digit year gains its century ("29" gives "2029"), a four-digit one stays, and any other
// length is passed on as typed ("203"). A one-digit month is padded ("3" gives "03"). Fields that
// are blank after trimming are left out rather than sent empty: a name of two spaces sends no
// "name", and a blank street with no zip sends no "address" at all, while a zip alone still sends
// an address holding just the postal code.
INSTANTIATE_TEST_SUITE_P(Cards, CardTokenization,
    testing::Values(CardCase { "everythingTyped", typedCard(),
                        Json { { "number", "4111111111111111" }, { "expMonth", "07" },
                            { "expYear", "2029" }, { "cvc", "4826" }, { "name", "Ottoline Varga" },
                            { "address",
                                { { "streetAddress", "12 Quillfeather Lane" },
                                    { "postalCode", "QX-5521" } } } } },
        CardCase { "fourDigitYearAndBlankNameAndStreet",
            { .number = u"5500-0000 0000-0004"_s,
                .expMonth = u"12"_s,
                .expYear = u"2031"_s,
                .securityCode = u"123"_s,
                .cardholderName = u"  "_s,
                .billingStreet = u"   "_s,
                .billingZip = std::nullopt },
            Json { { "number", "5500000000000004" }, { "expMonth", "12" }, { "expYear", "2031" },
                { "cvc", "123" } } },
        CardCase { "zipOnlyAndOddYearLength",
            { .number = u"4242424242424242"_s,
                .expMonth = u"3"_s,
                .expYear = u"203"_s,
                .securityCode = u"999"_s,
                .cardholderName = std::nullopt,
                .billingStreet = std::nullopt,
                .billingZip = u"10001"_s },
            Json { { "number", "4242424242424242" }, { "expMonth", "03" }, { "expYear", "203" },
                { "cvc", "999" }, { "address", { { "postalCode", "10001" } } } } }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Where the card may go ---------------------------------------------------------------

struct UrlCase {
    const char *name;
    // Json rather than text, so that one case can be null.
    Json tokensUrl;
    bool usable;
};

void PrintTo(const UrlCase &value, std::ostream *out)
{
    *out << value.name;
}

class TokensUrlRule : public QbPaymentsRepositoryTest,
                      public testing::WithParamInterface<UrlCase> { };

// Runs a whole charge for each address, because the rule matters at the point where the card would
// be sent. An unusable address has to end the operation after the status request.
TEST_P(TokensUrlRule, SendsTheCardOnlyToAnHttpsAddressWithAHost)
{
    // "{backend}" stands for the origin of the backend the repository talks to, on loopback.
    Json url = GetParam().tokensUrl;
    // The server's port is known only at run time, so the placeholder is filled in here.
    // RemovePath cuts the server's address down to scheme, host and port. The null case has to
    // skip this step, since reading null as a string would throw.
    if (url.is_string())
        url = QString::fromStdString(url.get<std::string>())
                  .replace(u"{backend}"_s, server.url().adjusted(QUrl::RemovePath).toString())
                  .toStdString();
    statusWithTokensUrl(url);
    // Scripted for unusable addresses too, so the lack of a tokens request comes from the
    // repository's decision and not from a missing reply.
    tokenizerAnswers(ScriptedReply::json(200, { { "value", "tok-1" } }));
    answer("POST", u"/quickbooks/payments/charge"_s, 200,
        { { "data", { { "transaction", kTransaction } } } });

    const QbPaymentResult result
        = awaitTask(repository.chargeNewCard(typedCard(), 25.5, {}, false));

    if (GetParam().usable) {
        EXPECT_TRUE(result.success);
        EXPECT_EQ(requestsTo(kTokensPath).size(), 1);
        return;
    }
    // chargeNewCard reports a missing or refused address as an unsuccessful result, where
    // tokenizeCard on its own throws.
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.declineMessage, u"QuickBooks Payments is not connected."_s);
    ASSERT_EQ(server.requests().size(), 1); // the status, and nothing with the card
    EXPECT_EQ(server.requests().first().method, "GET");
}

// An https address is refused when its host is not the pinned one, as with elsewhere.test against
// tokens.test. Plain http passes in a single case: the address shares the origin of the local
// backend. Being on the same machine is not enough, because the loopback address with port 1
// differs from the backend's origin and is refused.
INSTANTIATE_TEST_SUITE_P(Addresses, TokensUrlRule,
    testing::Values(UrlCase { "https", kTokensUrl.toStdString(), true },
        UrlCase { "none", nullptr, false }, UrlCase { "plainHttp", "http://tokens.test/v4", false },
        UrlCase { "noHost", "https:///v4/tokens", false },
        UrlCase { "relative", "/v4/payments/tokens", false },
        UrlCase { "otherScheme", "ftp://tokens.test/v4", false }, UrlCase { "empty", "", false },
        UrlCase { "hostNotPinned", "https://elsewhere.test/v4/payments/tokens", false },
        UrlCase { "theLocalBackendsSandbox", "{backend}/v4/payments/tokens", true },
        UrlCase { "anotherPortOfThisMachine", "http://127.0.0.1:1/v4/payments/tokens", false }),
    [](const auto &info) { return std::string(info.param.name); });

// Three calls make two status requests. The first is answered with null, which is not remembered,
// so the second call asks again and gets an address; the third reuses it. The tokens service also
// sees two requests, because the first call stopped before sending the card.
TEST_F(QbPaymentsRepositoryTest, RemembersTheTokensAddressButAsksAgainWhileThereIsNone)
{
    statusWithTokensUrl(nullptr);
    EXPECT_THROW(awaitTask(repository.tokenizeCard(typedCard())), QbTokenizeException);
    statusWithTokensUrl(kTokensUrl.toStdString());
    tokenizerAnswers(ScriptedReply::json(200, { { "value", "tok-1" } }));
    awaitTask(repository.tokenizeCard(typedCard()));
    awaitTask(repository.tokenizeCard(typedCard()));

    EXPECT_EQ(requestsTo(u"/api/v1/quickbooks/payments/status"_s).size(), 2);
    EXPECT_EQ(requestsTo(kTokensPath).size(), 2);
}

// When the status request itself fails, chargeNewCard lets the http::Failure through. It is not
// turned into a declined result, as a refused or missing tokens address is.
TEST_F(QbPaymentsRepositoryTest, AStatusFailureIsNotATokenisationFailure)
{
    answer("GET", u"/quickbooks/payments/status"_s, 503, { { "message", "down" } });
    EXPECT_THROW(awaitTask(repository.chargeNewCard(typedCard(), 10, {}, false)), http::Failure);
}

// --- Tokenisation failures ---------------------------------------------------------------

struct TokenizeFailureCase {
    const char *name;
    ScriptedReply reply;
    // The complete text expected in declineMessage, prefix included.
    QString text;
};

void PrintTo(const TokenizeFailureCase &value, std::ostream *out)
{
    *out << value.name;
}

class TokenizeFailure : public QbPaymentsRepositoryTest,
                        public testing::WithParamInterface<TokenizeFailureCase> { };

// Whatever goes wrong at the tokens service, the charge has to end as an unsuccessful result with
// a readable text, and no charge may reach the backend.
TEST_P(TokenizeFailure, GivesTheTextForTheUser)
{
    statusWithTokensUrl(kTokensUrl.toStdString());
    tokenizerAnswers(GetParam().reply);
    // The target of the redirect case. It answers with a usable token, so following the redirect
    // would show both as a request here and as a different outcome.
    server.script("GET", u"/elsewhere"_s, ScriptedReply::json(200, { { "value", "tok-9" } }));

    const QbPaymentResult result
        = awaitTask(repository.chargeNewCard(typedCard(), 25.5, {}, false));

    EXPECT_FALSE(result.success);
    EXPECT_FALSE(result.transaction.has_value());
    EXPECT_EQ(result.declineMessage, GetParam().text);
    EXPECT_TRUE(requestsTo(u"/api/v1/quickbooks/payments/charge"_s).isEmpty());
    EXPECT_TRUE(requestsTo(u"/elsewhere"_s).isEmpty());
}

// Expected when the service gives no error text that can be used, and also when it drops the
// connection, stays silent or redirects.
const QString kUnreachable = u"We could not reach the payment processor."_s;

// The first error's message is used, and its moreInfo when the message is missing or null; a
// number there is turned into text, so 17 gives "17". A card number echoed in the message is
// replaced by "****". The extra braces around an error object make "errors" a list; errorsNotAList
// leaves them out, so "errors" is an object and its message is ignored. A 200 reply with a null
// value is a different failure: the service was reached, so the text has neither a reason nor the
// unreachable wording.
INSTANTIATE_TEST_SUITE_P(Replies, TokenizeFailure,
    testing::Values(TokenizeFailureCase { "firstErrorMessage",
                        ScriptedReply::json(400,
                            { { "errors",
                                { { { "message", "Card expired" }, { "moreInfo", "see docs" } },
                                    { { "message", "second" } } } } }),
                        u"Payment could not be processed: Card expired"_s },
        TokenizeFailureCase { "moreInfoWhenNoMessage",
            ScriptedReply::json(400, { { "errors", { { { "moreInfo", "Invalid zip" } } } } }),
            u"Payment could not be processed: Invalid zip"_s },
        TokenizeFailureCase { "moreInfoWhenMessageNull",
            ScriptedReply::json(
                400, { { "errors", { { { "message", nullptr }, { "moreInfo", 17 } } } } }),
            u"Payment could not be processed: 17"_s },
        TokenizeFailureCase { "numberEchoedIsMasked",
            ScriptedReply::json(
                400, { { "errors", { { { "message", "Card 4111111111111111 refused" } } } } }),
            u"Payment could not be processed: Card **** refused"_s },
        TokenizeFailureCase { "emptyErrors",
            ScriptedReply::json(400, { { "errors", Json::array() } }), kUnreachable },
        TokenizeFailureCase { "errorWithoutText",
            ScriptedReply::json(400, { { "errors", { { { "code", "X" } } } } }), kUnreachable },
        TokenizeFailureCase { "errorsNotAList",
            ScriptedReply::json(400, { { "errors", { { "message", "m" } } } }), kUnreachable },
        TokenizeFailureCase { "bodyNotJson",
            ScriptedReply::bytes(500, "<html>oops</html>", "text/html"), kUnreachable },
        TokenizeFailureCase { "connectionDropped", ScriptedReply::drop(), kUnreachable },
        TokenizeFailureCase { "silentPastTheTimeout",
            ScriptedReply::json(200, { { "value", "late" } }).withDelay(3000), kUnreachable },
        TokenizeFailureCase { "redirectNotFollowed",
            ScriptedReply::json(307, Json::object()).withHeader("Location", "/elsewhere"),
            kUnreachable },
        TokenizeFailureCase { "noValue", ScriptedReply::json(200, { { "value", nullptr } }),
            u"Payment could not be processed."_s }),
    [](const auto &info) { return std::string(info.param.name); });

// --- Charges and refunds -----------------------------------------------------------------

struct ChargeCase {
    const char *name;
    testsupport::CaseCall<QCoro::Task<QbPaymentResult>(QbPaymentsRepository &)> call;
    // Given without /api/v1, as answer() expects; the test adds the prefix when it looks the
    // request up.
    QString path;
    // The whole expected body, so a key that should have been left out also fails the case.
    Json sent;
};

void PrintTo(const ChargeCase &value, std::ostream *out)
{
    *out << value.name;
}

class ChargeRequest : public QbPaymentsRepositoryTest,
                      public testing::WithParamInterface<ChargeCase> { };

TEST_P(ChargeRequest, SendsTheBodyAndReadsTheTransaction)
{
    // The status and the tokens service are scripted for every case, although only the new-card
    // charges use them. A saved card or a refund goes straight to the backend.
    statusWithTokensUrl(kTokensUrl.toStdString());
    tokenizerAnswers(ScriptedReply::json(200, { { "value", "tok-1" } }));
    answer("POST", GetParam().path, 200, { { "data", { { "transaction", kTransaction } } } });

    const QbPaymentResult result = awaitTask(GetParam().call(repository));

    EXPECT_TRUE(result.success);
    // Guards the dereference on the next line.
    ASSERT_TRUE(result.transaction.has_value());
    EXPECT_EQ(result.transaction->id, u"tx1"_s);
    EXPECT_FALSE(result.declineMessage.has_value());
    const auto sent = requestsTo(u"/api/v1"_s + GetParam().path);
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent.first().json(), GetParam().sent);
    // Unlike the tokens request, a charge goes through the backend client and has to carry the
    // session.
    EXPECT_EQ(sent.first().header("Authorization"), "Bearer session-token");
}

// Charges are sent with the currency "USD" although no caller passes one, and a refund is sent
// with the amount alone. save_card appears only when it is true, and references that were not
// given are left out. The refund id "ch 7" has a space and must still arrive as one path segment.
INSTANTIATE_TEST_SUITE_P(Operations, ChargeRequest,
    testing::Values(
        ChargeCase { "newCardWithEverything",
            [](QbPaymentsRepository &r) {
                return r.chargeNewCard(typedCard(), 25.5,
                    { .clientId = u"cl1"_s,
                        .invoiceId = u"in1"_s,
                        .projectId = u"p1"_s,
                        .description = u"Deposit"_s },
                    true);
            },
            u"/quickbooks/payments/charge"_s,
            Json { { "card_token", "tok-1" }, { "amount", 25.5 }, { "invoice_id", "in1" },
                { "client_id", "cl1" }, { "project_id", "p1" }, { "description", "Deposit" },
                { "currency", "USD" }, { "save_card", true } } },
        ChargeCase { "newCardNotSaved",
            [](QbPaymentsRepository &r) { return r.chargeNewCard(typedCard(), 10, {}, false); },
            u"/quickbooks/payments/charge"_s,
            Json { { "card_token", "tok-1" }, { "amount", 10.0 }, { "currency", "USD" } } },
        ChargeCase { "savedCardWithEmptyInvoice",
            [](QbPaymentsRepository &r) {
                // An empty invoice id is not the same as a missing one: it is sent as "", while
                // the project and description, which are not set here, do not appear in the body.
                return r.chargeWithSavedMethod(
                    u"pm1"_s, 99.99, { .clientId = u"cl1"_s, .invoiceId = u""_s });
            },
            u"/quickbooks/payments/charge-saved"_s,
            Json { { "payment_token_id", "pm1" }, { "amount", 99.99 }, { "invoice_id", "" },
                { "client_id", "cl1" }, { "currency", "USD" } } },
        ChargeCase { "refund",
            [](QbPaymentsRepository &r) { return r.refundCharge(u"ch 7"_s, 5.25); },
            u"/quickbooks/payments/refund/ch 7"_s, Json { { "amount", 5.25 } } }),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusalCase {
    const char *name;
    ScriptedReply reply;
    QString text;
    // Whether the refused transaction is handed to the caller along with the text.
    bool withTransaction;
};

void PrintTo(const RefusalCase &value, std::ostream *out)
{
    *out << value.name;
}

class ChargeRefusal : public QbPaymentsRepositoryTest,
                      public testing::WithParamInterface<RefusalCase> { };

// A refused charge is an ordinary result and not an exception, even when the connection drops.
// Charging a saved card needs no token, so only the charge itself is scripted.
TEST_P(ChargeRefusal, ComesBackAsAResultWithTheTextToShow)
{
    server.script("POST", u"/api/v1/quickbooks/payments/charge-saved"_s, GetParam().reply);

    const QbPaymentResult result = awaitTask(repository.chargeWithSavedMethod(u"pm1"_s, 10, {}));

    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.transaction.has_value(), GetParam().withTransaction);
    ASSERT_TRUE(result.declineMessage.has_value());
    // An empty expected text marks the cases where the wording comes from the HTTP client. Those
    // check only that there is some text and that it is not the generic one.
    if (!GetParam().text.isEmpty()) {
        EXPECT_EQ(*result.declineMessage, GetParam().text);
        return;
    }
    // Nothing in the body: the HTTP client's own description of the failure.
    EXPECT_FALSE(result.declineMessage->isEmpty());
    EXPECT_NE(*result.declineMessage, u"An unexpected error occurred"_s);
}

// Carries both a general message, "m", and the transaction's own decline message. Expecting
// "Insufficient funds" shows that the transaction's text wins.
const Json kDeclined { { "message", "m" },
    { "data",
        { { "transaction",
            { { "id", "tx1" }, { "company_id", "c1" }, { "type", "charge" },
                { "status", "declined" }, { "payment_method_type", "card" },
                { "decline_message", "Insufficient funds" } } } } } };
// Three messages under two fields, of which only the very first, "Amount is required", may be
// shown; they are not joined.
const Json kFieldErrors { { "errors",
    { { "amount", { "Amount is required", "Amount must be positive" } },
        { "client_id", { "Unknown client" } } } } };

// An empty text stands for the HTTP client's own description of the failure.
const std::vector<RefusalCase> kRefusals {
    { "declinedWithTransaction", ScriptedReply::json(402, kDeclined), u"Insufficient funds"_s,
        true },
    { "transactionWithoutDeclineMessage",
        ScriptedReply::json(402, { { "data", { { "transaction", kTransaction } } } }),
        u"Payment declined"_s, true },
    { "messageBeforeError",
        ScriptedReply::json(422, { { "message", "Amount too high" }, { "error", "e" } }),
        u"Amount too high"_s, false },
    { "errorWhenMessageNotText",
        ScriptedReply::json(422, { { "message", 3 }, { "error", "Gateway offline" } }),
        u"Gateway offline"_s, false },
    { "firstMessageOfFirstField", ScriptedReply::json(422, kFieldErrors), u"Amount is required"_s,
        false },
    { "emptyErrorsGiveTheTransportText", ScriptedReply::json(422, { { "errors", Json::object() } }),
        QString(), false },
    { "noReply", ScriptedReply::drop(), QString(), false },
};

// A reply with a transaction but no decline message gives "Payment declined". Without a
// transaction, "message" comes before "error", but only if it is text: a message of 3 is passed
// over and "Gateway offline" is used. An empty "errors" object leaves nothing to show, so the
// client's description is used.
INSTANTIATE_TEST_SUITE_P(Replies, ChargeRefusal, testing::ValuesIn(kRefusals),
    [](const auto &info) { return std::string(info.param.name); });

// A 200 reply without a transaction is neither a success nor a refusal that can be shown to the
// user, so it is raised as a read error instead of becoming a result.
TEST_F(QbPaymentsRepositoryTest, ASuccessWithoutTransactionIsRaised)
{
    answer("POST", u"/quickbooks/payments/refund/ch1"_s, 200, { { "data", Json::object() } });
    EXPECT_THROW(awaitTask(repository.refundCharge(u"ch1"_s, 1)), JsonReadError);
}

// --- Saved cards -------------------------------------------------------------------------

struct SaveCardCase {
    const char *name;
    // No gateway is treated like "quickbooks": the card is turned into a token.
    std::optional<QString> gateway;
    bool tokenised;
};

void PrintTo(const SaveCardCase &value, std::ostream *out)
{
    *out << value.name;
}

class SaveCardDirect : public QbPaymentsRepositoryTest,
                       public testing::WithParamInterface<SaveCardCase> { };

// Both backend routes and the tokens service are scripted to succeed, so a card taking the wrong
// route would show in the recorded requests instead of being hidden by a failed call.
TEST_P(SaveCardDirect, TokenisesForQuickBooksAndNeverSendsTheCardElsewhere)
{
    statusWithTokensUrl(kTokensUrl.toStdString());
    tokenizerAnswers(ScriptedReply::json(200, { { "value", "tok-1" } }));
    answer("POST", u"/quickbooks/payments/methods/card"_s, 200, { { "data", kSavedCard } });
    answer("POST", u"/quickbooks/payments/methods/card-direct"_s, 200, { { "data", kSavedCard } });

    // These are lambdas because the requests have to be counted after the operation has run; a
    // list taken here would be empty.
    const auto viaToken = [&] { return requestsTo(u"/api/v1/quickbooks/payments/methods/card"_s); };
    const auto direct
        = [&] { return requestsTo(u"/api/v1/quickbooks/payments/methods/card-direct"_s); };
    if (!GetParam().tokenised) {
        // Another gateway takes cards only on its own page: nothing leaves the device.
        EXPECT_THROW(
            awaitTask(repository.saveCardDirect(u"cl1"_s, typedCard(), true, GetParam().gateway)),
            QbTokenizeException);
        EXPECT_TRUE(viaToken().isEmpty());
        EXPECT_TRUE(direct().isEmpty());
        // The refusal comes before tokenising, so the card does not reach the tokens service
        // either.
        EXPECT_TRUE(requestsTo(kTokensPath).isEmpty());
        return;
    }
    const QbPaymentToken saved
        = awaitTask(repository.saveCardDirect(u"cl1"_s, typedCard(), true, GetParam().gateway));
    EXPECT_EQ(saved.id, u"pm1"_s);
    ASSERT_EQ(viaToken().size(), 1);
    EXPECT_TRUE(direct().isEmpty());
    // The backend receives the token and the client, and no card field.
    EXPECT_EQ(viaToken().first().json(),
        (Json { { "client_id", "cl1" }, { "card_token", "tok-1" }, { "set_as_default", true } }));
    // No billing address when only saving.
    EXPECT_FALSE(requestsTo(kTokensPath).first().json()["card"].contains("address"));
}

const std::vector<SaveCardCase> kGateways {
    { "none", std::nullopt, true },
    { "quickbooks", u"quickbooks"_s, true },
    { "stripe", u"stripe"_s, false },
    { "authorizeNet", u"authorize_net"_s, false },
};

INSTANTIATE_TEST_SUITE_P(Gateways, SaveCardDirect, testing::ValuesIn(kGateways),
    [](const auto &info) { return std::string(info.param.name); });

// A 307 redirect asks the client to repeat the same method and body at the new address, so a card
// posted here would travel on to /collector. Refusing the gateway before any request rules out
// both steps.
TEST_F(QbPaymentsRepositoryTest, ACardForAnotherGatewayGoesNowhereEvenWhenTheBackendWouldRedirect)
{
    backendAnswers(u"/quickbooks/payments/methods/card-direct"_s,
        ScriptedReply::json(307, Json::object()).withHeader("Location", "/collector"));

    EXPECT_THROW(awaitTask(repository.saveCardDirect(u"cl1"_s, typedCard(), true, u"stripe"_s)),
        QbTokenizeException);
    EXPECT_TRUE(requestsTo(u"/api/v1/quickbooks/payments/methods/card-direct"_s).isEmpty());
    EXPECT_TRUE(requestsTo(u"/collector"_s).isEmpty());
}

// Saving has no result type that could hold a decline text, so the failure reaches the caller as
// an exception, unlike in chargeNewCard.
TEST_F(QbPaymentsRepositoryTest, ATokenisationFailureWhileSavingIsRaised)
{
    statusWithTokensUrl(nullptr);
    try {
        awaitTask(repository.saveCardDirect(u"cl1"_s, typedCard(), false));
        // Reached only if nothing was thrown; without it the test would pass when saving wrongly
        // succeeds.
        FAIL() << "saved without a tokens address";
    } catch (const QbTokenizeException &failure) {
        EXPECT_EQ(failure.message(), u"QuickBooks Payments is not connected."_s);
        // The text shown to the user must be the exception's own and not a generic one.
        // current_exception() has a value only inside the handler, so this check cannot move out
        // of it.
        EXPECT_EQ(friendlyErrorMessage(std::current_exception()), failure.message());
    }
}

// Runs three operations in a row and reads them back by position, so the order of the calls must
// match the indexes below. saveStripeCard uses the card-direct route but sends a payment method id
// in place of card fields.
TEST_F(QbPaymentsRepositoryTest, StripeCardAndSavedCardUpkeep)
{
    answer("POST", u"/quickbooks/payments/methods/card-direct"_s, 200, { { "data", kSavedCard } });
    answer("PUT", u"/quickbooks/payments/methods/pm1/default"_s, 200, Json::object());
    answer("DELETE", u"/quickbooks/payments/methods/pm1"_s, 204, nullptr);

    awaitTask(repository.saveStripeCard(u"cl1"_s, u"pm_stripe"_s, false));
    awaitTask(repository.setDefaultPaymentMethod(u"pm1"_s));
    awaitTask(repository.deletePaymentMethod(u"pm1"_s));

    const auto &requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    // The keys are compared in the order in which they were sent. They include the gateway, which
    // the caller does not pass: the repository fills in "stripe".
    EXPECT_EQ(dstest::bodyKeys(requests[0]),
        (std::vector<std::string> {
            "client_id", "stripe_payment_method_id", "gateway", "set_as_default" }));
    EXPECT_EQ(requests[0].json()["gateway"], "stripe");
    EXPECT_EQ(requests[1].method, "PUT");
    // Setting the default is expressed by the path alone, so the body has to stay empty.
    EXPECT_TRUE(requests[1].body.isEmpty());
    EXPECT_EQ(requests[2].method, "DELETE");
}

// --- Readings ----------------------------------------------------------------------------

TEST_F(QbPaymentsRepositoryTest, ListsWithoutDataAreEmptyButTheStatusIsRequired)
{
    answer("GET", u"/quickbooks/payments/gateways"_s, 200, Json::object());
    answer("GET", u"/quickbooks/payments/methods/cl1"_s, 200, { { "data", nullptr } });
    answer("GET", u"/quickbooks/payments/status"_s, 200, Json::object());

    EXPECT_TRUE(awaitTask(repository.getAvailableGateways()).isEmpty());
    EXPECT_TRUE(awaitTask(repository.getPaymentMethods(u"cl1"_s)).isEmpty());
    EXPECT_THROW(awaitTask(repository.getPaymentsStatus()), JsonReadError);
}

TEST_F(QbPaymentsRepositoryTest, ListsAreReadInReplyOrder)
{
    answer("GET", u"/quickbooks/payments/gateways"_s, 200,
        { { "data",
            { { { "gateway", "quickbooks" }, { "display_name", "QuickBooks" } },
                { { "gateway", "stripe" }, { "display_name", "Stripe" } } } } });
    // The single element is the number 1 and not an object. It has to fail the whole reading
    // rather than be skipped, which would hide a saved card from the user.
    answer("GET", u"/quickbooks/payments/methods/cl1"_s, 200, { { "data", { 1 } } });

    const auto gateways = awaitTask(repository.getAvailableGateways());
    ASSERT_EQ(gateways.size(), 2);
    EXPECT_EQ(gateways[1].gateway, u"stripe"_s);
    EXPECT_THROW(awaitTask(repository.getPaymentMethods(u"cl1"_s)), JsonReadError);
}

TEST_F(QbPaymentsRepositoryTest, IdsInPathsAreOneSegmentOrRefused)
{
    // The wildcards answer any path, so a request whose id has changed the path is still recorded
    // and can be examined.
    server.script("GET", u"/*"_s, ScriptedReply::json(200, { { "data", Json::array() } }));
    server.script("POST", u"/*"_s, ScriptedReply::json(200, { { "data", Json::object() } }));
    server.script("PUT", u"/*"_s, ScriptedReply::json(200, Json::object()));
    server.script("DELETE", u"/*"_s, ScriptedReply::json(200, Json::object()));
    // Pairs a path pattern, where {} marks the place of the id, with the call that builds it. A
    // repository method that puts an id into its path needs an entry here to be covered.
    const std::vector<std::pair<QString, std::function<void(const QString &)>>> builders {
        { u"/quickbooks/payments/methods/{}"_s,
            [&](const QString &id) { awaitTask(repository.getPaymentMethods(id)); } },
        { u"/quickbooks/payments/refund/{}"_s,
            [&](const QString &id) { awaitTask(repository.refundCharge(id, 1)); } },
        { u"/quickbooks/payments/methods/{}/default"_s,
            [&](const QString &id) { awaitTask(repository.setDefaultPaymentMethod(id)); } },
        { u"/quickbooks/payments/methods/{}"_s,
            [&](const QString &id) { awaitTask(repository.deletePaymentMethod(id)); } },
    };
    for (const auto &[pattern, call] : builders) {
        for (const QString &value : dstest::hostilePathValues()) {
            // Names the pattern and the value in a failure message, since all combinations run
            // inside one test.
            SCOPED_TRACE(pattern.toStdString() + " <- " + value.toStdString());
            dstest::expectOneSegmentOrRefused(server, pattern, value, call);
        }
    }
}

// --- The card never stays behind ---------------------------------------------------------

struct LeakCase {
    const char *name;
    // Receives the fixture, so a case can use its helpers to script replies before the operation
    // starts.
    testsupport::CaseCall<void(QbPaymentsRepositoryTest &)> script;
    // Runs the operation; gives the texts a caller could show, log or report of its outcome.
    testsupport::CaseCall<QStringList(QbPaymentsRepository &)> run;
};

void PrintTo(const LeakCase &value, std::ostream *out)
{
    *out << value.name;
}

// Every text a caller can get out of a failure: its text forms and whatever request it keeps.
QStringList failureTexts(const std::exception_ptr &failure)
{
    // The text meant for the user is taken first, whatever the type of the failure.
    QStringList texts { friendlyErrorMessage(failure) };
    try {
        // Rethrowing is the way to look at the concrete type behind an exception_ptr. An
        // http::Failure gets its own handler because it also keeps the request, whose body could
        // still hold the card.
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        texts << transport.toString() << QString::fromUtf8(transport.what());
        // The body is a variant, and get_if gives null when it holds something other than JSON;
        // then there is no text to add.
        if (const auto *body = std::get_if<Json>(&transport.request().body))
            texts << QString::fromStdString(body->dump());
        // The response keeps a request of its own, which is searched separately. A failure without
        // a reply, such as a dropped connection, has no response to look into.
        if (transport.response()) {
            if (const auto *body = std::get_if<Json>(&transport.response()->request.body))
                texts << QString::fromStdString(body->dump());
        }
    } catch (const std::exception &other) {
        texts << QString::fromUtf8(other.what());
    }
    return texts;
}

QStringList resultTexts(const QbPaymentResult &result)
{
    return { result.declineMessage.value_or(QString()) };
}

// Runs the task to its end and gathers what a caller could show or log. A payment result gives its
// decline text and an exception gives its failure texts; any other success gives an empty list, so
// such a case is judged by its logs and tickets.
template <typename T> QStringList outcomeTexts(QCoro::Task<T> task)
{
    try {
        // Decided at compile time, because the other result types cannot be passed to resultTexts.
        if constexpr (std::is_same_v<T, QbPaymentResult>)
            return resultTexts(awaitTask(std::move(task)));
        else
            awaitTask(std::move(task));
    } catch (...) {
        return failureTexts(std::current_exception());
    }
    return {};
}

class CardNeverLeft : public QbPaymentsRepositoryTest,
                      public testing::WithParamInterface<LeakCase> { };

// Searches three channels at once: what the caller gets, what was logged during the operation, and
// the tickets collected by the fixture.
TEST_P(CardNeverLeft, InLogsFailuresOrTickets)
{
    GetParam().script(*this);
    QStringList outcome;
    QString logged;
    {
        // Capture must begin before the operation and be read before the block ends, since the
        // object is gone afterwards.
        dstest::CapturedMessages log;
        outcome = GetParam().run(repository);
        logged = log.all();
    }
    // The newlines keep the end of one text from joining the start of the next into a false match.
    const QString everything = outcome.join(u'\n') + u'\n' + logged + u'\n' + tickets.join(u'\n');
    // Tries each trace separately, so a failure names the exact piece of the card that was found.
    for (const QString &trace : kCardTraces)
        EXPECT_FALSE(everything.contains(trace)) << trace.toStdString() << " in\n"
                                                 << everything.toStdString();
}

// Repeats the number both as plain digits and as typed, along with the code and the name, so
// masking only one spelling of the number would not be enough.
const Json kEchoingError { { "message", "Card 4111111111111111 exp 07/2029 cvc 4826 refused" },
    { "errors", { { { "message", "4111 1111-1111 1111 Ottoline Varga" } } } } };

// Covers the points where an operation can fail while it holds a card: before tokenising, at the
// tokens service, on reading its reply, and at the charge that follows. The last cases ask for
// another gateway.
INSTANTIATE_TEST_SUITE_P(Paths, CardNeverLeft,
    testing::Values(
        LeakCase { "tokeniserRefusesEchoingTheCard",
            [](QbPaymentsRepositoryTest &t) {
                t.statusWithTokensUrl(kTokensUrl.toStdString());
                t.tokenizerAnswers(ScriptedReply::json(400,
                    { { "errors",
                        { { { "message", "Number 4111111111111111 is not valid" } } } } }));
            },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.chargeNewCard(typedCard(), 10, {}, false));
            } },
        LeakCase { "tokeniserServerError",
            [](QbPaymentsRepositoryTest &t) {
                t.statusWithTokensUrl(kTokensUrl.toStdString());
                t.tokenizerAnswers(ScriptedReply::json(500, kEchoingError));
            },
            [](QbPaymentsRepository &r) { return outcomeTexts(r.tokenizeCard(typedCard())); } },
        LeakCase { "tokeniserSilent",
            [](QbPaymentsRepositoryTest &t) {
                t.statusWithTokensUrl(kTokensUrl.toStdString());
                t.tokenizerAnswers(ScriptedReply::json(200, Json::object()).withDelay(3000));
            },
            [](QbPaymentsRepository &r) { return outcomeTexts(r.tokenizeCard(typedCard())); } },
        LeakCase { "tokeniserAnswersWrongShape",
            [](QbPaymentsRepositoryTest &t) {
                t.statusWithTokensUrl(kTokensUrl.toStdString());
                // The value is a number where text is expected, so reading the token fails after
                // the card has already been sent.
                t.tokenizerAnswers(ScriptedReply::json(200, { { "value", 4111 } }));
            },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.saveCardDirect(u"cl1"_s, typedCard(), true));
            } },
        LeakCase { "notConnected",
            [](QbPaymentsRepositoryTest &t) { t.statusWithTokensUrl("http://tokens.test"); },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.chargeNewCard(typedCard(), 10, {}, true));
            } },
        LeakCase { "chargeServerErrorAfterTokenising",
            [](QbPaymentsRepositoryTest &t) {
                // Tokenising succeeds here, so the failing request is the charge. Its kept body
                // holds "tok-1" and must not hold the card it came from.
                t.statusWithTokensUrl(kTokensUrl.toStdString());
                t.tokenizerAnswers(ScriptedReply::json(200, { { "value", "tok-1" } }));
                t.backendAnswers(u"/quickbooks/payments/charge"_s,
                    ScriptedReply::json(500, { { "message", "boom" } }));
            },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.chargeNewCard(typedCard(), 10, {}, true));
            } },
        LeakCase { "otherGatewayServerError",
            [](QbPaymentsRepositoryTest &t) {
                // Saving for "stripe" is refused before any request, so this reply is not used;
                // the case checks the texts of that refusal.
                t.backendAnswers(u"/quickbooks/payments/methods/card-direct"_s,
                    ScriptedReply::json(500, { { "message", "gateway down" } }));
            },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.saveCardDirect(u"cl1"_s, typedCard(), true, u"stripe"_s));
            } },
        LeakCase { "otherGatewayRefusesTheFields",
            [](QbPaymentsRepositoryTest &t) {
                t.backendAnswers(u"/quickbooks/payments/methods/card-direct"_s,
                    ScriptedReply::json(422,
                        { { "message", "invalid" },
                            { "errors",
                                { { "card_number", { "The card number is invalid" } } } } }));
            },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.saveCardDirect(u"cl1"_s, typedCard(), true, u"stripe"_s));
            } },
        LeakCase { "otherGatewayUnreachable",
            [](QbPaymentsRepositoryTest &t) {
                t.backendAnswers(
                    u"/quickbooks/payments/methods/card-direct"_s, ScriptedReply::drop());
            },
            [](QbPaymentsRepository &r) {
                return outcomeTexts(r.saveCardDirect(u"cl1"_s, typedCard(), true, u"nmi"_s));
            } }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace qbpaymentsrepositorytest
