/*
 * Pins down the fixed facts the payment settings know about gateways: webhook addresses and steps,
 * credential fields, help pages, list order and card look. All of them are looked up by the
 * gateway's key, and the lookups don't cover the same keys: "bitpay" has webhook steps but neither
 * credential fields nor a card description. A key that a lookup doesn't cover must give an empty
 * or neutral answer, not an error.
 */
#include "presentation/features/settings/payments/gateways/gateway_card.h"
#include "presentation/features/settings/payments/gateways/gateway_catalogue.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace gatewaycataloguetest {

// One gateway's webhook setup as the page should explain it.
struct WebhookCase {
    const char *gateway;
    const char *endpoint;
    // Number of the step that asks for the secret: 3 in the rows that list events to subscribe to,
    // 2 in those with none.
    int secretStep;
    QString secretField;
    // How many events are listed; 0 where the gateway has none to pick.
    int events;
};

class GatewayWebhook : public testing::TestWithParam<WebhookCase> { };

// The endpoint is what the shop registers at the gateway, so its path word must be the one the
// backend listens on; the last step names the field the gateway's secret goes into.
TEST_P(GatewayWebhook, EndpointAndStepsFollowTheGateway)
{
    const WebhookCase &c = GetParam();
    const QString gateway = QString::fromLatin1(c.gateway);
    // The base address has no trailing slash; the lookup adds "/webhooks/" and the gateway's path
    // word.
    EXPECT_EQ(gatewayWebhookEndpoint(u"https://api.torvanel.com/api/v1"_s, gateway),
        QString::fromLatin1(c.endpoint));
    EXPECT_EQ(gatewayWebhookSecretStep(gateway), c.secretStep);
    EXPECT_EQ(gatewayWebhookSecretLabel(gateway), c.secretField);
    EXPECT_EQ(gatewayWebhookEvents(gateway).size(), c.events);
}

// The path word is usually the key itself, but "helcim" is reached under "hc", so the address
// can't be built from the key alone.
INSTANTIATE_TEST_SUITE_P(Gateways, GatewayWebhook,
    testing::Values(WebhookCase { "stripe", "https://api.torvanel.com/api/v1/webhooks/stripe", 3,
                        u"Webhook Secret"_s, 4 },
        WebhookCase {
            "paypal", "https://api.torvanel.com/api/v1/webhooks/paypal", 3, u"Webhook ID"_s, 3 },
        WebhookCase { "square", "https://api.torvanel.com/api/v1/webhooks/square", 3,
            u"Webhook Signature Key"_s, 4 },
        WebhookCase { "helcim", "https://api.torvanel.com/api/v1/webhooks/hc", 2,
            u"Webhook Verifier Token"_s, 0 },
        WebhookCase { "finix", "https://api.torvanel.com/api/v1/webhooks/finix", 3,
            u"Webhook Signing Key"_s, 2 },
        WebhookCase { "fluidpay", "https://api.torvanel.com/api/v1/webhooks/fluidpay", 3,
            u"Webhook Signature Key"_s, 4 },
        WebhookCase { "bitpay", "https://api.torvanel.com/api/v1/webhooks/bitpay", 2,
            u"Webhook Secret"_s, 0 }),
    [](const auto &info) { return std::string(info.param.gateway); });

// Whether a field is hidden is a property of the catalogue entry. A new secret that isn't marked
// as hidden would be missing from this list, and the order of the fields counts too.
TEST(GatewayCatalogue, SecretsAreHiddenAndOnlyCataloguedGatewaysAskForKeys)
{
    QStringList hidden;
    for (const GatewayCredentialField &field : gatewayCredentialFields(u"stripe"_s)) {
        if (field.hidden)
            hidden << field.key;
    }
    EXPECT_EQ(hidden, (QStringList { u"secret_key"_s, u"webhook_secret"_s }));
    EXPECT_TRUE(gatewayCredentialFields(u"quickbooks"_s).isEmpty());
    EXPECT_TRUE(gatewayCredentialFields(u"bitpay"_s).isEmpty());
    EXPECT_FALSE(gatewayCredentialsLink(AppLocalizations(u"en"_s), u"quickbooks"_s).has_value());
    const auto stripe = gatewayCredentialsLink(AppLocalizations(u"en"_s), u"stripe"_s);
    // Guards the dereferences that follow.
    ASSERT_TRUE(stripe.has_value());
    // Sandbox and live keys are found on different pages, so a shared link would send the shop to
    // the wrong one.
    EXPECT_NE(stripe->sandboxPage, stripe->livePage);
    EXPECT_NE(gatewayWebhookPage(u"stripe"_s, u"sandbox"_s),
        gatewayWebhookPage(u"stripe"_s, u"production"_s));
    EXPECT_TRUE(gatewayWebhookPage(u"bitpay"_s, u"sandbox"_s).isEmpty());
}

