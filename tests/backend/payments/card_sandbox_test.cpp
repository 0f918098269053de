/*
 * Exercises the backend's card sandbox over HTTP: a test card is exchanged for a token at the
 * company's own tokens address, and the token is then spent on a charge, a saved card or an
 * invoice's payment link. The shared fixture starts a backend for each test and fills it with two
 * companies, members of different roles and one open invoice. Its helpers make tokens, charge that
 * invoice and read it back, so that tests check the reply and also what was stored. The
 * parameterised suites run the same fixture over tables of cases. One test uses a backend without
 * the sandbox instead.
 */
#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace cardsandboxtest {

// Plain C strings, because they serve both as JSON values and as the bytes searched for in replies
// and logs.
const char *const kApproved = "4111111111111111";
const char *const kDeclined = "4000000000000002";

// Gives an id the same form whether it arrives as a string or a number. A null or missing value
// becomes the word null, not an empty string.
std::string text(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// The stand-in with its card sandbox: Ann's shop with an invoice of 300 for a client, Fin
/// (finance, who may record and refund payments), Ada (admin, who may record but not refund),
/// Sam (sales, who may do neither) and Bob, the owner of another shop.
class CardSandbox : public testing::Test {
protected:
    // The owner comes before the members, since memberOf needs the owner's value to add someone to
    // that company, and the client comes before the invoice that names it.
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.ownerWithCompany(u"bob@example.com"_s, u"Birch"_s);
        fin = backend.memberOf(ann, u"fin@example.com"_s, u"finance"_s);
        ada = backend.memberOf(ann, u"ada@example.com"_s, u"admin"_s);
        sam = backend.memberOf(ann, u"sam@example.com"_s, u"sales"_s);
        client = text(
            backend.json("POST", u"/clients"_s, Json { { "name", "Lena" } }, ann).data()["id"]);
        invoice = text(
            backend
                .json("POST", u"/invoices"_s,
                    Json { { "status", "sent" }, { "total", 300 }, { "client_id", client } }, ann)
                .data()["id"]);
    }

    // The tokens address the status gives the company of `who`, as a path of the stand-in's.
    QString tokensPath(const QString &who)
    {
        // Asks as `who`, so the address belongs to that person's company. It needs a connected
        // company: when the gateway is switched off, tokens_url is null and there is no address to
        // cut.
        const QString url = QString::fromStdString(
            text(backend.get(u"/quickbooks/payments/status"_s, who).data()["tokens_url"]));
        // Drops the scheme and host, since the backend helper takes paths: what is left starts at
        // /payments-sandbox/.
        return url.mid(url.indexOf(u"/payments-sandbox/"_s));
    }
    // An empty `who` stands for the first company's owner, because a default argument cannot name
    // a member of the object. The request itself carries no caller: the address alone tells which
    // company the token is for.
    Reply tokenize(const char *number, const char *cvc = "123", const QString &who = {})
    {
        return backend.json("POST", tokensPath(who.isEmpty() ? ann : who),
            Json { { "card",
                { { "number", number }, { "expMonth", "04" }, { "expYear", "2031" },
                    { "cvc", cvc } } } });
    }
    // Meant for the two test cards, for which the value is a token. It is read from the top level
    // of the reply and not from data().
    std::string token(const char *number, const QString &who = {})
    {
        return text(tokenize(number, "123", who).json["value"]);
    }
    // Charges the fixture's invoice and client whoever asks, which is how a caller from the other
    // company comes to name an invoice that is not theirs. The amount has to fit what the invoice
    // still owes.
    Reply charge(const std::string &cardToken, double amount, const QString &who, bool save = false)
    {
        Json body { { "card_token", cardToken }, { "amount", amount }, { "currency", "USD" },
            { "invoice_id", invoice }, { "client_id", client } };
        // The key is left out unless asked for, so an ordinary charge is sent without any word on
        // saving.
        if (save)
            body["save_card"] = true;
        return backend.json("POST", u"/quickbooks/payments/charge"_s, body, who);
    }
    // Read anew on each call and as the owner, so it shows what the backend has stored after the
    // request under test.
    Json invoiceNow()
    {
        return backend.get(u"/invoices/"_s + QString::fromStdString(invoice), ann).data();
    }

    BackendProcess backend { {}, { u"--payments-sandbox"_s } };
    // These hold what the requests pass as their caller, not names or addresses.
    QString ann, bob, fin, ada, sam;
    std::string client, invoice;
};

