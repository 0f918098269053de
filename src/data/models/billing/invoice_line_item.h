#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>

// One line of an invoice.
struct InvoiceLineItem {
    QString description;
    double quantity = 0;
    double price = 0;
    double total = 0;
    // "sqft", "linearFt", "each", "flat" or any other unit text.
    std::optional<QString> unit;
    std::optional<QString> areaName;
    bool hiddenOnQuote = false;
    QString taxCategory = QStringLiteral("other");
    bool isTaxable = false;
    // Percent: the rate of its order's line, when the invoice was made from one.
    std::optional<double> taxRate;
    // Numbers that could not be read, written back as they arrived.
    OpaqueJson unread;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] InvoiceLineItem copyWith(
        const std::function<void(InvoiceLineItem &)> &edit) const;
    static InvoiceLineItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const InvoiceLineItem &) const = default;

    // "2 sq ft", "1.50 ea", "Flat rate": English in every language.
    [[nodiscard]] QString formattedQuantity() const;
};

std::size_t qHash(const InvoiceLineItem &value, std::size_t seed = 0);
