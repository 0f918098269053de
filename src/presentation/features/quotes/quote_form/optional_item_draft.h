#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// An optional add-on as the quote editor holds it: priced, outside the quote's total, chosen or
/// not by the customer when accepting.
struct OptionalItemDraft {
    QString nameText;
    QString qtyText = QStringLiteral("1");
    QString unitPriceText;
    std::optional<QString> description;
    bool selected = false;

    /// A new add-on's texts: the quantity without decimals when whole, the price with two
    /// decimals or empty when 0.
    static OptionalItemDraft make(const QString &name = {}, double qty = 1, double unitPrice = 0);
    /// A stored add-on; numbers may come as texts.
    static OptionalItemDraft fromJson(const nlohmann::ordered_json &json);

    /// The quantity, 1 when unreadable.
    [[nodiscard]] double qty() const;
    [[nodiscard]] double unitPrice() const;
    [[nodiscard]] double total() const;
    /// The stored add-on with its tax at the quote's effective rate (a fraction); nothing when
    /// the name is blank.
    [[nodiscard]] std::optional<nlohmann::ordered_json> toJson(double taxRate) const;

    bool operator==(const OptionalItemDraft &) const = default;
};
