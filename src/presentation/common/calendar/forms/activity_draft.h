#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTime>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One activity booked together with the main one of the create dialog.
struct LinkedActivityDraft {
    QString type;
    QDate date;
    std::optional<QTime> time;
    std::optional<int> durationMinutes;
    bool durationInHours = false;
    bool syncToGoogle = true;
    QString durationText;
    QString offsetDaysText;
    QString notes;
    QList<int> participantIds;

    bool operator==(const LinkedActivityDraft &) const = default;
};

// Everything the create dialog holds before it sends the activity.
struct ActivityDraft {
    QString typeKey = QStringLiteral("template");
    QDate date;
    std::optional<QTime> time;
    bool scheduleLater = false;
    std::optional<int> durationMinutes;
    bool durationInHours = false;
    QString durationText;
    std::optional<QString> projectId;
    std::optional<QString> projectLabel;
    std::optional<int> assignedTo;
    std::optional<QString> clientId;
    QString address;
    QString notes;
    QList<int> participantIds;
    QStringList areaIds;
    std::optional<QString> phaseId;
    bool syncToGoogle = true;
    QList<LinkedActivityDraft> linked;

    bool operator==(const ActivityDraft &) const = default;
};

inline constexpr int kMaxLinkedActivities = 10;

// "HH:mm" of a time of day.
[[nodiscard]] QString hhmm(QTime time);

// The body of the create request; `force` books past the backend's calendar warnings.
[[nodiscard]] nlohmann::ordered_json activityDraftPayload(const ActivityDraft &draft, bool force);
[[nodiscard]] nlohmann::ordered_json linkedActivityPayload(const LinkedActivityDraft &linked);

// The tab field errors belong to: the first linked activity a key names that still exists,
// else the main tab (0).
[[nodiscard]] int fieldErrorsTab(const QStringList &errorKeys, int linkedCount);

// The type of a new linked activity: the first of the company's types, then a few built-in
// ones, that no activity of the draft uses yet; "install" when all are taken.
[[nodiscard]] QString nextActivityTypeKey(
    const ActivityDraft &draft, const QStringList &companyTypeKeys);

// Adds a linked activity a week after the latest day of the draft; returns its tab.
int addLinkedActivity(ActivityDraft &draft, const QStringList &companyTypeKeys);
// Removes the linked activity at `index`; returns the tab to show.
int removeLinkedActivity(ActivityDraft &draft, int index);
// A new main day moves every linked activity by as many calendar days.
void moveMainDay(ActivityDraft &draft, QDate day);
// Calendar days from the main day to `day`; negative when it comes first.
[[nodiscard]] int offsetDaysFrom(QDate mainDay, QDate day);
