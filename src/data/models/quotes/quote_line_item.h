#pragma once

#include "core/utils/json/opaque_json.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One priced line of a quote. Its place on a wall of the drawing is written only when it has one.
struct QuoteLineItem {
    std::optional<QString> type;
    QString name;
    // For all units of the line's area together.
    double qty = 1;
    double unitPrice = 0;
    double total = 0;
    bool hiddenOnQuote = false;
    std::optional<QString> unit;
    QString discountType = QStringLiteral("none");
    double discountValue = 0;
    bool allowDiscount = true;
    bool editablePriceOnQuote = true;
    std::optional<QString> taxCategory;
    double taxRate = 0;
    double taxAmount = 0;
    bool isTaxable = true;
    std::optional<QString> areaName;
    std::optional<QString> areaId;
    qint64 areaUnits = 1;
    std::optional<QString> sku;
    std::optional<QString> catalogItemId;
    std::optional<QString> hinge;
    QStringList mods;
    std::optional<QString> wallRef;
    std::optional<qint64> position;
    OpaqueJson unread;

    static QuoteLineItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteLineItem &) const = default;
};

std::size_t qHash(const QuoteLineItem &value, std::size_t seed = 0);

// A charge that the user added to a quote by hand.
struct QuoteCustomItem {
    QString id;
    QString name;
    QString description;
    qint64 quantity = 1;
    double unitPrice = 0;
    QString type = QStringLiteral("charge");
    std::optional<QString> areaId;
    OpaqueJson unread;

    static QuoteCustomItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const QuoteCustomItem &) const = default;
};

std::size_t qHash(const QuoteCustomItem &value, std::size_t seed = 0);