// The keys keep the names the gateways' dashboards give them; the optional address is ours.
TEST(GatewayCatalogue, KeysKeepTheGatewaysNamesInEveryLanguage)
{
    const AppLocalizations portuguese(u"pt"_s, u"BR"_s);
    const QList<GatewayCredentialField> fluidPay = gatewayCredentialFields(u"fluidpay"_s);
    // Guards first() and last(), which need a list that isn't empty.
    ASSERT_EQ(fluidPay.size(), 4);
    EXPECT_EQ(gatewayCredentialLabel(portuguese, fluidPay.first()), u"Private API Key"_s);
    EXPECT_EQ(gatewayCredentialLabel(portuguese, fluidPay.last()), u"URL do gateway (opcional)"_s);
}

// Sets just the key and the two flags that the ordering cases vary; the remaining fields keep
// their defaults.
PaymentGatewayConfig record(const char *key, bool configured, bool active)
{
    PaymentGatewayConfig config;
    config.gateway = QString::fromLatin1(key);
    config.isConfigured = configured;
    config.isActive = active;
    return config;
}

struct OrderCase {
    const char *name;
    QList<PaymentGatewayConfig> gateways;
    QStringList order;
};

// The expected order is compared as a list of keys, so a gateway lost or doubled by the sorting
// fails as well.
class GatewayOrder : public testing::TestWithParam<OrderCase> { };

TEST_P(GatewayOrder, FeaturedFirstThenConnectedEachInTheBackendsOrder)
{
    QStringList keys;
    for (const PaymentGatewayConfig &gateway : gatewaysInListOrder(GetParam().gateways))
        keys << gateway.gateway;
    EXPECT_EQ(keys, GetParam().order);
}

// In the first row "fluidpay" moves from third to first without being connected, because it is
// featured; "stripe" and "paypal" follow as connected ones, and "square" comes last. Being
// connected takes the active flag: "helcim", configured but off, drops behind "finix". With
// nothing featured or connected, the incoming order stays untouched.
INSTANTIATE_TEST_SUITE_P(Lists, GatewayOrder,
    testing::Values(OrderCase { "featuredThenConnected",
                        { record("stripe", true, true), record("square", false, false),
                            record("fluidpay", false, false), record("paypal", true, true) },
                        { u"fluidpay"_s, u"stripe"_s, u"paypal"_s, u"square"_s } },
        OrderCase { "configuredButOffIsNotConnected",
            { record("helcim", true, false), record("finix", true, true) },
            { u"finix"_s, u"helcim"_s } },
        OrderCase { "noneConnectedKeepsTheBackendsOrder",
            { record("square", false, false), record("paypal", false, false),
                record("stripe", false, false) },
            { u"square"_s, u"paypal"_s, u"stripe"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

// A gateway that the backend knows but this table doesn't still gets a card. "square" is checked
// beside it to show that a known key does carry a description.
TEST(GatewayCardLook, AKeyOutsideTheTableIsAGreyPaymentWithoutDescription)
{
    const AppLocalizations l10n(u"en"_s);
    const GatewayCardLook unknown = gatewayCardLook(l10n, u"bitpay"_s);
    EXPECT_EQ(unknown.icon, u"payment"_s);
    EXPECT_EQ(unknown.colour, fixedcolors::kGrey500);
    EXPECT_TRUE(unknown.description.isEmpty());
    EXPECT_EQ(gatewayCardLook(l10n, u"square"_s).description,
        u"Cards, Apple Pay, Google Pay, Cash App"_s);
}

} // namespace gatewaycataloguetest
