#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <optional>

// A payment recorded against a project estimate; the backend exports it to the accounting
// service.
struct EstimatePayment {
    QString estimateId;
    double amount = 0;
    QString paymentMethod;
    DateTime paymentDate;
    std::optional<QString> referenceNumber;

    bool operator==(const EstimatePayment &) const = default;
};
