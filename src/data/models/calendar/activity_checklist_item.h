#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/checklist_phase.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One item of an activity's checklist.
struct ActivityChecklistItem {
    QString id;
    QString activityId;
    std::optional<QString> templateItemId;
    QString title;
    std::optional<QString> description;
    bool isRequired = false;
    bool requiresPhoto = false;
    bool requiresNote = false;
    std::optional<ChecklistPhase> phase;
    bool isCompleted = false;
    std::optional<DateTime> completedAt;
    std::optional<qint64> completedBy;
    std::optional<QString> note;
    qint64 sortOrder = 0;
    /// When the crew added it on the device, for an item added on the job.
    std::optional<DateTime> addedAt;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    // Absent is not the same as an empty list.
    std::optional<QList<ActivityPhoto>> photos;
    OpaqueJson unread;

    static ActivityChecklistItem fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ActivityChecklistItem &) const = default;
};

std::size_t qHash(const ActivityChecklistItem &value, std::size_t seed = 0);
