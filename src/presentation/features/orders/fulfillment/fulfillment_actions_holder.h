#pragma once

#include "data/models/quotes/fulfillment.h"
#include "l10n/app_localizations.h"

#include "state/state.h"

#include <QByteArray>
#include <QDate>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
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
    /// `updateOrder` that places the order with the purchase order's PDF `purchaseOrder`, the
    /// one the distributor is mailed.
    QCoro::Task<> placeOrder(QString orderId, nlohmann::ordered_json changes,
        QByteArray purchaseOrder, QString fileName);
    QCoro::Task<> setClaimStatus(ClaimRecord claim, QString orderId, QString status);
    /// The box list as the backend makes it, in "csv" or "tsv".
    QCoro::Task<QByteArray> exportFile(QString orderId, QString format);
    /// The box list as text to paste into a manufacturer's portal.
    QCoro::Task<QString> exportText(QString orderId);
    /// The purchase-order PDF of the fulfillment in the words of `l10n`, its days written by
    /// `day`, on the paper of the company's documents (of the shop's units when they cannot be
    /// read), headed with the company's tax line when it has one; a company that cannot be read
    /// leaves the line out. `date` is the day the order was placed, or today's.
    QCoro::Task<QByteArray> purchaseOrderPdf(OrderFulfillment fulfillment, AppLocalizations l10n,
        std::function<QString(QDate)> day, QDate date);
};

/// Kept from its first use: a write still on its way when its page closes ends.
inline const auto fulfillmentActionsProvider
    = state::notifierProvider<FulfillmentActions>(state::Lifetime::KeepAlive);
