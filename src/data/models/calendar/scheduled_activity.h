#pragma once

#include "core/utils/enum_name.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/scheduled_activity_enums.h"
#include "data/models/identity/user.h"
#include "data/models/projects/project.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>

class AppClock;

// The live state of an activity, derived from its booking state, its field times and the clock.
enum class ActivityCurrentState {
    Cancelled,
    Completed,
    Working,
    OnSite,
    InTransit,
    Overdue,
    Confirmed,
    Unconfirmed,
    InProgress,
    Scheduled,
};

inline constexpr std::array<jsonio::EnumName<ActivityCurrentState>, 10> kActivityCurrentStateNames {
    {
        { ActivityCurrentState::Cancelled, "cancelled" },
        { ActivityCurrentState::Completed, "completed" },
        { ActivityCurrentState::Working, "working" },
        { ActivityCurrentState::OnSite, "on_site" },
        { ActivityCurrentState::InTransit, "in_transit" },
        { ActivityCurrentState::Overdue, "overdue" },
        { ActivityCurrentState::Confirmed, "confirmed" },
        { ActivityCurrentState::Unconfirmed, "unconfirmed" },
        { ActivityCurrentState::InProgress, "in_progress" },
        { ActivityCurrentState::Scheduled, "scheduled" },
    }
};

// Every built-in type, that is every type but `Custom`, in declaration order.
QList<ScheduledActivityType> scheduledActivityTypeSystemValues();

// The fixed English names of the types and booking states, for the places that name them in
// English whatever the language (route stops, the day's agenda, the same-day list).
[[nodiscard]] QString activityTypeEnglishName(ScheduledActivityType type);
[[nodiscard]] QString activityStatusEnglishName(ScheduledActivityStatus status);

// One entry of the company calendar.
struct ScheduledActivity {
    QString id;
    QString companyId;
    std::optional<QString> projectId;
    QStringList areaIds;
    std::optional<qint64> assignedTo;
    std::optional<qint64> createdBy;
    ScheduledActivityType type = ScheduledActivityType::Template;
    // The type's text as sent, or the first type's key when none was; for a company's own type,
    // its key.
    std::optional<QString> typeKey;
    bool typeTracksTime = true;
    bool typeRequiresTravel = true;
    ScheduledActivityStatus status = ScheduledActivityStatus::NotStarted;
    std::optional<DateTime> scheduledDate;
    std::optional<QString> scheduledTime;
    std::optional<qint64> durationMinutes;
    std::optional<QString> endTime;
    std::optional<QString> address;
    std::optional<QString> addressLine2;
    std::optional<QString> city;
    std::optional<QString> state;
    std::optional<QString> zipCode;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::optional<QString> notes;
    std::optional<QString> internalNotes;
    std::optional<DateTime> startedAt;
    std::optional<DateTime> completedAt;
    std::optional<QString> startedByName;
    std::optional<QString> completedByName;
    qint64 sortOrder = 0;
    std::optional<DateTime> rolledFromDate;
    // True only on the copies the calendar paints on the days an activity was carried over.
    bool isCarriedOverDay = false;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;
    std::optional<DateTime> checkedInAt;
    std::optional<DateTime> checkedOutAt;
    std::optional<qint64> actualDurationMinutes;
    std::optional<double> checkInLatitude;
    std::optional<double> checkInLongitude;
    std::optional<double> checkOutLatitude;
    std::optional<double> checkOutLongitude;
    std::optional<DateTime> travelStartedAt;
    std::optional<DateTime> arrivedAt;
    std::optional<qint64> travelDurationMinutes;
    std::optional<DateTime> pausedAt;
    qint64 totalPausedSeconds = 0;
    qint64 checklistTotalItems = 0;
    qint64 checklistCompletedItems = 0;
    // A PNG data URL; the text form shows only its length.
    std::optional<QString> customerSignature;
    std::optional<QString> customerSignatureName;
    std::optional<DateTime> signedAt;
    std::optional<QString> changeReason;
    std::optional<QString> cancellationReason;
    std::optional<DateTime> cancelledAt;
    std::optional<qint64> cancelledBy;
    std::optional<DateTime> lastChangedAt;
    std::optional<qint64> lastChangedBy;
    std::optional<OpaqueJson> autoActionConfig;
    std::optional<DateTime> confirmedAt;
    qint64 bumpCount = 0;
    std::optional<DateTime> lastBumpAt;
    std::optional<Project> project;
    std::optional<User> assignedUser;
    std::optional<User> creator;
    // Absent is not the same as an empty list.
    std::optional<QList<ActivityChecklistItem>> checklistItems;
    QList<User> participants;
    bool hasPendingFollowup = false;
    bool hasOverdueFollowup = false;
    bool excludedFromAutoRoute = false;
    std::optional<QString> phaseId;
    std::optional<QString> phaseName;
    std::optional<double> phaseSqft;
    std::optional<double> projectSqft;
    std::optional<OpaqueJson> googleEventMap;
    // Set by the calendar on a copy whose event matched a fetched Google event.
    std::optional<QString> googleHtmlLink;
    OpaqueJson unread;

    // Derived views.
    [[nodiscard]] ActivityCurrentState currentState(const AppClock &clock) const;
    [[nodiscard]] bool isOverdue(const AppClock &clock) const;
    [[nodiscard]] bool awaitsConfirmation() const;
    [[nodiscard]] bool canToggleConfirmation() const;
    [[nodiscard]] bool isToday(const AppClock &clock) const;
    [[nodiscard]] bool isUnassigned() const;
    [[nodiscard]] QList<User> assignees() const;
    [[nodiscard]] bool crewTravels() const;
    [[nodiscard]] QString typeKeyOrName() const;
    [[nodiscard]] std::chrono::seconds workedDuration(const AppClock &clock) const;
    [[nodiscard]] std::chrono::seconds totalPausedDuration(const AppClock &clock) const;
    [[nodiscard]] QString fullAddress() const;
    [[nodiscard]] QStringList googleEventIds() const;

    // A copy changed by `change`; a field given a new value no longer writes back the value
    // that could not be read.
    [[nodiscard]] ScheduledActivity copyWith(
        const std::function<void(ScheduledActivity &)> &change) const;

    // Numeric keys sent as texts are read as the numbers they spell.
    static ScheduledActivity fromJson(const nlohmann::ordered_json &json);
    // A company's own type is written as its key.
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    // Defined once in the .cpp rather than in every unit that copies or compares one.
    ScheduledActivity();
    ScheduledActivity(const ScheduledActivity &);
    ScheduledActivity(ScheduledActivity &&) noexcept;
    ScheduledActivity &operator=(const ScheduledActivity &);
    ScheduledActivity &operator=(ScheduledActivity &&) noexcept;
    ~ScheduledActivity();
    bool operator==(const ScheduledActivity &) const;
};

std::size_t qHash(const ScheduledActivity &value, std::size_t seed = 0);
