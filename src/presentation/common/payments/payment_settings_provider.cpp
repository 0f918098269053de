#include "presentation/common/payments/payment_settings_provider.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool offersSurcharge(const PaymentGatewayConfig &gateway)
{
    return gateway.supportsSurcharge && gateway.isConfigured && gateway.isActive;
}

CardFeeDefault feeOfSettings(const std::optional<OpaqueJson> &settings)
{
    CardFeeDefault fee;
    if (!settings || !settings->isObject())
        return fee;
    const auto &enabled = settings->at("surcharge_enabled");
    fee.enabled = enabled.is_boolean() && enabled.get<bool>();
    const auto &mode = settings->at("surcharge_mode");
    if (mode.is_string() && mode.get<std::string>() == "dual_pricing")
        fee.mode = u"dual_pricing"_s;
    const auto &rate = settings->at("surcharge_rate");
    if (rate.is_number())
        fee.rate = rate.get<double>();
    return fee;
}

} // namespace

std::optional<CardFeeDefault> cardFeeDefaultOf(const QList<PaymentGatewayConfig> &gateways)
{
    QList<PaymentGatewayConfig> capable;
    std::copy_if(gateways.cbegin(), gateways.cend(), std::back_inserter(capable), offersSurcharge);
    if (capable.isEmpty())
        return std::nullopt;
    const auto chosen = std::find_if(capable.cbegin(), capable.cend(),
        [](const PaymentGatewayConfig &gateway) { return gateway.isDefault; });
    return feeOfSettings((chosen != capable.cend() ? *chosen : capable.first()).settings);
}

std::optional<CardFeeDefault> readCompanyCardFeeDefault(state::Ref &ref)
{
    const auto gateways = ref.watch(paymentGatewaysProvider);
    if (!gateways.hasValue())
        return std::nullopt;
    return cardFeeDefaultOf(gateways.value());
}
