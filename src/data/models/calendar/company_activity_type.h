#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/text_key_map.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// A kind of calendar activity that the company defined itself.
struct CompanyActivityType {
    QString id;
    QString key;
    QString name;
    QString colorHex = QStringLiteral("#607D8B");
    QString iconName = QStringLiteral("event");
    qint64 defaultDurationMinutes = 60;
    bool tracksTime = true;
    bool requiresTravel = true;
    std::optional<qint64> defaultAssigneeId;
    std::optional<QString> defaultAssigneeName;
    // The built-in kinds this one counts as.
    QStringList countsAs;
    qint64 sortOrder = 0;
    bool isActive = true;
    OpaqueJson unread;

    // The icon to draw: `iconName` when the icon table knows it, else "event".
    [[nodiscard]] QString icon() const;
    // 0xAARRGGBB: six hexadecimal digits are opaque, other lengths carry their own alpha; a text
    // that is no hexadecimal number gives the default blue grey.
    [[nodiscard]] quint32 color() const;

    static CompanyActivityType fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CompanyActivityType &) const = default;
};

std::size_t qHash(const CompanyActivityType &value, std::size_t seed = 0);

// The company's colour for each activity type key.
struct ActivityColorSettings {
    TextKeyMap<QString> colors;

    static ActivityColorSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ActivityColorSettings &) const = default;
};

std::size_t qHash(const ActivityColorSettings &value, std::size_t seed = 0);

// The icon names that activity types and kanban stages choose from, in the editors' order.
const QStringList &activityIconNames();
