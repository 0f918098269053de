#pragma once

#include <QString>

#include <optional>

// Who and what a charge is for; each value is sent only when given.
struct ChargeDetails {
    std::optional<QString> clientId;
    std::optional<QString> invoiceId;
    std::optional<QString> projectId;
    std::optional<QString> description;
    // The code of the currency charged: an invoice's own; US dollars when none is given.
    std::optional<QString> currency;
};
