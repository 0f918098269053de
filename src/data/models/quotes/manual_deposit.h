#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <optional>

/// A deposit paid outside the payment gateways.
struct ManualDeposit {
    double amount = 0;
    QString paymentMethod;
    DateTime paymentDate; // sent as its calendar date
    bool exportToQuickBooks = false;
    std::optional<QString> referenceNumber;
    std::optional<QString> notes;

    bool operator==(const ManualDeposit &) const = default;
};
