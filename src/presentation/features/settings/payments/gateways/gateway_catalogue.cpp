/*
 * Answers a gateway's key with what the settings sheet shows for it: credential fields with their
 * labels and help, links into the gateway's dashboard, and the webhook set-up steps. Two constant
 * tables, one of fields and one of page addresses, are searched row by row, and chains of
 * comparisons pick the translated texts. Keys are compared exactly, letter case included, so a new
 * gateway needs the same spelling in both tables and in the chains. A key the tables do not know
 * gives an empty list, an empty text or no link.
 */
#include "presentation/features/settings/payments/gateways/gateway_catalogue.h"

#include "core/network/core_api.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/payment_gateways.h"

using namespace Qt::StringLiterals;

namespace {

// The labels are the gateways' own names for their keys, as their dashboards show them.
const QList<std::pair<QString, QList<GatewayCredentialField>>> kFields = {
    { u"stripe"_s,
        {
            { u"publishable_key"_s, u"Publishable Key"_s, u"pk_..."_s, false },
            { u"secret_key"_s, u"Secret Key"_s, u"sk_..."_s, true },
            { u"webhook_secret"_s, u"Webhook Secret"_s, u"whsec_..."_s, true },
        } },
    { u"paypal"_s,
        {
            { u"client_id"_s, u"Client ID"_s, {}, false },
            { u"client_secret"_s, u"Client Secret"_s, {}, true },
            { u"webhook_id"_s, u"Webhook ID"_s, {}, false },
        } },
    { u"square"_s,
        {
            { u"application_id"_s, u"Application ID"_s, u"sq0idp-..."_s, false },
            { u"access_token"_s, u"Access Token"_s, {}, true },
            { u"location_id"_s, u"Location ID"_s, {}, false },
            { u"webhook_signature_key"_s, u"Webhook Signature Key"_s, {}, true },
        } },
    { u"helcim"_s,
        {
            { u"api_token"_s, u"API Token"_s, {}, true },
            { u"webhook_verifier_token"_s, u"Webhook Verifier Token"_s, {}, true },
        } },
    { u"finix"_s,
        {
            { u"username"_s, u"API Key Username"_s, u"US..."_s, false },
            { u"password"_s, u"API Key Password"_s, {}, true },
            { u"application_id"_s, u"Application ID"_s, u"AP..."_s, false },
            { u"merchant_id"_s, u"Merchant ID"_s, u"MU..."_s, false },
            { u"webhook_signing_key"_s, u"Webhook Signing Key"_s, {}, true },
        } },
    { u"fluidpay"_s,
        {
            { u"api_key"_s, u"Private API Key"_s, u"api_..."_s, true },
            { u"public_key"_s, u"Public API Key"_s, u"pub_..."_s, false },
            { u"webhook_signing_key"_s, u"Webhook Signature Key"_s, {}, true },
            { u"api_url"_s, u"Gateway URL"_s, u"https://app.fluidpay.com"_s, false },
        } },
};

// The pointers refer to string literals, which live as long as the program, so a row owns nothing
// and can be handed out by address.
struct Pages {
    const char16_t *sandbox;
    const char16_t *live;
};

struct GatewayPages {
    const char16_t *gateway;
    Pages credentials;
    Pages webhooks;
};

// Each pair is the sandbox page first, then the live one. Where a gateway has a single page for
// both, as Square and Helcim do, the address is written twice, so neither slot is ever null or
// empty.
const GatewayPages kPages[] = {
    { u"stripe",
        { u"https://dashboard.stripe.com/test/apikeys", u"https://dashboard.stripe.com/apikeys" },
        { u"https://dashboard.stripe.com/test/webhooks",
            u"https://dashboard.stripe.com/webhooks" } },
    { u"paypal",
        { u"https://developer.paypal.com/dashboard/applications/sandbox",
            u"https://developer.paypal.com/dashboard/applications/live" },
        { u"https://developer.paypal.com/dashboard/webhooks",
            u"https://developer.paypal.com/dashboard/webhooks" } },
    { u"square", { u"https://developer.squareup.com/apps", u"https://developer.squareup.com/apps" },
        { u"https://developer.squareup.com/apps", u"https://developer.squareup.com/apps" } },
    { u"helcim", { u"https://hub.helcim.com", u"https://hub.helcim.com" },
        { u"https://hub.helcim.com", u"https://hub.helcim.com" } },
    { u"finix",
        { u"https://finix.sandbox-payments-dashboard.com",
            u"https://finix.payments-dashboard.com" },
        { u"https://finix.sandbox-payments-dashboard.com",
            u"https://finix.payments-dashboard.com" } },
    { u"fluidpay", { u"https://sandbox.fluidpay.com", u"https://app.fluidpay.com" },
        { u"https://sandbox.fluidpay.com", u"https://app.fluidpay.com" } },
};

// The result points into the constant table and needs no freeing; it is null for a key without a
// row, such as "quickbooks", so callers test it before use.
const GatewayPages *pagesOf(const QString &gateway)
{
    for (const GatewayPages &pages : kPages) {
        if (gateway == QStringView(pages.gateway))
            return &pages;
    }
    return nullptr;
}

// Only the exact word "sandbox" picks the first page. Any other value, an empty one included,
// gives the live page.
QString pageIn(const Pages &pages, const QString &environment)
{
    return QString::fromUtf16(environment == u"sandbox"_s ? pages.sandbox : pages.live);
}

} // namespace

