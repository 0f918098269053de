#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// One changed field of an audit entry.
struct AuditChange {
    QString fieldName;
    nlohmann::ordered_json oldValue;
    nlohmann::ordered_json newValue;
};

// One entry of a record's audit trail.
struct AuditLog {
    QString id;
    std::optional<QString> event;
    std::optional<QString> description;
    QString subjectType;
    std::optional<QString> subjectId;
    std::optional<QString> subjectLabel;
    std::optional<QString> causerName;
    // The user an operator signed in as made the change for, when one did.
    std::optional<QString> onBehalfOfName;
    std::optional<OpaqueJson> properties;
    DateTime createdAt;

    static AuditLog fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] bool isCreated() const;
    // The attributes whose value differs from the old one; none for a creation.
    [[nodiscard]] QList<AuditChange> changes() const;
};
