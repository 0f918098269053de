#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

struct SmsTemplate {
    QString id;
    std::optional<QString> companyId;
    QString name;
    QString slug;
    QString body;
    QString triggerEvent;
    // Variable name to its text, in the reply's order.
    std::optional<QList<std::pair<QString, QString>>> availableVariables;
    bool isActive = true;
    bool isSystem = false;
    qint64 sortOrder = 0;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static SmsTemplate fromJson(const nlohmann::ordered_json &json);
    // Only the fields a user edits.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
};
