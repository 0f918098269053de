#pragma once

#include "data/models/quotes/fulfillment.h"

#include "state/state.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The claim writes keep no state; a failure reaches the caller.
struct ClaimWritesIdle {
    bool operator==(const ClaimWritesIdle &) const = default;
};

/// Raises the claims of a delivery, prepares their e-mail and sends it to the distributor. Each
/// write throws its failure (an `AppException`); its change notice reloads the order's
/// fulfillment and the board's marks.
class ClaimWrites final : public state::Notifier<ClaimWritesIdle> {
public:
    ClaimWritesIdle build() override { return {}; }

    QCoro::Task<ClaimRecord> createClaim(
        QString orderId, QString deliveryId, nlohmann::ordered_json claim);
    /// The e-mail the backend prepares for the claims; it changes nothing.
    QCoro::Task<ClaimEmail> prepareEmail(QString orderId, QString deliveryId, QStringList claimIds);
    QCoro::Task<> sendClaims(QString orderId, QString deliveryId, QStringList claimIds, QString to,
        QString subject, QString body);
};

/// Kept from its first use: a write still on its way when the screen closes ends.
inline const auto claimWritesProvider
    = state::notifierProvider<ClaimWrites>(state::Lifetime::KeepAlive);
