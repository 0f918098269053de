#pragma once

#include <QString>

#include <optional>

// The QuickBooks payment a payment or an instalment is linked to; the details are sent only
// when given.
struct QuickBooksPaymentLink {
    std::optional<double> amount;
    std::optional<QString> docNumber;
    std::optional<QString> paymentDate;
    std::optional<QString> paymentMethod;
};
