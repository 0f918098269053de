#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/text_key_map.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <functional>
#include <optional>

// Business hours of one weekday.
struct WorkHours {
    QString start;
    QString end;
    bool enabled = false;
    std::optional<QString> breakStart;
    std::optional<QString> breakEnd;

    static WorkHours fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const WorkHours &) const = default;
};

std::size_t qHash(const WorkHours &value, std::size_t seed = 0);

struct Holiday {
    QString date;
    QString name;
    // A message about the holiday shown to clients, with its colours.
    std::optional<QString> customMessage;
    std::optional<QString> messageColor;
    std::optional<QString> messageTextColor;
    std::optional<QString> activeUntil;

    static Holiday fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Holiday &) const = default;
};

std::size_t qHash(const Holiday &value, std::size_t seed = 0);

// The company's configuration of its calendar and field work.
struct CalendarSettings {
    TextKeyMap<WorkHours> workHours;
    qint64 timeSlotDuration = 30;
    TextKeyMap<qint64> defaultDurations;
    QStringList blockedDays;
    QList<Holiday> holidays;
    bool autoScheduleEnabled = true;
    qint64 bufferTimeMinutes = 15;
    qint64 clockToleranceMinutes = 10;
    bool requireClockPhoto = true;
    bool requireClockJustification = true;
    bool requireInstallSignOff = true;
    bool requireRescheduleReason = false;
    // Boxes installed per day, at least 1; a value the backend sent that is no usable capacity
    // reads as none and is written back as it came.
    std::optional<qint64> dailyInstallCapacity;
    std::optional<qint64> maxOverlapColumns;
    std::optional<QString> activityDetailLayout;
    QStringList stagePromptSkippedTypes;
    QStringList signaturePromptTypes;
    bool hideCancelledActivities = false;
    bool requireTimeEditReason = true;
    QString defaultView = QStringLiteral("week");
    QStringList stackedDetailScreens;
    QStringList scheduleStepOrder;
    QStringList scheduleFinalSteps;
    QStringList rollOverdueTypes;
    bool hideTimeGrid = false;
    OpaqueJson unread;

    // The settings used while the signed-in user has no company.
    static CalendarSettings defaults();

    // A copy with the fields that `edit` sets.
    [[nodiscard]] CalendarSettings copyWith(
        const std::function<void(CalendarSettings &)> &edit) const;

    static CalendarSettings fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const CalendarSettings &) const = default;
};

std::size_t qHash(const CalendarSettings &value, std::size_t seed = 0);

// Whether completing an activity of the type asks to move the project on: the listed types are
// the exceptions.
[[nodiscard]] bool stagePromptAppliesTo(const QStringList &skippedTypes, const QString &typeKey);
// Whether completing an activity of the type asks for the customer's signature: only the listed
// types do, and every type while the list is empty.
[[nodiscard]] bool signaturePromptAppliesTo(const QStringList &promptTypes, const QString &typeKey);
