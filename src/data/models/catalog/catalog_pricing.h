#pragma once

#include "core/utils/json/opaque_json.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The backend's answers when it prices a catalog quote and when it compares lines. Read-only
// snapshots: no writer, and two of them are equal only when they are the same object.

class PricedLine {
public:
    QString type = QStringLiteral("custom");
    QString name;
    std::optional<QString> sku;
    std::optional<QString> catalogItemId;
    QString unit = QStringLiteral("each");
    double total = 0;

    static PricedLine fromJson(const nlohmann::ordered_json &json);
};

// An item the backend has no price for.
struct UnpricedItem {
    QString itemId;
    QString lineId;
    QString sku;

    bool operator==(const UnpricedItem &) const = default;
};

// A modification the backend remembered for the item at `index` of the request.
struct RememberedMod {
    qint64 index = 0;
    double listPrice = 0;
    QString name;

    bool operator==(const RememberedMod &) const = default;
};

class CatalogPricing {
public:
    QList<PricedLine> lineItems;
    double subtotal = 0;
    double discountAmount = 0;
    double tax = 0;
    double total = 0;
    std::optional<double> grossMargin;
    bool hasCostWithoutMultiplier = false;
    std::optional<double> taxPercentage;
    std::optional<QString> taxRateSource;
    QList<UnpricedItem> unpriced;
    QList<RememberedMod> rememberedMods;

    static CatalogPricing fromJson(const nlohmann::ordered_json &json);
};

// A requested item that has no match in a compared line.
struct UnmatchedItem {
    double qty = 0;
    QString sku;
    std::optional<QString> suggestion;

    bool operator==(const UnmatchedItem &) const = default;
};

class LinePriceComparison {
public:
    QString lineId;
    QString lineName;
    std::optional<QString> manufacturer;
    double total = 0;
    QList<UnmatchedItem> unmatched;
    // Sent back unchanged as the items of the pricing saved on a new quote for this line.
    QList<OpaqueJson> itemsMapped;
    std::optional<QString> multiplierSource;

    static LinePriceComparison fromJson(const nlohmann::ordered_json &json);
};
