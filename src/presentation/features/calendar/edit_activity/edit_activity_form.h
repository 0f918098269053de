#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <nlohmann/json_fwd.hpp>

#include <optional>

struct ScheduledActivity;

// What the edit screen holds of the activity it changes, and what it loaded.
struct EditActivityForm {
    QString typeKey = QStringLiteral("template");
    std::optional<QDate> date;
    std::optional<QTime> startTime;
    std::optional<QTime> endTime;
    std::optional<int> durationMinutes;
    bool durationInHours = false;
    QString durationText;
    std::optional<QString> projectId;
    QString notes;
    QString address;
    QString addressLine2;
    QString city;
    QString state;
    QString zipCode;
    QList<int> participantIds;
    QStringList areaIds;
    std::optional<QString> phaseId;

    std::optional<QDate> loadedDate;
    std::optional<QString> loadedTime;
    std::optional<QString> loadedProjectId;
    QStringList loadedAreaIds;
    std::optional<QString> loadedPhaseId;
};

[[nodiscard]] EditActivityForm editFormFrom(const ScheduledActivity &activity);

// "HH:mm[:ss]" as a time of day; none when the first two parts are not whole numbers.
[[nodiscard]] std::optional<QTime> parseActivityTime(const std::optional<QString> &text);
// The end `minutes` after `start`, wrapping past midnight.
[[nodiscard]] QTime endFromStartAndDuration(QTime start, int minutes);
// Minutes from `start` to `end`, the end on the next day when not later; at least 15.
[[nodiscard]] int minutesBetween(QTime start, QTime end);

// Changes of the form, each keeping the end, the duration and the field's text in step.
void setStartTime(EditActivityForm &form, std::optional<QTime> start);
void setEndTime(EditActivityForm &form, std::optional<QTime> end);
void setDuration(
    EditActivityForm &form, const QString &text, bool inHours, std::optional<int> minutes);

// True when the day or the start time differ from what was loaded.
[[nodiscard]] bool rescheduledBy(const EditActivityForm &form);

// The body of PUT /activities/{id}.
[[nodiscard]] nlohmann::ordered_json editActivityPayload(
    const EditActivityForm &form, const QString &reason, bool force);

// The other open activities of the project that had exactly these areas and this phase.
[[nodiscard]] QList<ScheduledActivity> roundSiblings(const QList<ScheduledActivity> &activities,
    const QString &activityId, const QStringList &areaIds, const std::optional<QString> &phaseId);
// The same ids, whatever their order or repetitions.
[[nodiscard]] bool sameAreaSet(const QStringList &a, const QStringList &b);