// Asked as the sales member, who may not charge: the status is still readable, and it gives the
// same tokens address as the owner sees, while the other company gets a different one.
TEST_F(CardSandbox, StatusIsConnectedWithTheCompanysOwnTokensAddress)
{
    const Json status = backend.get(u"/quickbooks/payments/status"_s, sam).data();
    EXPECT_EQ(status["is_connected"], true);
    EXPECT_EQ(status["payments_enabled"], true);
    EXPECT_EQ(status["payments_scope_granted"], true);
    // The stand-in's own address: a program on this machine reaches it.
    EXPECT_TRUE(QString::fromStdString(text(status["tokens_url"]))
                    .startsWith(backend.baseUrl() + u"/payments-sandbox/tokens/"_s))
        << status.dump();
    EXPECT_EQ(tokensPath(sam), tokensPath(ann));
    EXPECT_NE(tokensPath(bob), tokensPath(ann));
}

// The settings' gateway and its test tell the same as the status: QuickBooks Payments takes
// cards, without keys saved for it.
TEST_F(CardSandbox, TheQuickBooksGatewayIsConnectedAndItsTestSaysSo)
{
    // Stays null when the list has no such row, and reading a key of it then gives null, so the
    // comparison fails and prints the row instead of throwing.
    Json quickbooks;
    for (const Json &row : backend.get(u"/payment-gateways"_s, ann).data())
        if (row["gateway"] == "quickbooks")
            quickbooks = row;
    EXPECT_EQ(quickbooks["is_configured"], true) << quickbooks.dump();
    const Reply tested
        = backend.json("POST", u"/payment-gateways/quickbooks/test"_s, Json::object(), ann);
    EXPECT_EQ(tested.data()["is_configured"], true) << tested.bytes.toStdString();
}

// Switched off in the company's gateways, QuickBooks Payments takes no card: the status, the
// gateways, the settings' row and its test say so alike, and a token made before charges
// nothing.
TEST_F(CardSandbox, SwitchedOffInTheGatewaysItTakesNoCard)
{
    // Has to be made before the gateway is switched off, as the status gives no tokens address
    // afterwards.
    const std::string before = token(kApproved);
    ASSERT_EQ(
        backend.json("PUT", u"/payment-gateways/quickbooks"_s, Json { { "is_active", false } }, ann)
            .status,
        200);
    const Json status = backend.get(u"/quickbooks/payments/status"_s, ann).data();
    EXPECT_EQ(status["is_connected"], false);
    EXPECT_TRUE(status["tokens_url"].is_null());
    EXPECT_EQ(backend.get(u"/quickbooks/payments/gateways"_s, ann).data(), Json::array());
    for (const Json &row : backend.get(u"/payment-gateways"_s, ann).data())
        if (row["gateway"] == "quickbooks")
            EXPECT_EQ(row["is_active"], false);
    EXPECT_EQ(backend.json("POST", u"/payment-gateways/quickbooks/test"_s, Json::object(), ann)
                  .data()["is_configured"],
        false);
    // The token is unspent and 50 fits the invoice of 300, so the refusal comes from the gateway
    // being off.
    EXPECT_EQ(charge(before, 50, ann).status, 422);
    EXPECT_EQ(invoiceNow()["status"], "sent");
}

// Tokens are random and spent only by the company whose address made them: another company's
// charge or saved card finds none, and leaves it to its own company.
TEST_F(CardSandbox, ATokenIsRandomAndOnlyItsCompanysToSpend)
{
    // The first token is for the charge and the second for the saved card. The other company tries
    // each one first and the owning company uses the same two afterwards, which proves that a
    // refused attempt does not spend a token. The order must stay that way.
    const std::string first = token(kApproved);
    const std::string second = token(kApproved);
    EXPECT_NE(first, second);
    EXPECT_GE(first.size(), 64u) << first;

    // Written out instead of calling charge(), which would name the first company's invoice and
    // give a second reason to refuse. Here the error must be on card_token.
    const Reply charged = backend.json("POST", u"/quickbooks/payments/charge"_s,
        Json { { "card_token", first }, { "amount", 10 }, { "currency", "USD" } }, bob);
    EXPECT_EQ(charged.status, 422) << charged.bytes.toStdString();
    EXPECT_TRUE(charged.json.value("errors", Json::object()).contains("card_token"))
        << charged.bytes.toStdString();
    // The other company gets a client of its own, so that the client cannot be the reason why
    // saving the card is refused.
    const std::string bobsClient
        = text(backend.json("POST", u"/clients"_s, Json { { "name", "Noor" } }, bob).data()["id"]);
    const Reply saved = backend.json("POST", u"/quickbooks/payments/methods/card"_s,
        Json { { "client_id", bobsClient }, { "card_token", second } }, bob);
    EXPECT_EQ(saved.status, 422) << saved.bytes.toStdString();

    EXPECT_EQ(charge(first, 10, ann).status, 200);
    EXPECT_EQ(backend
                  .json("POST", u"/quickbooks/payments/methods/card"_s,
                      Json { { "client_id", client }, { "card_token", second } }, ann)
                  .status,
        201);
}

