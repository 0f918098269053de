/*
 * Turns a stored icon name or gateway key into something a row can draw, with a fallback for
 * unknown input, and narrows the gateways to those a method can store a choice for.
 */
#include "presentation/features/settings/payments/methods/payment_method_marks.h"

#include "core/theme/fixed_colors.h"
#include "core/theme/partner_colors.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QStringList &paymentMethodIconNames()
{
    // Built once on the first call, so the returned reference stays valid after the function ends.
    static const QStringList names { u"payment"_s, u"credit_card"_s, u"account_balance"_s,
        u"payments"_s, u"receipt_long"_s, u"fact_check"_s, u"money"_s, u"currency_exchange"_s,
        u"attach_money"_s, u"point_of_sale"_s, u"qr_code"_s, u"smartphone"_s, u"wallet"_s,
        u"savings"_s, u"paid"_s, u"request_quote"_s, u"price_check"_s, u"local_atm"_s,
        u"account_balance_wallet"_s, u"store"_s };
    return names;
}

QString paymentMethodIconOf(const std::optional<QString> &name)
{
    // A stored name outside the list never reaches the painter: "star" gives "payment".
    if (name && paymentMethodIconNames().contains(*name))
        return *name;
    return u"payment"_s;
}

GatewayMark gatewayMarkOf(const QString &gateway)
{
    // Keys are compared exactly, case included: "stripe" gets its own colour and icon, while
    // "Stripe" takes the grey fallback below.
    if (gateway == u"stripe")
        return { u"credit_card"_s, QColor::fromRgba(partnercolors::kStripePurple), u"Stripe"_s };
    if (gateway == u"paypal")
        return { u"account_balance_wallet"_s, QColor::fromRgba(partnercolors::kPayPalBlue),
            u"PayPal"_s };
    if (gateway == u"square")
        return { u"point_of_sale"_s, QColor::fromRgba(partnercolors::kSquareBlue), u"Square"_s };
    if (gateway == u"quickbooks")
        return { u"account_balance"_s, QColor::fromRgba(partnercolors::kQuickBooksGreen),
            u"QuickBooks"_s };
    return { u"payment"_s, QColor::fromRgba(fixedcolors::kGrey500), gateway };
}

QList<PaymentGatewayConfig> linkableGateways(const QList<PaymentGatewayConfig> &gateways)
{
    QList<PaymentGatewayConfig> linkable;
    std::copy_if(gateways.cbegin(), gateways.cend(), std::back_inserter(linkable),
        [](const PaymentGatewayConfig &gateway) {
            // A gateway with neither a configId nor an id is left out too, since a method would
            // have nothing to store for it.
            return gateway.isConfigured && gateway.isActive && gatewayChoiceOf(gateway);
        });
    return linkable;
}

std::optional<QString> gatewayChoiceOf(const PaymentGatewayConfig &gateway)
{
    // Only an absent configId gives way to the id; one that is present but empty is still
    // returned.
    return gateway.configId ? gateway.configId : gateway.id;
}