// An empty result is also a signal: the sheet then leaves out the whole credentials section,
// webhook steps included.
QList<GatewayCredentialField> gatewayCredentialFields(const QString &gateway)
{
    for (const auto &[key, fields] : kFields) {
        if (key == gateway)
            return fields;
    }
    return {};
}

QString gatewayCredentialLabel(const AppLocalizations &l10n, const GatewayCredentialField &field)
{
    return field.key == u"api_url"_s ? texts::gatewayApiUrlLabel(l10n) : field.label;
}

// The choice goes by the field's key alone, so gateways that share a key share its help:
// "application_id" reads the same for Square and Finix. Finix's "username", "password" and
// "merchant_id" match no branch and get an empty text.
QString gatewayCredentialHelp(const AppLocalizations &l10n, const QString &key)
{
    if (key == u"publishable_key"_s || key == u"public_key"_s)
        return texts::gatewayPublishableKeyHelper(l10n);
    if (key == u"secret_key"_s)
        return texts::gatewaySecretKeyHelper(l10n);
    // Four names for one role: each gateway calls the secret that belongs to its webhooks
    // differently, and all of them get the same help.
    if (key == u"webhook_secret"_s || key == u"webhook_signature_key"_s
        || key == u"webhook_signing_key"_s || key == u"webhook_verifier_token"_s)
        return texts::gatewayWebhookKeyHelper(l10n);
    if (key == u"api_token"_s)
        return texts::gatewayApiTokenHelper(l10n);
    if (key == u"api_key"_s)
        return texts::gatewayPrivateApiKeyHelper(l10n);
    if (key == u"api_url"_s)
        return texts::gatewayApiUrlHelper(l10n);
    if (key == u"client_id"_s)
        return texts::gatewayClientIdHelper(l10n);
    if (key == u"client_secret"_s)
        return texts::gatewayClientSecretHelper(l10n);
    if (key == u"webhook_id"_s)
        return texts::gatewayWebhookIdHelper(l10n);
    if (key == u"application_id"_s)
        return texts::gatewayAppIdHelper(l10n);
    if (key == u"access_token"_s)
        return texts::gatewayAccessTokenHelper(l10n);
    if (key == u"location_id"_s)
        return texts::gatewayLocationIdHelper(l10n);
    return {};
}