// The card is one the sandbox accepts, so each 404 is due to the address alone.
TEST_F(CardSandbox, AnAddressOfNoCompanyTokenisesNothing)
{
    const Json card { { "card",
        { { "number", kApproved }, { "expMonth", "04" }, { "expYear", "2031" },
            { "cvc", "123" } } } };
    const QString own = tokensPath(ann);
    // Three paths made from a real one: no company part at all, the part after the last dash
    // replaced by 0, and that part cut off with its dash. An address ending in 7-ab would give 7-0
    // and 7.
    for (const QString &path : { u"/payments-sandbox/tokens"_s,
             own.left(own.lastIndexOf(u'-') + 1) + u"0"_s, own.left(own.lastIndexOf(u'-')) })
        EXPECT_EQ(backend.json("POST", path, card).status, 404) << path.toStdString();
}

// A card sent with a charge, rather than its token, is refused before anything is charged.
TEST_F(CardSandbox, ACardSentToTheChargeIsRefusedAndNothingIsCharged)
{
    // The token is good and 100 fits the invoice, so the card fields sent beside them are the only
    // reason to refuse.
    const Reply charged = backend.json("POST", u"/quickbooks/payments/charge"_s,
        Json { { "card_token", token(kApproved) }, { "amount", 100 }, { "currency", "USD" },
            { "invoice_id", invoice }, { "card", { { "number", kApproved }, { "cvc", "123" } } } },
        ann);
    EXPECT_EQ(charged.status, 422) << charged.bytes.toStdString();
    // The error keys are flat: "card.number" is one key with a dot in it, not a number inside a
    // card object.
    EXPECT_TRUE(charged.json.value("errors", Json::object()).contains("card.number"))
        << charged.bytes.toStdString();
    EXPECT_TRUE(charged.json.value("errors", Json::object()).contains("card.cvc"))
        << charged.bytes.toStdString();
    EXPECT_EQ(invoiceNow()["total_paid"], 0.0);
}

// Charges the whole 300, since a part would not turn the invoice to paid. The reply has two
// halves: the transaction at the processor and the payment recorded for the invoice, joined by
// transaction_id.
TEST_F(CardSandbox, AnApprovedCardRecordsThePaymentAndSettlesTheInvoice)
{
    const Reply charged = charge(token(kApproved), 300, ann);
    ASSERT_EQ(charged.status, 200) << charged.bytes.toStdString();
    const Json transaction = charged.data()["transaction"];
    EXPECT_EQ(transaction["status"], "captured");
    EXPECT_EQ(transaction["last_four"], "1111");
    const Json payment = charged.data()["payment"];
    EXPECT_EQ(payment["gateway"], "quickbooks");
    EXPECT_EQ(payment["transaction_id"], transaction["id"]);
    EXPECT_TRUE(payment["gateway_response"].is_object());
    EXPECT_EQ(invoiceNow()["status"], "paid");
    // Nothing of the card but its last four digits is kept or answered.
    EXPECT_EQ(charged.bytes.indexOf(kApproved), -1);
    EXPECT_EQ(backend.log().indexOf(kApproved), -1);
}

