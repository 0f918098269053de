#pragma once

#include "core/utils/time/date_time.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// The user who moved a record to the trash.
struct TrashDeletedBy {
    QString id;
    QString name;

    static TrashDeletedBy fromJson(const nlohmann::ordered_json &json);
};

// One soft-deleted record as the trash lists it.
struct TrashItem {
    QString id;
    QString type;
    // An em dash when the backend sent nothing but blanks.
    QString title;
    std::optional<QString> subtitle;
    std::optional<QString> thumbnailUrl;
    std::optional<DateTime> deletedAt;
    std::optional<TrashDeletedBy> deletedBy;

    static TrashItem fromJson(const nlohmann::ordered_json &json);
};