std::optional<GatewayCredentialsLink> gatewayCredentialsLink(
    const AppLocalizations &l10n, const QString &gateway)
{
    const GatewayPages *pages = pagesOf(gateway);
    if (!pages)
        return std::nullopt;
    // Both pages are resolved here, so the caller can choose between them at the moment of the
    // click, after the environment may have been changed.
    GatewayCredentialsLink link { .sandboxPage = pageIn(pages->credentials, u"sandbox"_s),
        .livePage = pageIn(pages->credentials, u"production"_s) };
    if (gateway == u"stripe"_s) {
        link.label = texts::openStripeApiKeysDashboard(l10n);
        link.hint = texts::stripeCredentialHint(l10n);
    } else if (gateway == u"paypal"_s) {
        link.label = texts::openPaypalDeveloperDashboard(l10n);
        link.hint = texts::paypalCredentialHint(l10n);
    } else if (gateway == u"square"_s) {
        link.label = texts::openSquareDeveloperDashboard(l10n);
        link.hint = texts::squareCredentialHint(l10n);
    } else if (gateway == u"helcim"_s) {
        link.label = texts::openHelcimDashboard(l10n);
        link.hint = texts::helcimCredentialHint(l10n);
    } else if (gateway == u"finix"_s) {
        link.label = texts::openFinixDashboard(l10n);
        link.hint = texts::finixCredentialHint(l10n);
    } else {
        // Only "fluidpay" gets this far, because keys without a row in the page table have already
        // returned. A gateway added to that table without a branch of its own would show Fluid
        // Pay's texts.
        link.label = texts::openFluidPayDashboard(l10n);
        link.hint = texts::fluidPayCredentialHint(l10n);
    }
    return link;
}

// Helcim and unknown keys get an empty list. That removes the events step from the sheet and moves
// the secret's step up by one, through gatewayWebhookSecretStep.
QStringList gatewayWebhookEvents(const QString &gateway)
{
    if (gateway == u"stripe"_s)
        return { u"payment_intent.succeeded"_s, u"payment_intent.payment_failed"_s,
            u"charge.refunded"_s, u"charge.dispute.created"_s };
    if (gateway == u"paypal"_s)
        return { u"PAYMENT.CAPTURE.COMPLETED"_s, u"PAYMENT.CAPTURE.DENIED"_s,
            u"PAYMENT.CAPTURE.REFUNDED"_s };
    if (gateway == u"square"_s)
        return { u"payment.completed"_s, u"payment.updated"_s, u"refund.created"_s,
            u"refund.updated"_s };
    if (gateway == u"finix"_s)
        return { u"transfer.created"_s, u"transfer.updated"_s };
    if (gateway == u"fluidpay"_s)
        return { u"transaction_create"_s, u"transaction_update"_s, u"transaction_void"_s,
            u"transaction_settlement"_s };
    return {};
}

QString gatewayWebhookPage(const QString &gateway, const QString &environment)
{
    const GatewayPages *pages = pagesOf(gateway);
    return pages ? pageIn(pages->webhooks, environment) : QString();
}

// The base and the path are joined as they stand, with no slash added or removed. The key "stripe"
// goes into the path unchanged, while "helcim" goes in as "hc".
QString gatewayWebhookEndpoint(const QString &apiBase, const QString &gateway)
{
    // Helcim's events arrive under a path word of their own. The gateway posts there, never
    // this program.
    const QString word = gateway == u"helcim"_s ? u"hc"_s : gateway;
    return apiBase + coreapi::paymentGatewayEvents.path(word);
}

// Takes the first field whose key contains "webhook", so the order and the key names in the field
// table matter. PayPal's match is "webhook_id", which gives "Webhook ID"; Square's is
// "webhook_signature_key". The fixed text at the end serves gateways without such a field.
QString gatewayWebhookSecretLabel(const QString &gateway)
{
    for (const GatewayCredentialField &field : gatewayCredentialFields(gateway)) {
        if (field.key.contains(u"webhook"_s))
            return field.label;
    }
    return u"Webhook Secret"_s;
}

// Derived from the events list so that the numbers shown never skip: Stripe has events and counts
// 1, 2, 3, while Helcim has none and counts 1, 2.
int gatewayWebhookSecretStep(const QString &gateway)
{
    return gatewayWebhookEvents(gateway).isEmpty() ? 2 : 3;
}