// The company's card fee, told on the payment pages, is what the card is charged on top: the
// payment is the amount the invoice takes, the fee kept beside it; without the fee switched on
// the card pays the amount alone.
TEST_F(CardSandbox, TheCardFeeIsChargedOnTopOfWhatTheInvoiceTakes)
{
    // The fee is set on the fluidpay gateway, which is made the default, and still applies to
    // charges that go through the QuickBooks paths. An ASSERT inside a lambda leaves only the
    // lambda, so the calls are wrapped in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    const auto gateway = [&](bool enabled) {
        const Reply saved = backend.json("POST", u"/payment-gateways/fluidpay"_s,
            Json { { "is_active", true }, { "is_default", true },
                { "settings",
                    Json { { "surcharge_enabled", enabled }, { "surcharge_rate", 2.9 },
                        { "surcharge_mode", "surcharge" } } } },
            ann);
        ASSERT_LT(saved.status, 300) << saved.bytes.toStdString();
    };
    ASSERT_NO_FATAL_FAILURE(gateway(true));
    const Reply charged = charge(token(kApproved), 120.5, ann);
    ASSERT_EQ(charged.status, 200) << charged.bytes.toStdString();
    // 2.9 % of 120.50 is 3.49 (3.4945).
    EXPECT_EQ(charged.data()["transaction"]["amount"], 123.99);
    EXPECT_EQ(charged.data()["payment"]["amount"], 120.5);
    EXPECT_EQ(charged.data()["payment"]["card_fee"]["amount"], 3.49);
    // The invoice counts 120.5 and not the 123.99 taken from the card.
    EXPECT_EQ(invoiceNow()["total_paid"], 120.5);

    ASSERT_NO_FATAL_FAILURE(gateway(false));
    // With the fee off, 79.5 is charged as it is and brings the invoice to 120.5 + 79.5 = 200.
    const Reply plain = charge(token(kApproved), 79.5, ann);
    ASSERT_EQ(plain.status, 200) << plain.bytes.toStdString();
    EXPECT_EQ(plain.data()["transaction"]["amount"], 79.5);
    EXPECT_FALSE(plain.data()["payment"].contains("card_fee"));
    EXPECT_EQ(invoiceNow()["total_paid"], 200.0);

    // A client set to pass the fee on pays it while the company's default is off.
    ASSERT_EQ(backend
                  .json("PUT", u"/clients/"_s + QString::fromStdString(client),
                      Json { { "name", "Lena" }, { "surcharge_override", true } }, ann)
                  .status,
        200);
    // 2.9 % of 50 is 1.45, so the card pays 51.45 while the payment stays 50. The invoice still
    // owes 100, so the amount fits.
    const Reply passed = charge(token(kApproved), 50, ann);
    ASSERT_EQ(passed.status, 200) << passed.bytes.toStdString();
    EXPECT_EQ(passed.data()["transaction"]["amount"], 51.45);
    EXPECT_EQ(passed.data()["payment"]["amount"], 50);
}

// The declined card does get a token; the refusal comes at the charge, as a 402 that still carries
// a transaction with its status and message.
TEST_F(CardSandbox, ADeclinedCardIsRefusedWithItsMessageAndRecordsNothing)
{
    const Reply charged = charge(token(kDeclined), 300, ann);
    EXPECT_EQ(charged.status, 402);
    EXPECT_EQ(charged.data()["transaction"]["status"], "declined");
    EXPECT_FALSE(text(charged.data()["transaction"]["decline_message"]).empty());
    EXPECT_EQ(invoiceNow()["total_paid"], 0.0);
}

// One card as it is sent to the tokens address, and the HTTP status expected back.
struct TokenCase {
    const char *name;
    const char *number;
    const char *cvc;
    int status;
};

// Takes the fixture and the parameter together, so a TEST_P body can use tokenize() and GetParam()
// side by side. The other parameterised suites are built the same way.
class Tokens : public CardSandbox, public testing::WithParamInterface<TokenCase> { };

TEST_P(Tokens, AreIssuedForTheTestCardsOnly)
{
    const Reply reply = tokenize(GetParam().number, GetParam().cvc);
    EXPECT_EQ(reply.status, GetParam().status) << reply.bytes.toStdString();
    // The tokens address answers errors as an array, unlike the charge, whose errors are an object
    // keyed by field.
    if (GetParam().status == 200)
        EXPECT_TRUE(reply.json["value"].is_string());
    else
        EXPECT_TRUE(reply.json["errors"].is_array());
    // Holds for accepted and refused cards alike: the reply must not repeat the number.
    EXPECT_EQ(reply.bytes.indexOf(GetParam().number), -1);
}

// A well-formed number other than the two test cards is refused, and so is a code of two digits.
// The case names become part of the test names, so they must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Cards, Tokens,
    testing::Values(TokenCase { "approved", kApproved, "123", 200 },
        TokenCase { "declinedStillTokenised", kDeclined, "123", 200 },
        TokenCase { "otherCard", "4242424242424242", "123", 400 },
        TokenCase { "shortCode", kApproved, "12", 400 }),
    [](const auto &info) { return std::string(info.param.name); });

// The currency the invoice is made in, the currency the charge names, and the HTTP status expected
// for the pair.
struct CurrencyCase {
    const char *name;
    const char *invoiceCurrency;
    const char *charged;
    int status;
};

class ChargeCurrency : public CardSandbox, public testing::WithParamInterface<CurrencyCase> { };

