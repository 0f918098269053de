#pragma once

#include <nlohmann/json_fwd.hpp>

#include <QString>

#include <optional>

/// The backend's refusals of money (a payment or a deposit above what is due, an order or an
/// invoice that holds money and so is not cancelled or deleted, a document that takes no
/// payments, a quote that already has its order, a refund above what is left, a total below
/// what was paid), told by
/// the reply's `error_code` and worded from the catalogue in the current language, with the
/// document's number and its money in the document's own currency (`number`, `balance_due`,
/// `amount_paid`, `currency` of the reply). None for any other reply, or without a catalogue.
[[nodiscard]] std::optional<QString> moneyRefusalText(const nlohmann::ordered_json &body);
