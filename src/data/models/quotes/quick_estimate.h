#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/catalog/catalog.h"
#include "data/models/text_key_map.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

// One box line of a quick estimate: a catalog item and how many of it.
struct QuickEstimateBox {
    CatalogItem item;
    qint64 qty = 0;

    static QuickEstimateBox fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickEstimateBox &) const = default;
};

std::size_t qHash(const QuickEstimateBox &value, std::size_t seed = 0);

// A rough price of a kitchen from its linear feet: the headline total with its range, the boxes
// it assumed and the custom quote lines it would add. Its amounts never fail to read: what is no
// number is 0.
struct QuickEstimate {
    double total = 0;
    double totalLow = 0;
    double totalHigh = 0;
    QList<OpaqueJson> custom;
    QList<QuickEstimateBox> boxes;
    TextKeyMap<double> openIn;

    static QuickEstimate fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuickEstimate &) const = default;
};

std::size_t qHash(const QuickEstimate &value, std::size_t seed = 0);