// Dollars charged against an invoice of euros would settle 1,000 euros with 1,000 dollars.
TEST_P(ChargeCurrency, IsTheInvoicesOwnOrTheChargeIsRefused)
{
    const CurrencyCase &c = GetParam();
    // An invoice of its own, because the fixture's sets no currency; the charge is written out
    // below because charge() is fixed to USD.
    const std::string owed
        = text(backend
                   .json("POST", u"/invoices"_s,
                       Json { { "status", "sent" }, { "total", 1000 },
                           { "currency", c.invoiceCurrency }, { "client_id", client } },
                       ann)
                   .data()["id"]);
    const Reply charged = backend.json("POST", u"/quickbooks/payments/charge"_s,
        Json { { "card_token", token(kApproved) }, { "amount", 1000 }, { "currency", c.charged },
            { "invoice_id", owed }, { "client_id", client } },
        ann);
    EXPECT_EQ(charged.status, c.status) << charged.bytes.toStdString();
    // Read back so that the stored invoice is checked too: the full 1000 makes it paid when the
    // charge goes through, and a refusal must leave it sent with nothing paid.
    const Json stored = backend.get(u"/invoices/"_s + QString::fromStdString(owed), ann).data();
    EXPECT_EQ(stored["status"], c.status == 200 ? "paid" : "sent");
    if (c.status == 422) {
        EXPECT_TRUE(charged.json["errors"].contains("currency")) << charged.bytes.toStdString();
        EXPECT_EQ(stored["total_paid"], 0.0);
    }
}

