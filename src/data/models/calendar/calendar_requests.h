#pragma once

#include "core/utils/time/date_time.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

struct ActivityChecklistItem;
struct ActivityPhoto;

// Which activities a list asks for; each value is sent only when given.
struct ActivityListFilter {
    std::optional<QString> type;
    std::optional<QString> assignedTo;
    std::optional<QStringList> salespersonIds;
    std::optional<QString> projectId;
    std::optional<QString> clientId;
    std::optional<QString> accountId;
    std::optional<QString> q;
    std::optional<int> perPage;
    bool paginate = false;
};

// When a crew's step was made on the device (`madeAt`) and the device's clock as it is sent
// (`sentAt`), from which the backend reads how far that clock stands from its own. Sent as
// `occurred_at` and `sent_at` (or the form's own name for the moment made), each when given.
struct StepMoments {
    std::optional<DateTime> madeAt;
    std::optional<DateTime> sentAt;
};

// A file attached to an internal note, held in memory until it is sent.
struct InternalNoteFile {
    QByteArray bytes;
    QString filename;
};

// Groups in the order the backend sent them.
using ActivityPhotoGroups = QList<std::pair<QString, QList<ActivityPhoto>>>;
using ChecklistPhases = QList<std::pair<QString, QList<ActivityChecklistItem>>>;

// Where a cascade reschedule moves the activity, and which confirmed followers go along.
struct CascadeRequest {
    QString newDate; // yyyy-MM-dd
    std::optional<QString> newTime;
    QString mode;
    bool dryRun = true;
    QStringList includeConfirmedIds;
    QString changeReason; // why the activities move; sent only when given
};

// Where a reschedule moves an activity. A time left out keeps the current one; `clearTime`
// makes the activity untimed; `force` books it despite the calendar's warnings.
struct ActivityReschedule {
    QString newDate; // yyyy-MM-dd
    std::optional<QString> newTime;
    bool clearTime = false;
    QString changeReason;
    bool force = false;
};

// A new activity type of the company; the backend makes its key from the name.
struct NewCompanyActivityType {
    QString name;
    QString colorHex;
    QString iconName;
    qint64 defaultDurationMinutes = 60;
    bool tracksTime = true;
    bool requiresTravel = true;
    QStringList countsAs;
    std::optional<qint64> defaultAssigneeId;
};

// What an update of a company activity type changes; what is left out stays as stored. The
// assignee tells "not changed" (none) from "cleared" (a given none).
struct CompanyActivityTypeChanges {
    std::optional<QString> name;
    std::optional<QString> colorHex;
    std::optional<QString> iconName;
    std::optional<qint64> defaultDurationMinutes;
    std::optional<bool> tracksTime;
    std::optional<bool> requiresTravel;
    std::optional<std::optional<qint64>> defaultAssigneeId;
    std::optional<QStringList> countsAs;
    std::optional<bool> isActive;
};
