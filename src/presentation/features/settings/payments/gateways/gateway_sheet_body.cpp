/*
 * Turns a gateway's stored configuration into the values its sheet edits, and those values back
 * into the JSON body of a save. Reading is lenient: a setting that is missing or of the wrong type
 * falls back on a default. Writing is strict about the fee rate, and a rate it cannot accept stops
 * the save while the card fee is on. The functions share no state, so each result depends on the
 * arguments alone.
 */
#include "presentation/features/settings/payments/gateways/gateway_sheet_body.h"

#include "core/utils/numbers/typed_amount.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/payment_gateways.h"
#include "presentation/common/payments/card_fee_notice.h"
#include "presentation/features/settings/payments/gateways/gateway_catalogue.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr double kHighestFeeRate = 3;

// Only a JSON boolean counts: a setting stored as 1 or as the text "true" reads as off.
bool settingIsTrue(const Json &settings, const char *key)
{
    const auto found = settings.find(key);
    return found != settings.end() && found->is_boolean() && found->get<bool>();
}

} // namespace

GatewaySheetValues gatewaySheetValuesOf(const PaymentGatewayConfig &config)
{
    // Anything but an object is replaced by an empty one, because value() below throws on other
    // JSON types.
    const Json settings
        = config.settings && config.settings->isObject() ? config.settings->json() : Json::object();
    // The mode is compared as JSON, so a null or a number there is merely unequal and gives
    // "surcharge" instead of throwing.
    GatewaySheetValues values { .isActive = config.isActive,
        .isDefault = config.isDefault,
        .environment = config.environment,
        .achEnabled = settingIsTrue(settings, "ach_enabled"),
        .surchargeEnabled = settingIsTrue(settings, "surcharge_enabled"),
        .surchargeMode = settings.value("surcharge_mode", Json()) == "dual_pricing"
            ? u"dual_pricing"_s
            : u"surcharge"_s,
        .feeRateText = u"3"_s };
    // A rate stored as text is shown as it stands, even if unreadable; readGatewayFeeRate judges
    // it at the save.
    if (const auto rate = settings.find("surcharge_rate"); rate != settings.end()) {
        if (rate->is_number())
            values.feeRateText = cardFeeRateText(rate->get<double>());
        else if (rate->is_string())
            values.feeRateText = QString::fromStdString(rate->get<std::string>());
    }
    for (const GatewayCredentialField &field : gatewayCredentialFields(config.gateway))
        values.credentials.append({ field.key, QString() });
    return values;
}

std::optional<double> readGatewayFeeRate(const QString &text)
{
    const std::optional<double> rate = parseTypedAmount(text);
    // Both bounds are allowed: 0 and 3 pass, 3.01 does not.
    if (!rate || *rate < 0 || *rate > kHighestFeeRate)
        return std::nullopt;
    return rate;
}

Json collectGatewayCredentials(const QList<std::pair<QString, QString>> &typed)
{
    // Starts as JSON null and becomes an object at the first key set, which is how gatewaySaveBody
    // tells that nothing was typed.
    Json credentials;
    for (const auto &[key, text] : typed) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            credentials[key.toStdString()] = trimmed.toStdString();
    }
    return credentials;
}

std::optional<Json> gatewaySaveBody(
    const PaymentGatewayConfig &config, const GatewaySheetValues &values)
{
    Json body { { "is_active", values.isActive }, { "is_default", values.isDefault },
        { "environment", values.environment.toStdString() } };
    if (Json credentials = collectGatewayCredentials(values.credentials); !credentials.is_null())
        body["credentials"] = std::move(credentials);
    // A gateway that offers neither option gets a body without "settings", rather than with an
    // empty object.
    if (!config.achOptIn && !config.supportsSurcharge)
        return body;
    Json settings = Json::object();
    if (config.achOptIn)
        settings["ach_enabled"] = values.achEnabled;
    if (config.supportsSurcharge) {
        const std::optional<double> rate = readGatewayFeeRate(values.feeRateText);
        if (!rate && values.surchargeEnabled)
            return std::nullopt;
        settings["surcharge_enabled"] = values.surchargeEnabled;
        if (rate)
            settings["surcharge_rate"] = *rate;
        settings["surcharge_mode"] = values.surchargeMode.toStdString();
    }
    body["settings"] = std::move(settings);
    return body;
}

GatewayTestLine gatewayTestLine(const AppLocalizations &l10n, const std::optional<Json> &answer)
{
    // Only a JSON true passes; a missing member, a 1 or the text "true" is a failed test.
    const bool passed
        = answer && answer->is_object() && answer->value("is_configured", Json()) == true;
    QString message;
    if (answer && answer->is_object()) {
        if (const auto found = answer->find("message");
            found != answer->end() && found->is_string())
            message = QString::fromStdString(found->get<std::string>());
    }
    if (message.isEmpty())
        message = passed ? texts::connectionSuccessful(l10n) : texts::connectionFailed(l10n);
    return { (passed ? u"✓ "_s : u"✗ "_s) + message, passed };
}
