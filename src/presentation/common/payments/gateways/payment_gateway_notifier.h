#pragma once

#include "data/models/billing/payment_gateway_config.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <qcoro/qcorotask.h>

#include <optional>

QCoro::Task<QList<PaymentGatewayConfig>> loadPaymentGateways(state::Ref &ref);

/// The company's gateways as the backend reports them, configured or not.
inline const auto paymentGatewaysProvider = state::futureProvider(loadPaymentGateways);

/// The gateway writes hold nothing: their state is always this.
struct PaymentGatewayActionsIdle {
    bool operator==(const PaymentGatewayActionsIdle &) const = default;
};

/// Configures, changes, tests and disconnects the company's gateways, each named by its key.
/// A write's change notice makes the gateway list (and what follows it) load again; a refused
/// write throws to the caller. Its debug line carries the failure's text only: bodies hold
/// credentials.
class PaymentGatewayNotifier : public state::AsyncNotifier<PaymentGatewayActionsIdle> {
public:
    using Json = nlohmann::ordered_json;

    QCoro::Task<PaymentGatewayActionsIdle> build() override;

    /// POST of a gateway not configured yet; `body` is sent as it stands.
    QCoro::Task<> configureGateway(QString gateway, Json body);
    /// PUT of a configured gateway; `body` is sent as it stands.
    QCoro::Task<> updateGateway(QString gateway, Json body);
    /// The test's answer (its `is_configured` and `message`), or none when it could not be
    /// asked. Stored keys are tested when `credentials` is none or empty.
    QCoro::Task<std::optional<Json>> testGateway(
        QString gateway, std::optional<Json> credentials, QString environment);
    QCoro::Task<> disconnectGateway(QString gateway);

private:
    /// Runs one write with the loading and error states around it.
    QCoro::Task<> write(QCoro::Task<> sending, QString failureLine);
};

/// Kept from its first use: a write still on its way when the sheet closes finishes.
inline const auto paymentGatewayNotifierProvider
    = state::asyncNotifierProvider<PaymentGatewayNotifier>(state::Lifetime::KeepAlive);
