#pragma once

#include "core/utils/time/date_time.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

// One calendar activity that a stage move would schedule; the move dialog edits copies of it.
struct ActivityPreviewItem {
    QString source = QStringLiteral("legacy");
    QString title;
    QString activityType = QStringLiteral("appointment");
    qint64 daysFromNow = 1;
    // Local time when the preview gave a time of day.
    DateTime scheduledDate;
    std::optional<QString> time;
    std::optional<QString> assignedTo;
    QStringList participantIds;
    std::optional<QString> assignTo;
    QString initialStatus = QStringLiteral("unconfirmed");
    bool bumpEnabled = false;
    QString bumpCheckTime = QStringLiteral("03:00");
    qint64 bumpDays = 1;

    static ActivityPreviewItem fromJson(const nlohmann::ordered_json &json);
    // A new, empty appointment at that moment, added by the user.
    static ActivityPreviewItem blank(const DateTime &at, const DateTime &now);
    // A copy with the fields that `edit` sets.
    [[nodiscard]] ActivityPreviewItem copyWith(
        const std::function<void(ActivityPreviewItem &)> &edit) const;
    bool operator==(const ActivityPreviewItem &) const = default;

    // Whether the activity is at a chosen time of day rather than on a whole day.
    [[nodiscard]] bool hasTimeOfDay() const;
    [[nodiscard]] QDateTime localScheduledDate() const;
    // The form a stage keeps as its default, relative to the day of `now`.
    [[nodiscard]] nlohmann::ordered_json toConfigJson(const DateTime &now) const;
    // The form sent with one move.
    [[nodiscard]] nlohmann::ordered_json toOverrideJson() const;
};

// Whole calendar days from the local day of `from` to the local day of `to`, never below 0.
qint64 calendarDaysBetween(const DateTime &from, const DateTime &to);
