/*
 * Holds the value types for an activity's photos and for a group of such photos. Both are plain
 * structs that read themselves from JSON through a static fromJson and compare member by member,
 * with a matching qHash for use as hash keys.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One photo taken for an activity, possibly for one of its checklist items.
struct ActivityPhoto {
    QString id;
    QString activityId;
    std::optional<QString> checklistItemId;
    QString type;
    QString path;
    std::optional<QString> thumbnailPath;
    std::optional<QString> caption;
    // Empty when no coordinate was read, which keeps an unknown place apart from the real
    // coordinate 0.
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<DateTime> takenAt;
    // Not optional, so 0 also stands for an uploader that was not given.
    qint64 uploadedBy = 0;
    std::optional<QString> url;
    std::optional<QString> thumbnailUrl;
    std::optional<DateTime> createdAt;
    // Has no entry of its own in the field table, yet takes part in the defaulted operator==.
    OpaqueJson unread;

    static ActivityPhoto fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ActivityPhoto &) const = default;
};

std::size_t qHash(const ActivityPhoto &value, std::size_t seed = 0);

// The photos of one activity of a project.
struct ProjectActivityPhotoGroup {
    QString activityId;
    QString type;
    std::optional<QString> typeLabel;
    std::optional<DateTime> scheduledDate;
    std::optional<QString> status;
    QList<ActivityPhoto> photos;

    static ProjectActivityPhotoGroup fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectActivityPhotoGroup &) const = default;
};

std::size_t qHash(const ProjectActivityPhotoGroup &value, std::size_t seed = 0);
