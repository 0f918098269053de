#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>

namespace layout {

// What the layout reads of one catalog item (one SKU of a cabinet line).
struct CatalogItem {
    QString id {};
    QString lineId {};
    QString sku {};
    QString kind {};
    std::optional<QString> description {};
    std::optional<double> widthIn {};
    std::optional<double> heightIn {};
    std::optional<double> depthIn {};
    std::optional<double> listPrice {};
    std::optional<nlohmann::ordered_json> options {}; // object of option name to value
};

} // namespace layout
