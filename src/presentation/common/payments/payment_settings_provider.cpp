/*
 * Boils the company's gateways down to one default card fee and loads its payment methods. The fee
 * is found by filtering the gateways, choosing one of those left and reading its settings object.
 * The methods are fetched and sorted once, and the active list is a filtered copy of that result,
 * so both show the same order.
 */
#include "presentation/common/payments/payment_settings_provider.h"

#include "core/network/backend_resources.h"
#include "data/datasources/billing/payment_gateway_datasource_provider.h"
#include "data/wire/reply_shapes.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool offersSurcharge(const PaymentGatewayConfig &gateway)
{
    return gateway.supportsSurcharge && gateway.isConfigured && gateway.isActive;
}

CardFeeDefault feeOfSettings(const std::optional<OpaqueJson> &settings)
{
    // Starts from the struct's defaults (off, "surcharge", 3 percent), and a setting of the wrong
    // JSON type leaves its default standing: a rate held as the text "2.5" still gives 3.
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
    // The default flag counts only among the capable gateways. With an inactive default A and
    // active, capable B and C that are not defaults, the fee comes from B, the first in the list.
    const auto chosen = std::find_if(capable.cbegin(), capable.cend(),
        [](const PaymentGatewayConfig &gateway) { return gateway.isDefault; });
    return feeOfSettings((chosen != capable.cend() ? *chosen : capable.first()).settings);
}

QCoro::Task<QList<PaymentMethod>> loadPaymentMethods(state::Ref &ref)
{
    ref.reads({ backendresource::companyPaymentMethods });
    ref.watch(paymentGatewaysProvider);
    const auto datasource = ref.read(paymentGatewayDatasourceProvider);
    auto fetching = datasource->getPaymentMethods();
    QList<PaymentMethod> methods = co_await std::move(fetching);
    // Stable, so methods that share a sequence number stay in the order the datasource returned
    // them.
    std::stable_sort(methods.begin(), methods.end(),
        [](const PaymentMethod &a, const PaymentMethod &b) { return a.sequence < b.sequence; });
    co_return methods;
}

QCoro::Task<QList<PaymentMethod>> loadActivePaymentMethods(state::Ref &ref)
{
    const QList<PaymentMethod> methods = co_await ref.watchFuture(paymentMethodsListProvider);
    QList<PaymentMethod> active;
    std::copy_if(methods.cbegin(), methods.cend(), std::back_inserter(active),
        [](const PaymentMethod &method) { return method.isActive; });
    co_return active;
}

std::optional<CardFeeDefault> readCompanyCardFeeDefault(state::Ref &ref)
{
    const auto gateways = ref.watch(paymentGatewaysProvider);
    // Gateways without a value give the same empty answer as a company with no capable gateway;
    // callers can't tell the two apart.
    if (!gateways.hasValue())
        return std::nullopt;
    return cardFeeDefaultOf(gateways.value());
}
