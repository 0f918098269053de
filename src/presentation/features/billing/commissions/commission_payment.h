#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// The body of a commission's payment: the amount typed (the whole balance when the field is
/// left empty), the method when one was chosen, the reference when it is not blank.
nlohmann::ordered_json commissionPaymentBody(const QString &amountText, double balanceDue,
    const std::optional<QString> &method, const QString &reference);
