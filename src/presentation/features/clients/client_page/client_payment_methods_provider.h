#pragma once

#include "data/models/accounting/payment_card.h"
#include "data/models/accounting/qb_payment_token.h"
#include "data/models/billing/payment_gateway_info.h"

#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

QCoro::Task<QList<QbPaymentToken>> loadClientPaymentMethods(state::Ref &ref, QString clientId);
QCoro::Task<QList<PaymentGatewayInfo>> loadAvailableCardGateways(state::Ref &ref);

/// The cards and bank accounts the company keeps on file for one client, in the backend's order.
inline const auto qbPaymentMethodsProvider
    = state::futureProviderFamily<QString>(loadClientPaymentMethods);

/// The client payment method writes hold nothing: their state is always this.
struct ClientPaymentMethodWritesIdle {
    bool operator==(const ClientPaymentMethodWritesIdle &) const = default;
};

/// Saves, marks and removes a client's cards. Each throws `AppException` when refused (a card
/// the payments service refuses with its text for the user); its change notice makes the
/// client's methods load again.
class ClientPaymentMethodWrites final : public state::Notifier<ClientPaymentMethodWritesIdle> {
public:
    ClientPaymentMethodWritesIdle build() override { return {}; }

    /// `gateway` names the gateway that keeps the card; none lets the backend choose.
    QCoro::Task<> saveCard(
        QString clientId, PaymentCard card, bool setAsDefault, std::optional<QString> gateway);
    QCoro::Task<> makeDefault(QString paymentTokenId);
    QCoro::Task<> remove(QString paymentTokenId);
};

/// Kept from its first use: a save still on its way when the dialog closes finishes.
inline const auto clientPaymentMethodWritesProvider
    = state::notifierProvider<ClientPaymentMethodWrites>(state::Lifetime::KeepAlive);

/// The card gateways offered to the company, the first one chosen by default.
inline const auto availablePaymentGatewaysProvider
    = state::futureProvider(loadAvailableCardGateways);
