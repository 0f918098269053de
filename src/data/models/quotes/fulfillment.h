#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// The manufacturer side of an order: the purchase order placed with the manufacturer, the boxes
// ordered, the deliveries inspected on arrival and the claims raised on them.

struct FulfillmentOrder {
    QString id;
    std::optional<QString> number;
    std::optional<QString> name;
    std::optional<QString> projectId;
    std::optional<QString> projectTitle;
    std::optional<QString> manufacturerId;
    std::optional<QString> manufacturerName;
    std::optional<QString> dealerPo;
    QString orderStatus = QStringLiteral("ordered");
    std::optional<QString> eta;
    std::optional<DateTime> sentAt;
    std::optional<QString> supplierEmail;
    std::optional<QString> designResponse;
    std::optional<QString> designClientName;
    std::optional<QString> designNote;
    std::optional<DateTime> designRespondedAt;

    static FulfillmentOrder fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const FulfillmentOrder &) const = default;
};

std::size_t qHash(const FulfillmentOrder &value, std::size_t seed = 0);

struct OrderBox {
    qint64 box = 0;
    std::optional<QString> catalogItemId;
    std::optional<QString> sku;
    std::optional<QString> description;
    qint64 qty = 1;
    std::optional<QString> hinge;
    QStringList mods;

    static OrderBox fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OrderBox &) const = default;
};

std::size_t qHash(const OrderBox &value, std::size_t seed = 0);

// A line of a quote typed by hand that the order takes by its unit, not as a box: feet, square
// feet, pieces, or a fractional quantity, at the quantity typed.
struct OrderedByUnit {
    qint64 line = 0;
    std::optional<QString> description;
    std::optional<QString> sku;
    double qty = 0;
    // "each", "lf", "sq_ft", "m", "sq_m" or "pieces".
    QString unit = QStringLiteral("each");

    static OrderedByUnit fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OrderedByUnit &) const = default;
};

std::size_t qHash(const OrderedByUnit &value, std::size_t seed = 0);

// A line of a quote typed by hand that the order leaves out, and why: "work" (nothing a
// manufacturer makes) or "no_quantity".
struct LeftOutLine {
    qint64 line = 0;
    std::optional<QString> description;
    QString reason;

    static LeftOutLine fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const LeftOutLine &) const = default;
};

std::size_t qHash(const LeftOutLine &value, std::size_t seed = 0);

struct DeliveryItem {
    qint64 box = 0;
    std::optional<QString> catalogItemId;
    std::optional<QString> sku;
    std::optional<QString> description;
    qint64 orderedQty = 1;
    QString status = QStringLiteral("ok");
    std::optional<qint64> qty;
    std::optional<QString> photoUrl;
    std::optional<QString> note;
    /// The boxes of the line the truck took off what was due; none on a delivery recorded before
    /// the stand-in kept it (the whole line, or nothing when it was left for later).
    std::optional<qint64> deliveredQty;

    static DeliveryItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DeliveryItem &) const = default;
};

std::size_t qHash(const DeliveryItem &value, std::size_t seed = 0);

struct DeliveryRecord {
    QString id;
    std::optional<DateTime> receivedAt;
    std::optional<QString> checkedByName;
    std::optional<QString> signedByName;
    std::optional<QString> signatureUrl;
    QStringList photos;
    std::optional<QString> notes;
    QList<DeliveryItem> items;

    // The items that came otherwise than ordered (neither "ok" nor left for a later truck), in
    // their order: what claims are made on.
    [[nodiscard]] QList<DeliveryItem> problems() const;

    static DeliveryRecord fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DeliveryRecord &) const = default;
};

std::size_t qHash(const DeliveryRecord &value, std::size_t seed = 0);

struct ClaimRecord {
    QString id;
    QString deliveryId;
    // The box of the delivery line claimed; none on claims stored before claims named it.
    std::optional<qint64> box;
    std::optional<QString> catalogItemId;
    std::optional<QString> sku;
    std::optional<QString> description;
    QString kind;
    qint64 qty = 1;
    QStringList photos;
    std::optional<QString> notes;
    QString status = QStringLiteral("open");
    std::optional<DateTime> sentAt;
    std::optional<QString> sentTo;

    static ClaimRecord fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClaimRecord &) const = default;
};

std::size_t qHash(const ClaimRecord &value, std::size_t seed = 0);

struct OrderFulfillment {
    FulfillmentOrder order;
    QList<OrderBox> boxes;
    // Beside the boxes, from a quote typed by hand; none from a stand-in that sends neither.
    QList<OrderedByUnit> orderedByUnit;
    QList<LeftOutLine> leftOut;
    QList<DeliveryRecord> deliveries;
    QList<ClaimRecord> claims;

    static OrderFulfillment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const OrderFulfillment &) const = default;
};

std::size_t qHash(const OrderFulfillment &value, std::size_t seed = 0);

// The e-mail the backend prepares for chosen claims of one delivery.
struct ClaimEmail {
    std::optional<QString> to;
    QString subject;
    QString body;

    static ClaimEmail fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ClaimEmail &) const = default;
};

std::size_t qHash(const ClaimEmail &value, std::size_t seed = 0);

// A project's manufacturer order at a glance.
struct ProjectFulfillment {
    QString orderId;
    QString orderStatus;
    std::optional<QString> eta;
    qint64 openClaims = 0;

    static ProjectFulfillment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectFulfillment &) const = default;
};

std::size_t qHash(const ProjectFulfillment &value, std::size_t seed = 0);
