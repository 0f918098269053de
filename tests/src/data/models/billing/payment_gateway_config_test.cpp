/*
 * Checks how a payment gateway's configuration is read from JSON, how it is written back, and the
 * two texts derived from it for display: its label and the summary of its payment methods. Reading
 * is driven by cases that pair a JSON text with an outcome; the display tests parse a small
 * configuration and compare the resulting string. Only the gateway name is needed for a successful
 * read.
 */
#include "data/models/billing/payment_gateway_config.h"

#include "core/utils/json/json_io.h"
#include "src/core/utils/json_read_outcome.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace paymentgatewayconfigtest {

class PaymentGatewayConfigRead : public testing::TestWithParam<ReadCase<PaymentGatewayConfig>> { };

TEST_P(PaymentGatewayConfigRead, ReadsOrFailsAsAgreed)
{
    runReadCase(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Json, PaymentGatewayConfigRead,
    testing::Values(
        ReadCase<PaymentGatewayConfig> { "onlyGateway", R"({"gateway":"stripe"})", Outcome::Value,
            [](const PaymentGatewayConfig &g) {
                // Refunds are the one flag checked here that defaults to true; the flags on the
                // next line are all off until the backend sets them.
                EXPECT_TRUE(g.supportsRefund);
                EXPECT_FALSE(g.isActive || g.isDefault || g.isConfigured || g.hasCredentials);
                EXPECT_EQ(g.environment, u"production"_s);
                EXPECT_TRUE(g.supportedMethods.isEmpty());
                EXPECT_FALSE(g.settings);
                // Absent hints read as an empty object and are written as one, not as null, while
                // absent settings stay unset.
                EXPECT_EQ(g.credentialHints.json(), Json::object());
                EXPECT_EQ(g.toJson()["credential_hints"], Json::object());
            } },
        ReadCase<PaymentGatewayConfig> { "settingsAndHintsLists",
            R"({"gateway":"stripe","settings":[1],"credential_hints":["x"]})", Outcome::Value,
            [](const PaymentGatewayConfig &g) {
                // A list in place of either object is let through as if nothing had been sent,
                // unlike a wrong type in the id, a flag or a method, which fails the read.
                EXPECT_FALSE(g.settings);
                EXPECT_EQ(g.credentialHints.json(), Json::object());
            } },
        ReadCase<PaymentGatewayConfig> { "gatewayMissing", "{}", Outcome::Missing },
        ReadCase<PaymentGatewayConfig> {
            "idNumber", R"({"gateway":"stripe","id":3})", Outcome::Type },
        ReadCase<PaymentGatewayConfig> { "methodNumber",
            R"({"gateway":"stripe","supported_methods":["card",1]})", Outcome::Type },
        ReadCase<PaymentGatewayConfig> {
            "flagText", R"({"gateway":"stripe","is_active":"true"})", Outcome::Type },
        ReadCase<PaymentGatewayConfig> {
            "dateNotIso", R"({"gateway":"stripe","connected_at":"x"})", Outcome::Format }),
    CaseName());

struct LabelCase {
    const char *name;
    const char *json;
    // An empty display_name counts as none, so quickbooks falls back to "QuickBooks Payments". A
    // gateway without a known name, such as adyen, is shown by its own identifier.
    const char *label;
};

class PaymentGatewayLabel : public testing::TestWithParam<LabelCase> { };

TEST_P(PaymentGatewayLabel, IsTheDisplayNameOrTheGatewaysOwnName)
{
    EXPECT_EQ(PaymentGatewayConfig::fromJson(Json::parse(GetParam().json)).label(),
        QString::fromUtf8(GetParam().label));
}

INSTANTIATE_TEST_SUITE_P(Labels, PaymentGatewayLabel,
    testing::Values(LabelCase { "emptyDisplayName", R"({"gateway":"quickbooks","display_name":""})",
                        "QuickBooks Payments" },
        LabelCase { "displayName", R"({"gateway":"stripe","display_name":"Cards"})", "Cards" },
        LabelCase { "fluidPay", R"({"gateway":"fluidpay"})", "Fluid Pay" },
        LabelCase { "otherCase", R"({"gateway":"Stripe"})", "Stripe" },
        LabelCase { "unknown", R"({"gateway":"adyen"})", "adyen" }),
    CaseName());

struct SummaryCase {
    const char *name;
    // The text of a JSON array, parsed and set on the configuration before it is read.
    const char *methods;
    // Each method gets a capital first letter and spaces for underscores, so ach_debit becomes
    // "Ach debit", and commas join them. An empty name is kept as an empty entry, which leaves ",
    // Card" with its leading comma.
    const char *summary;
};

class PaymentGatewayMethods : public testing::TestWithParam<SummaryCase> { };

TEST_P(PaymentGatewayMethods, SummariseTheMethodsInOrder)
{
    Json json = Json::parse(R"({"gateway":"stripe"})");
    json["supported_methods"] = Json::parse(GetParam().methods);
    EXPECT_EQ(PaymentGatewayConfig::fromJson(json).methodsSummary(),
        QString::fromUtf8(GetParam().summary));
}

INSTANTIATE_TEST_SUITE_P(Methods, PaymentGatewayMethods,
    testing::Values(SummaryCase { "none", "[]", "" }, SummaryCase { "one", R"(["card"])", "Card" },
        SummaryCase { "two", R"(["card","ach_debit"])", "Card, Ach debit" },
        SummaryCase { "emptyName", R"(["","card"])", ", Card" }),
    CaseName());

TEST(PaymentGatewayConfig, WritesEveryKeyAndReadsBackEqual)
{
    // Flags are mixed and supports_refund is set against its default of true, so a dropped key
    // can't pass by falling back. The nested settings and hints have to come back whole.
    expectRoundTrip<PaymentGatewayConfig>(R"({"id":"g","gateway":"helcim","display_name":null,
        "supported_methods":["card","ach_debit"],"supports_saved_methods":true,
        "ach_opt_in":true,"supports_surcharge":false,"is_configured":true,"is_active":true,
        "is_default":false,"supports_refund":false,"environment":"sandbox",
        "connected_at":"2025-01-01T00:00:00.000Z","last_used_at":null,"config_id":"cfg",
        "has_credentials":true,"is_properly_configured":true,
        "settings":{"surcharge_enabled":true,"surcharge_rate":3},
        "credential_hints":{"api_key":"...1234"}})");
}

} // namespace paymentgatewayconfigtest
