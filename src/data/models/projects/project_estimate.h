#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// An estimate of a project's price, kept in step with QuickBooks. Read leniently: no value makes
// the reading fail. A plain value without equality, text form or JSON writing.
struct ProjectEstimate {
    QString id = QStringLiteral("null");
    QString projectId = QStringLiteral("null");
    std::optional<QString> number;
    // "draft", "sent", "accepted" or "converted" (turned into an order).
    QString status = QStringLiteral("draft");
    QString currency = QStringLiteral("USD");
    double subtotal = 0;
    double tax = 0;
    double total = 0;
    // As the backend sent them; the detail reads description, quantity, unit_price and total.
    QList<OpaqueJson> lineItems;
    std::optional<QString> notes;
    std::optional<DateTime> validUntil;
    std::optional<DateTime> sentAt;
    std::optional<DateTime> acceptedAt;
    std::optional<QString> quickbooksEstimateId;
    std::optional<DateTime> createdAt;

    static ProjectEstimate fromJson(const nlohmann::ordered_json &json);
};
