#pragma once

#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

// One file of an internal note.
struct ActivityInternalNoteAttachment {
    QString id;
    QString originalName;
    QString mimeType;
    qint64 size = 0;
    std::optional<qint64> width;
    std::optional<qint64> height;
    bool isImage = false;
    std::optional<QString> url;
    std::optional<QString> thumbnailUrl;

    static ActivityInternalNoteAttachment fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ActivityInternalNoteAttachment &) const = default;
};

std::size_t qHash(const ActivityInternalNoteAttachment &value, std::size_t seed = 0);

// A note of the office team on an activity. Whether the signed-in user may edit or delete it is
// the backend's answer.
struct ActivityInternalNote {
    QString id;
    QString activityId;
    std::optional<QString> body;
    std::optional<qint64> userId;
    std::optional<QString> authorName;
    bool canEdit = false;
    bool canDelete = false;
    QList<ActivityInternalNoteAttachment> attachments;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    /// When it was written on the device, for a note sent later than that.
    std::optional<DateTime> writtenAt;

    static ActivityInternalNote fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ActivityInternalNote &) const = default;
};

std::size_t qHash(const ActivityInternalNote &value, std::size_t seed = 0);
