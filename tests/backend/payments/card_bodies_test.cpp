#include "body_cases.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::BodyCase;
using backendtest::Json;

namespace cardbodiestest {

// The stand-in with its card sandbox, and Ann's shop with a client.
struct CardShop {
    BackendProcess backend { QString(), { u"--payments-sandbox"_s } };
    QString ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);

    QString created(const QString &path, const Json &body)
    {
        return QString::fromStdString(
            backend.json("POST", path, body, ann).data()["id"].get<std::string>());
    }
};

class CardBodies : public testing::TestWithParam<BodyCase> {
protected:
    static void SetUpTestSuite() { shared = new CardShop(); }
    static void TearDownTestSuite() { delete shared; }
    static QString make(const QString &name);
    static inline CardShop *shared = nullptr;
};

QString CardBodies::make(const QString &name)
{
    CardShop &s = *shared;
    if (name == u"client")
        return s.created(u"/clients"_s, Json { { "name", "Lena" } });
    if (name == u"invoice")
        return s.created(u"/invoices"_s, Json { { "status", "sent" }, { "total", 300 } });
    // The company's own tokens address, as the sandbox's status gives it.
    const QString tokensUrl
        = QString::fromStdString(s.backend.get(u"/quickbooks/payments/status"_s, s.ann)
                                     .data()["tokens_url"]
                                     .get<std::string>());
    const QString tokensKey = tokensUrl.section(u'/', -1);
    if (name == u"tokens")
        return tokensKey;
    EXPECT_EQ(name, u"token");
    const Json card { { "number", "4111111111111111" }, { "expMonth", "04" }, { "expYear", "2031" },
        { "cvc", "123" } };
    return QString::fromStdString(
        s.backend
            .json("POST", u"/payments-sandbox/tokens/"_s + tokensKey, Json { { "card", card } })
            .json["value"]
            .get<std::string>());
}

TEST_P(CardBodies, AreTakenAsTheCardPagesSendThemOrRefusedNamingTheMember)
{
    expectTakenOrRefused(shared->backend, shared->ann, GetParam(), &CardBodies::make);
}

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
