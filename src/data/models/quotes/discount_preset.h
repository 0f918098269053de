#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A named discount prepared once for quotes: an amount of money or a percentage.
struct DiscountPreset {
    // The text "null" when the backend sent none; such an id never names the preset in a path.
    QString id;
    QString companyId;
    QString name;
    QString type = QStringLiteral("fixed");
    double value = 0;
    std::optional<QString> color;
    bool isActive = true;
    qint64 sortOrder = 0;
    // Values that arrived in a form the lenient fields could not read, written back as they came.
    OpaqueJson unread;

    // Every type other than "fixed" counts as a percentage.
    [[nodiscard]] bool isFixed() const;

    static DiscountPreset fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DiscountPreset &) const = default;
};

std::size_t qHash(const DiscountPreset &value, std::size_t seed = 0);
