#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BodyCase;
using backendtest::Json;

namespace cardbodiestest {

// The stand-in with its card sandbox, and Ann's shop.
class CardBodies : public backendtest::BodyTable<CardBodies> {
protected:
    static void SetUpTestSuite()
    {
        start(QString(), QStringList { u"--payments-sandbox"_s });
        callers = { { u"ann"_s, backend->ownerWithCompany(u"ann@example.com"_s, u"Oak"_s) } };
    }
    QString value(const QString &name) override;
};

// Clients and invoices return early; both token words need the sandbox's address, so it is read
// from the status only after them.
QString CardBodies::value(const QString &name)
{
    if (name == u"client")
        return made("/clients", R"({"name":"Lena"})");
    if (name == u"invoice")
        return made("/invoices", R"({"status":"sent","total":300})");
    // The company's own tokens address, as the sandbox's status gives it.
    const QString tokensUrl
        = QString::fromStdString(backend->get(u"/quickbooks/payments/status"_s, firstCaller())
                                     .data()["tokens_url"]
                                     .get<std::string>());
    // Keeps what follows the last slash: an address ending in `/tokens/k1` gives `k1`.
    const QString tokensKey = tokensUrl.section(u'/', -1);
    if (name == u"tokens")
        return tokensKey;
    // An unknown word fails the case here but still gets a token back: a function that returns a
    // value can't use the ASSERT macros, which return nothing.
    EXPECT_EQ(name, u"token");
    const Json card { { "number", "4111111111111111" }, { "expMonth", "04" }, { "expYear", "2031" },
        { "cvc", "123" } };
    // Posts the card under `card`, the shape the table's first case sends, so every `{token}` is a
    // newly requested one.
    return QString::fromStdString(
        backend->json("POST", u"/payments-sandbox/tokens/"_s + tokensKey, Json { { "card", card } })
            .json["value"]
            .get<std::string>());
}

TEST_P(CardBodies, AreTakenAsTheCardPagesSendThemOrRefusedNamingTheMember)
{
    expectAnswer();
}

// Types matter as much as values: the same sixteen digits are taken as text in the first case and
// refused as a JSON number under `card.number`.
INSTANTIATE_TEST_SUITE_P(Backend, CardBodies,
    testing::Values(
        BodyCase { "ACardWithItsBillingAddress", "POST", "/payments-sandbox/tokens/{tokens}",
            R"({"card":{"number":"4111111111111111","expMonth":"04","expYear":"2031",
                "cvc":"123","name":"Lena Lima",
                "address":{"streetAddress":"12 Elm","postalCode":"10001"}}})",
            nullptr },
        BodyCase { "AChargeInCentsSavingTheCard", "POST", "/quickbooks/payments/charge",
            R"({"card_token":"{token}","amount":"120.50","currency":"USD",
                "invoice_id":"{invoice}","client_id":"{client}","description":"Deposit",
                "save_card":true})",
            nullptr },
        BodyCase { "ACardThatIsNoObject", "POST", "/payments-sandbox/tokens/{tokens}",
            R"({"card":"4111111111111111"})", "card" },
        BodyCase { "ANumberThatIsNoText", "POST", "/payments-sandbox/tokens/{tokens}",
            R"({"card":{"number":4111111111111111}})", "card.number" },
        BodyCase { "AnAmountInWords", "POST", "/quickbooks/payments/charge",
            R"({"card_token":"{token}","amount":"abc","currency":"USD"})", "amount" },
        BodyCase { "ACurrencyAsTrue", "POST", "/quickbooks/payments/charge-saved",
            R"({"payment_token_id":"1","amount":10,"currency":true})", "currency" },
        BodyCase { "ACardNumberForTheCharge", "POST", "/quickbooks/payments/charge",
            R"({"card_number":"4111111111111111","amount":10})", "card_number" },
        BodyCase { "AClientThatIsNoId", "POST", "/quickbooks/payments/methods/card",
            R"({"client_id":"abc","card_token":"{token}"})", "client_id" },
        BodyCase { "ARefundBelowZero", "POST", "/quickbooks/payments/refund/sbx_ch_1",
            R"({"amount":-5})", "amount" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace cardbodiestest
