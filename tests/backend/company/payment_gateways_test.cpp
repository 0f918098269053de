#include "backend_process.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::BackendProcess;
using backendtest::Json;
using backendtest::Reply;

namespace paymentgatewaystest {

// Ann owns "Oak", where Bob is a plain member; Cat owns "Elm".
class PaymentGateways : public testing::Test {
protected:
    void SetUp() override
    {
        ann = backend.ownerWithCompany(u"ann@example.com"_s, u"Oak"_s);
        bob = backend.memberOf(ann, u"bob@example.com"_s, u"member"_s);
        cat = backend.ownerWithCompany(u"cat@example.com"_s, u"Elm"_s);
    }

    Json gateway(const QString &token, const std::string &key)
    {
        for (const Json &row : backend.get(u"/payment-gateways"_s, token).data()) {
            if (row["gateway"] == key)
                return row;
        }
        return Json();
    }

    Reply save(const char *method, const std::string &key, const Json &body)
    {
        return backend.json(
            method, u"/payment-gateways/"_s + QString::fromStdString(key), body, ann);
    }

    Json test(const std::string &key, const Json &body)
    {
        const Reply reply = backend.json(
            "POST", u"/payment-gateways/"_s + QString::fromStdString(key) + u"/test"_s, body, ann);
        EXPECT_EQ(reply.status, 200) << reply.bytes.toStdString();
        return reply.data();
    }