// Matching currencies are not enough: euros against euros are refused as well, since the sandbox
// charges dollars only.
INSTANTIATE_TEST_SUITE_P(Cards, ChargeCurrency,
    testing::Values(CurrencyCase { "dollarsForDollars", "USD", "USD", 200 },
        CurrencyCase { "dollarsForEuros", "EUR", "USD", 422 },
        CurrencyCase { "eurosTheSandboxDoesNotCharge", "EUR", "EUR", 422 },
        CurrencyCase { "eurosForDollars", "USD", "EUR", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

// Two charges of 100 fit the invoice of 300, so the second is refused for its spent token and not
// for its amount.
TEST_F(CardSandbox, ATokenChargesOnce)
{
    const std::string once = token(kApproved);
    ASSERT_EQ(charge(once, 100, ann).status, 200);
    EXPECT_EQ(charge(once, 100, ann).status, 422);
}

// 500 is more than the 300 owed. The card itself would be approved, so the 422 comes from the
// invoice's limit.
TEST_F(CardSandbox, AChargeTheInvoiceCannotTakeMovesNoMoney)
{
    EXPECT_EQ(charge(token(kApproved), 500, ann).status, 422);
    EXPECT_EQ(invoiceNow()["total_paid"], 0.0);
}

// The first charge saves the card; the second names the saved record by its id and needs no new
// token. 100 and 50 bring the invoice to 150.
TEST_F(CardSandbox, SavedCardsAreTokensOfTheClientAndChargeAgain)
{
    ASSERT_EQ(charge(token(kApproved), 100, ann, true).status, 200);
    const QString methodsPath = u"/quickbooks/payments/methods/"_s + QString::fromStdString(client);
    const Json methods = backend.get(methodsPath, ann).data();
    ASSERT_EQ(methods.size(), 1u);
    EXPECT_EQ(methods[0]["last_four"], "1111");
    EXPECT_EQ(methods[0]["is_default"], true);
    // The sandbox's own mark for a card that declines must not show in the answer.
    EXPECT_FALSE(methods[0].contains("declines"));
    const Reply again = backend.json("POST", u"/quickbooks/payments/charge-saved"_s,
        Json { { "payment_token_id", text(methods[0]["id"]) }, { "amount", 50 },
            { "currency", "USD" }, { "invoice_id", invoice }, { "client_id", client } },
        ann);
    ASSERT_EQ(again.status, 200) << again.bytes.toStdString();
    EXPECT_EQ(invoiceNow()["total_paid"], 150.0);
    // Another shop neither sees nor charges them.
    EXPECT_EQ(backend.get(methodsPath, bob).status, 404);
    // No invoice or client is named, so the refusal can only be about the saved card.
    EXPECT_EQ(backend
                  .json("POST", u"/quickbooks/payments/charge-saved"_s,
                      Json { { "payment_token_id", text(methods[0]["id"]) }, { "amount", 50 },
                          { "currency", "USD" } },
                      bob)
                  .status,
        422);
}

// This path takes the number itself and not a token. It must refuse, and the number must not reach
// the log even though the request carried it.
TEST_F(CardSandbox, ACardTypedForTheBackendIsRefused)
{
    const Reply direct = backend.json("POST", u"/quickbooks/payments/methods/card-direct"_s,
        Json { { "client_id", client }, { "card_number", kApproved }, { "cvc", "123" } }, ann);
    EXPECT_EQ(direct.status, 422);
    EXPECT_EQ(backend.log().indexOf(kApproved), -1);
}

// The refund is made by the finance member, who has the right to it. The payment is brought up to
// date by the sync that follows, which is checked for finding the refund once.
TEST_F(CardSandbox, ARefundAtTheProcessorIsSeenByTheGatewaySync)
{
    const Reply charged = charge(token(kApproved), 300, ann);
    const QString chargeId = QString::fromStdString(text(charged.data()["transaction"]["id"]));
    const QString payment = QString::fromStdString(text(charged.data()["payment"]["id"]));
    const Reply refunded = backend.json(
        "POST", u"/quickbooks/payments/refund/"_s + chargeId, Json { { "amount", 100 } }, fin);
    ASSERT_EQ(refunded.status, 200) << refunded.bytes.toStdString();
    EXPECT_EQ(refunded.data()["transaction"]["type"], "refund");
    // 250 is less than the 300 charged but more than the 200 left after the first refund.
    EXPECT_EQ(backend
                  .json("POST", u"/quickbooks/payments/refund/"_s + chargeId,
                      Json { { "amount", 250 } }, fin)
                  .status,
        422);

    const Reply synced = backend.json(
        "POST", u"/payments/"_s + payment + u"/sync-gateway-status"_s, Json::object(), ann);
    ASSERT_EQ(synced.status, 200) << synced.bytes.toStdString();
    EXPECT_EQ(synced.data()["refund_detected"], true);
    EXPECT_EQ(synced.data()["payment"]["status"], "partially_refunded");
    EXPECT_EQ(invoiceNow()["total_paid"], 200.0);
    // The same refund must not be found twice, or a repeated sync would take another 100 off the
    // invoice.
    const Reply again = backend.json(
        "POST", u"/payments/"_s + payment + u"/sync-gateway-status"_s, Json::object(), ann);
    EXPECT_EQ(again.data()["refund_detected"], false);
}

// The card fee goes back with the money it was charged on: a part refunded gives back the fee on
// that part, and the rest of the charge, the rest of the fee with it, is refunded as a whole.
TEST_F(CardSandbox, ARefundGivesBackTheCardFeeOnWhatItRefunds)
{
    const Reply saved = backend.json("POST", u"/payment-gateways/fluidpay"_s,
        Json { { "is_active", true }, { "is_default", true },
            { "settings",
                Json { { "surcharge_enabled", true }, { "surcharge_rate", 3 },
                    { "surcharge_mode", "surcharge" } } } },
        ann);
    ASSERT_LT(saved.status, 300) << saved.bytes.toStdString();
    const Reply charged = charge(token(kApproved), 250.5, ann);
    ASSERT_EQ(charged.status, 200) << charged.bytes.toStdString();
    // 3 % of 250.50 is 7.52 (7.515).
    ASSERT_EQ(charged.data()["transaction"]["amount"], 258.02);
    // The path is made from the transaction's id, not the payment's; the sync further down uses
    // the payment's id.
    const QString refundPath = u"/quickbooks/payments/refund/"_s
        + QString::fromStdString(text(charged.data()["transaction"]["id"]));
    // First 100.20 is asked for: 3 % is 3.006, so 3.01 of fee goes along and the card gets 103.21.
    // Of the 258.02 charged, 154.81 is left: 150.30 of the payment and 4.51 of fee. Asking for
    // exactly that returns it as it is, with no fee added on top.
    const struct {
        double asked;
        double back; // to the card
        double fee; // of it
    } refunds[] = { { 100.2, 103.21, 3.01 }, { 154.81, 154.81, 4.51 } };
    for (const auto &refund : refunds) {
        const Reply refunded
            = backend.json("POST", refundPath, Json { { "amount", refund.asked } }, fin);
        ASSERT_EQ(refunded.status, 200) << refunded.bytes.toStdString();
        EXPECT_EQ(refunded.data()["transaction"]["amount"], refund.back);
        EXPECT_EQ(refunded.data()["transaction"]["fee_refunded"], refund.fee);
    }
    // 103.21 + 154.81 = 258.02, so even one cent more is too much.
    EXPECT_EQ(backend.json("POST", refundPath, Json { { "amount", 0.01 } }, fin).status, 422);
    const QString payment
        = u"/payments/"_s + QString::fromStdString(text(charged.data()["payment"]["id"]));
    const Reply synced
        = backend.json("POST", payment + u"/sync-gateway-status"_s, Json::object(), ann);
    ASSERT_EQ(synced.status, 200) << synced.bytes.toStdString();
    EXPECT_EQ(synced.data()["payment"]["status"], "refunded");
    EXPECT_EQ(invoiceNow()["total_paid"], 0.0);
}

// The change is JSON text, sent as the body that updates the payment, and the amount is what the
// refund then asks for.
struct RefusedRefundCase {
    const char *name;
    const char *paymentChange; // made to the card payment before its charge is refunded
    double amount;
};

class RefusedCardRefunds : public CardSandbox,
                           public testing::WithParamInterface<RefusedRefundCase> { };

// A refund the payment would refuse to record is refused before the processor moves money:
// once the payment is as charged again, the whole charge is still there to refund.
TEST_P(RefusedCardRefunds, LeaveTheChargeUnrefunded)
{
    const RefusedRefundCase &c = GetParam();
    const Reply charged = charge(token(kApproved), 300, ann);
    const QString refundPath = u"/quickbooks/payments/refund/"_s
        + QString::fromStdString(text(charged.data()["transaction"]["id"]));
    const QString payment
        = u"/payments/"_s + QString::fromStdString(text(charged.data()["payment"]["id"]));
    // Changes the recorded payment only; the charge at the processor is still the full 300, so the
    // two now disagree.
    ASSERT_EQ(backend.json("PUT", payment, Json::parse(c.paymentChange), ann).status, 200);

    const Reply refused = backend.json("POST", refundPath, Json { { "amount", c.amount } }, fin);
    EXPECT_EQ(refused.status, 422) << refused.bytes.toStdString();

    ASSERT_EQ(
        backend.json("PUT", payment, Json { { "status", "completed" }, { "amount", 300 } }, ann)
            .status,
        200);
    // This is the real proof: had the refused refund moved even part of the money, less than 300
    // would be left and this request would fail.
    const Reply whole = backend.json("POST", refundPath, Json { { "amount", 300 } }, fin);
    EXPECT_EQ(whole.status, 200) << whole.bytes.toStdString();
}

// In the first two cases 100 is well within the charge and only the payment's status stands in the
// way. In the third the payment is cut to 200, so 250 fits the charge but not the payment.
INSTANTIATE_TEST_SUITE_P(Payments, RefusedCardRefunds,
    testing::Values(RefusedRefundCase { "failedPayment", R"({"status":"failed"})", 100 },
        RefusedRefundCase { "pendingPayment", R"({"status":"pending"})", 100 },
        RefusedRefundCase { "moreThanThePaymentKeeps", R"({"amount":200})", 250 }),
    [](const auto &info) { return std::string(info.param.name); });

// Who acts, what they try, and the HTTP status expected. The two words are matched as text in the
// test body.
struct RightCase {
    const char *name;
    const char *who; // "sam", "ada", "bob"
    const char *action; // "charge", "refund", "save"
    int status;
};

class CardRights : public CardSandbox, public testing::WithParamInterface<RightCase> { };

TEST_P(CardRights, AreCheckedOnEveryPath)
{
    const RightCase &c = GetParam();
    // Anything other than "sam" or "ada" means the other company's owner, so a new person needs a
    // branch here.
    const QString who = std::string(c.who) == "sam" ? sam : std::string(c.who) == "ada" ? ada : bob;
    Reply reply;
    // Each caller tokenises at its own company's address.
    if (std::string(c.action) == "charge") {
        reply = charge(token(kApproved, who), 100, who);
    } else if (std::string(c.action) == "refund") {
        // The owner makes the charge first, so the caller's own rights are tested on the refund
        // alone.
        const Reply charged = charge(token(kApproved), 100, ann);
        reply = backend.json("POST",
            u"/quickbooks/payments/refund/"_s
                + QString::fromStdString(text(charged.data()["transaction"]["id"])),
            Json { { "amount", 10 } }, who);
    } else {
        // The remaining action saves a card for the first company's client. The token is the
        // caller's own, so it cannot be the cause of a refusal.
        reply = backend.json("POST", u"/quickbooks/payments/methods/card"_s,
            Json { { "client_id", client }, { "card_token", token(kApproved, who) } }, who);
    }
    EXPECT_EQ(reply.status, c.status) << reply.bytes.toStdString();
}

// A member who lacks the right gets 403. The other company's owner has the rights in their own
// shop, so they fail on the thing they name instead: 422 for an invoice or client, 404 for a
// charge.
INSTANTIATE_TEST_SUITE_P(Rights, CardRights,
    testing::Values(RightCase { "salesMayNotCharge", "sam", "charge", 403 },
        RightCase { "adminMayNotRefund", "ada", "refund", 403 },
        RightCase { "salesMayNotSaveCards", "sam", "save", 403 },
        RightCase { "otherShopsInvoiceIsRefused", "bob", "charge", 422 },
        RightCase { "otherShopsChargeIsNotFound", "bob", "refund", 404 },
        RightCase { "otherShopsClientIsRefused", "bob", "save", 422 }),
    [](const auto &info) { return std::string(info.param.name); });

// Without the flag the stand-in takes no card: not connected, and every card action refused.
TEST(CardSandboxOff, AnswersAsNotConnected)
{
    // Started without the sandbox flag and outside the fixture, whose backend has it switched on.
    BackendProcess backend;
    const QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
    EXPECT_EQ(backend.get(u"/quickbooks/payments/status"_s, ann).data()["is_connected"], false);
    // The token is made up, as no real one can be had here; 501 tells that the feature is absent,
    // not that the token is wrong.
    EXPECT_EQ(backend
                  .json("POST", u"/quickbooks/payments/charge"_s,
                      Json { { "card_token", "x" }, { "amount", 1 }, { "currency", "USD" } }, ann)
                  .status,
        501);
    EXPECT_EQ(backend
                  .json("POST", u"/payments-sandbox/tokens"_s,
                      Json { { "card", { { "number", kApproved } } } })
                  .status,
        404);
}

// The invoice's payment link takes the card on its own page: the page's form names the
// company's tokens address, and the token it gets there pays what is left of the invoice on the
// link, with no session; a declined card pays nothing and says why, and a paid invoice's link
// is gone.
TEST_F(CardSandbox, TheInvoicesLinkPageTakesTheCard)
{
    const Reply made = backend.json("POST",
        u"/invoices/"_s + QString::fromStdString(invoice) + u"/payment-link"_s, Json::object(),
        ann);
    ASSERT_EQ(made.status, 201) << made.bytes.toStdString();
    const QString url = QString::fromStdString(made.data()["url"].get<std::string>());
    // Keeps the path from /invoice-links/ on, as the backend helper takes paths and not full
    // addresses.
    const QString link = url.mid(url.indexOf(u"/invoice-links/"_s));
    // The empty caller means no session, as for someone who only has the link. The Accept header
    // is a browser's and asks for the page as HTML.
    const Reply page = backend.json(
        "GET", link, Json::object(), {}, { { "Accept", "text/html,application/xhtml+xml" } });
    ASSERT_EQ(page.status, 200) << page.bytes.toStdString();
    const QString html = QString::fromUtf8(page.bytes);
    EXPECT_TRUE(html.contains(u"Pay by card"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"Pay $300.00"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(tokensPath(ann))) << html.toStdString();

    // Makes a new token on each call, since a token charges once. No amount is sent: the backend
    // takes it from what the invoice still owes.
    const auto pay = [&](const char *card) {
        return backend.json("POST", link + u"/card"_s, Json { { "card_token", token(card) } }, {},
            { { "Accept", "application/json" } });
    };
    // The declined card goes first, while the invoice is still open; after the approved one the
    // link would answer 410 and the decline could not be seen.
    const Reply declined = pay(kDeclined);
    EXPECT_EQ(declined.status, 402) << declined.bytes.toStdString();
    // The message is at the top level of this reply, so the whole body is parsed instead of using
    // data().
    EXPECT_EQ(Json::parse(declined.bytes.toStdString())["message"],
        "The card issuer declined the charge.");
    EXPECT_EQ(invoiceNow()["status"], "sent");

    const Reply paid = pay(kApproved);
    ASSERT_EQ(paid.status, 200) << paid.bytes.toStdString();
    // The extra parentheses keep the commas inside the braces from being read as more macro
    // arguments. 300 is the whole invoice, though the request named no amount.
    EXPECT_EQ(paid.data(), (Json { { "paid", true }, { "charged", 300.0 } }));
    EXPECT_EQ(invoiceNow()["status"], "paid");
    EXPECT_EQ(pay(kApproved).status, 410);
}

} // namespace cardsandboxtest
