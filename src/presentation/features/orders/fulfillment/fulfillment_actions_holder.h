#pragma once

#include "data/models/quotes/fulfillment.h"

#include "state/state.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

/// The fulfillment writes' state: they keep none, a failure reaches the caller.
struct FulfillmentActionsIdle {
    bool operator==(const FulfillmentActionsIdle &) const = default;
};

/// Changes the manufacturer order of an order and its claims, and fetches its box lists. Each
/// call throws its failure (an `AppException`); a write's change notice reloads what shows the
/// manufacturer side of orders.
class FulfillmentActions final : public state::Notifier<FulfillmentActionsIdle> {
public:
    FulfillmentActionsIdle build() override { return {}; }

    /// `changes` holds only the fields the user changed.
    QCoro::Task<> updateOrder(QString orderId, nlohmann::ordered_json changes);
    QCoro::Task<> setClaimStatus(ClaimRecord claim, QString orderId, QString status);
    /// The box list as the backend makes it, in "csv" or "tsv".
    QCoro::Task<QByteArray> exportFile(QString orderId, QString format);
    /// The box list as text to paste into a manufacturer's portal.
    QCoro::Task<QString> exportText(QString orderId);
    /// The purchase-order PDF of the fulfillment, headed with the company's tax line when it
    /// has one; a company that cannot be read leaves the line out. `today` dates an order not
    /// yet sent.
    QCoro::Task<QByteArray> purchaseOrderPdf(OrderFulfillment fulfillment, QDate today);
};

/// Kept from its first use: a write still on its way when its page closes ends.
inline const auto fulfillmentActionsProvider
    = state::notifierProvider<FulfillmentActions>(state::Lifetime::KeepAlive);