    BackendProcess backend;
    QString ann, bob, cat;
};

// The gateways hold the company's keys: a member without the right to edit the company reads
// and changes none of them, and another company never sees this one's.
TEST_F(PaymentGateways, OnlyTheRightToEditTheCompanyReachesThem)
{
    ASSERT_EQ(
        save("POST", "stripe",
            Json { { "credentials", { { "secret_key", "sk_test_4eC39HqLyjWDarjtT1zdp7dc" } } } })
            .status,
        200);
    const struct {
        const char *method;
        QString path;
    } writes[] = {
        { "GET", u"/payment-gateways"_s },
        { "POST", u"/payment-gateways/stripe"_s },
        { "PUT", u"/payment-gateways/stripe"_s },
        { "POST", u"/payment-gateways/stripe/test"_s },
        { "DELETE", u"/payment-gateways/stripe"_s },
    };
    for (const auto &write : writes) {
        const bool bodyless
            = write.method == QByteArrayView("GET") || write.method == QByteArrayView("DELETE");
        const Reply reply = bodyless
            ? backend.send(write.method, write.path, {}, bob)
            : backend.json(write.method, write.path, Json { { "is_active", false } }, bob);
        EXPECT_EQ(reply.status, 403) << write.method << ' ' << write.path.toStdString();
    }
    EXPECT_EQ(gateway(ann, "stripe")["is_active"], true) << "nothing Bob sent was kept";
    EXPECT_EQ(gateway(cat, "stripe")["is_configured"], false);
    EXPECT_EQ(gateway(cat, "stripe")["credential_hints"], Json::object());
}

// A key is given back only as a hint; a key left out of a later save keeps its stored value.
TEST_F(PaymentGateways, KeysComeBackOnlyAsHintsAndThoseNotSentAreKept)
{
    const std::string secret = "sk_test_4eC39HqLyjWDarjtT1zdp7dc";
    ASSERT_EQ(
        save("POST", "stripe",
            Json { { "credentials", { { "secret_key", secret } } }, { "environment", "sandbox" } })
            .status,
        200);
    const Reply changed = save("PUT", "stripe",
        Json { { "credentials", { { "publishable_key", "pk_test_TYooMQauvdEDq54NiTphI7jx" } } } });
    ASSERT_EQ(changed.status, 200) << changed.bytes.toStdString();
    EXPECT_FALSE(changed.bytes.contains(QByteArray::fromStdString(secret)));
    const QByteArray listed = backend.get(u"/payment-gateways"_s, ann).bytes;
    EXPECT_FALSE(listed.contains(QByteArray::fromStdString(secret)));
    EXPECT_FALSE(listed.contains("TYooMQauvdEDq54NiTphI7jx"));
    const Json stripe = gateway(ann, "stripe");
    EXPECT_EQ(stripe["has_credentials"], true);
    EXPECT_EQ(stripe["credential_hints"],
        (Json { { "secret_key", "••••p7dc" }, { "publishable_key", "••••I7jx" } }));
    // The stored secret still passes the test, so the first save's key was not lost.
    EXPECT_EQ(test("stripe", Json { { "environment", "sandbox" } })["is_configured"], true);
}

TEST_F(PaymentGateways, OneGatewayIsTheDefault)
{
    ASSERT_EQ(save("POST", "stripe", Json { { "is_default", true } }).status, 200);
    ASSERT_EQ(save("POST", "fluidpay", Json { { "is_default", true } }).status, 200);
    EXPECT_EQ(gateway(ann, "stripe")["is_default"], false);
    EXPECT_EQ(gateway(ann, "fluidpay")["is_default"], true);
    // Saving another without the flag leaves the default where it is.
    ASSERT_EQ(save("PUT", "stripe", Json { { "is_active", true } }).status, 200);
    EXPECT_EQ(gateway(ann, "fluidpay")["is_default"], true);
}

TEST_F(PaymentGateways, ACardFeeTypedAsTextIsKeptAsItsNumber)
{
    ASSERT_EQ(
        save("POST", "fluidpay",
            Json { { "settings", { { "surcharge_enabled", true }, { "surcharge_rate", "2.5" } } } })
            .status,
        200);
    EXPECT_EQ(gateway(ann, "fluidpay")["settings"]["surcharge_rate"], 2.5);
}

// QuickBooks Payments takes cards through the company's QuickBooks, not keys of its own: saved
// and switched on, it is still not connected while nothing here takes its cards, and its test
// says so rather than asking for keys.
TEST_F(PaymentGateways, QuickBooksPaymentsIsConnectedOnlyWhileItTakesCards)
{
    ASSERT_EQ(
        save("PUT", "quickbooks",
            Json { { "is_active", true }, { "credentials", { { "client_id", "qb-client-1" } } } })
            .status,
        200);
    EXPECT_EQ(gateway(ann, "quickbooks")["is_configured"], false);
    const Json answer = test("quickbooks", Json::object());
    EXPECT_EQ(answer["is_configured"], false);
    EXPECT_EQ(answer["message"], "QuickBooks Payments is not connected.");
}

struct TestCase {
    const char *name;
    const char *gateway;
    const char *body;
    bool passes;
};

class GatewayTestRule : public PaymentGateways, public testing::WithParamInterface<TestCase> { };

// The stand-in calls no gateway: a test answers by a fixed rule on the keys, so that a passed and
// a failed test can both be shown.
TEST_P(GatewayTestRule, JudgesTheKeysWithoutCallingOut)
{
    const TestCase &c = GetParam();
    const Json answer = test(c.gateway, Json::parse(c.body));
    EXPECT_EQ(answer["is_configured"], c.passes) << answer.dump();
    EXPECT_TRUE(answer["message"].is_string());
}

INSTANTIATE_TEST_SUITE_P(Cases, GatewayTestRule,
    testing::Values(
        TestCase { "StripeSandboxKeysInTheSandbox", "stripe",
            R"({"credentials":{"secret_key":"sk_test_4eC39HqLyjWDarjtT1zdp7dc",)"
            R"("publishable_key":"pk_test_TYooMQauvdEDq54NiTphI7jx"},"environment":"sandbox"})",
            true },
        TestCase { "StripeSandboxKeyInProduction", "stripe",
            R"({"credentials":{"secret_key":"sk_test_4eC39HqLyjWDarjtT1zdp7dc"},)"
            R"("environment":"production"})",
            false },
        TestCase { "StripeLiveKeyInProduction", "stripe",
            R"({"credentials":{"secret_key":"sk_live_51HqLyjWDarjtT1zdp7dc"},)"
            R"("environment":"production"})",
            true },
        TestCase { "AKeyTooShort", "helcim", R"({"credentials":{"api_token":"abc"}})", false },
        TestCase { "HelcimToken", "helcim",
            R"({"credentials":{"api_token":"aB3dE5gH7jK9"},"environment":"production"})", true },
        TestCase { "NothingGivenNorStored", "square", R"({"environment":"sandbox"})", false }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace paymentgatewaystest
