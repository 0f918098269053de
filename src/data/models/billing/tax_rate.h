#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>

// One of the company's sales-tax rates. The percentage is a percent value: 8.875 is 8.875 %.
struct TaxRate {
    QString id;
    QString companyId;
    QString name;
    qint64 sequence = 0;
    double taxPercentage = 0;
    std::optional<QString> state;
    std::optional<QString> description;
    bool isActive = true;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // A percentage that could not be read, written back as it arrived.
    OpaqueJson unread;

    // A copy with the fields that `edit` sets.
    [[nodiscard]] TaxRate copyWith(const std::function<void(TaxRate &)> &edit) const;
    static TaxRate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const TaxRate &) const = default;

    // "8.875%"
    [[nodiscard]] QString formattedTax() const;
};

std::size_t qHash(const TaxRate &value, std::size_t seed = 0);

// The percentage with at most four decimals and no zeros at the end: 8.875, 10, 6.0001.
QString formatTaxPercent(double value);
