/*
 * Reads and writes the settings of a payment gateway through one shared field table, and builds
 * the two texts shown for it: its label and the list of its methods. Reading tolerates settings
 * and credential hints of the wrong kind, but treats the two differently.
 */
#include "data/models/billing/payment_gateway_config.h"

#include "data/models/billing/billing_read.h"

#include <QHash>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Hints of another kind than an object read as none.
OpaqueJson readCredentialHints(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    // The null test must come first, as the kind is asked through the pointer. A list or a text
    // under this key becomes {}, and nothing reports that it was replaced.
    return OpaqueJson(value && value->is_object() ? *value : Json::object());
}

QString gatewayBuiltInLabel(const QString &gateway)
{
    static const QHash<QString, QString> labels { { u"stripe"_s, u"Stripe"_s },
        { u"paypal"_s, u"PayPal"_s }, { u"square"_s, u"Square"_s },
        { u"quickbooks"_s, u"QuickBooks Payments"_s }, { u"helcim"_s, u"Helcim"_s },
        { u"finix"_s, u"Finix"_s }, { u"fluidpay"_s, u"Fluid Pay"_s } };
    // The key is passed as its own fallback: "fluidpay" gives "Fluid Pay", while an unlisted
    // "acme" comes back as "acme". The lookup is case-sensitive.
    return labels.value(gateway, gateway);
}

const auto &paymentGatewayConfigFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentGatewayConfig;
    // Flags fall back to false except supports_refund, which falls back to true like its member
    // initialiser. Settings use a lenient reader that can flag a value of the wrong kind; the
    // hints use a plain field whose reader substitutes an empty object.
    static const auto fields = describe("PaymentGatewayConfig",
        field("id", &R::id, readOptionalString), field("gateway", &R::gateway, readString),
        field("display_name", &R::displayName, readOptionalString),
        field("supported_methods", &R::supportedMethods, readStringList),
        field("supports_saved_methods", &R::supportsSavedMethods, readBoolOr, false),
        field("ach_opt_in", &R::achOptIn, readBoolOr, false),
        field("supports_surcharge", &R::supportsSurcharge, readBoolOr, false),
        field("is_configured", &R::isConfigured, readBoolOr, false),
        field("is_active", &R::isActive, readBoolOr, false),
        field("is_default", &R::isDefault, readBoolOr, false),
        field("supports_refund", &R::supportsRefund, readBoolOr, true),
        field("environment", &R::environment, readStringOr, u"production"_s),
        field("connected_at", &R::connectedAt, readOptionalDateTime),
        field("last_used_at", &R::lastUsedAt, readOptionalDateTime),
        field("config_id", &R::configId, readOptionalString),
        field("has_credentials", &R::hasCredentials, readBoolOr, false),
        field("is_properly_configured", &R::isProperlyConfigured, readBoolOr, false),
        lenientField("settings", &R::settings, billingread::readLenientObject)
            .as(billingread::PresenceForm {}),
        field("credential_hints", &R::credentialHints, readCredentialHints)
            .as(billingread::PresenceForm {}));
    return fields;
}

} // namespace

PaymentGatewayConfig PaymentGatewayConfig::fromJson(const Json &json)
{
    return billingread::readNamed(json, paymentGatewayConfigFields());
}

Json PaymentGatewayConfig::toJson() const
{
    return recordfields::writeFields(*this, paymentGatewayConfigFields());
}

QString PaymentGatewayConfig::toText() const
{
    return recordfields::textFields(*this, paymentGatewayConfigFields());
}

std::size_t qHash(const PaymentGatewayConfig &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentGatewayConfigFields());
}

QString PaymentGatewayConfig::label() const
{
    // An empty display name counts as none, so the label does not turn out blank because of it.
    if (displayName && !displayName->isEmpty())
        return *displayName;
    return gatewayBuiltInLabel(gateway);
}

QString PaymentGatewayConfig::methodsSummary() const
{
    QStringList names;
    // The loop takes each name by value because it edits it; the stored list keeps its
    // underscores.
    for (QString name : supportedMethods) {
        name.replace(u'_', u' ');
        // An empty name has no first character to change. For the others only the first letter is
        // raised: "ach_debit" becomes "ach debit", then "Ach debit".
        if (!name.isEmpty())
            name[0] = name[0].toUpper();
        names.append(name);
    }
    return names.join(u", "_s);
}
