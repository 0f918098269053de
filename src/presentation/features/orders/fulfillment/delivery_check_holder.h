#pragma once

#include "state/state.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

/// The delivery check's writes keep no state; a failure reaches the caller.
struct DeliveryCheckIdle {
    bool operator==(const DeliveryCheckIdle &) const = default;
};

/// Stores the photos and the signature of a delivery check and records the delivery, which
/// settles the manufacturer order's status and claims on the backend. Each write throws its
/// failure (an `AppException`); recording announces the order, which reloads its fulfillment
/// and the board's marks.
class DeliveryCheckWrites final : public state::Notifier<DeliveryCheckIdle> {
public:
    DeliveryCheckIdle build() override { return {}; }

    /// The stored file's address, in the deliveries' folder.
    QCoro::Task<QString> storeFile(QByteArray bytes, QString fileName, QByteArray contentType);
    /// The id of the recorded delivery.
    QCoro::Task<QString> recordDelivery(QString orderId, nlohmann::ordered_json delivery);
};

/// Kept from its first use: a write still on its way when the check closes ends.
inline const auto deliveryCheckWritesProvider
    = state::notifierProvider<DeliveryCheckWrites>(state::Lifetime::KeepAlive);
