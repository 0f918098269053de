#pragma once

#include "data/models/billing/payment_gateway_config.h"
#include "presentation/common/payments/gateways/payment_gateway_notifier.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <optional>

/// The card fee the company's online payments carry unless a record overrides it.
struct CardFeeDefault {
    bool enabled = false;
    /// "surcharge" or "dual_pricing".
    QString mode = QStringLiteral("surcharge");
    /// Percent.
    double rate = 3;

    bool operator==(const CardFeeDefault &) const = default;
};

/// The fee of the default gateway among those that support a surcharge and are configured and
/// active (the first of them when none is the default); none without such a gateway.
std::optional<CardFeeDefault> cardFeeDefaultOf(const QList<PaymentGatewayConfig> &gateways);

std::optional<CardFeeDefault> readCompanyCardFeeDefault(state::Ref &ref);

inline const auto companyCardFeeDefaultProvider = state::provider(readCompanyCardFeeDefault);
