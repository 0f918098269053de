#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

/// One operation recorded while offline, waiting in the queue for a sync pass.
struct PendingOperation {
    QString id;
    QString type;
    OpaqueJson data; // always a JSON object
    DateTime createdAt;
    qint64 retryCount = 0;

    static PendingOperation fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    bool operator==(const PendingOperation &) const = default;
};

/// The queue as the preference stores it: a JSON array of operations, in queue order.
QList<PendingOperation> pendingOperationsFromText(const QString &text);
QString pendingOperationsToText(const QList<PendingOperation> &operations);
