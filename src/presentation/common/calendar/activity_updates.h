#pragma once

#include "data/datasources/calendar/calendar_datasource.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>

namespace state {
class Container;
}
struct CascadePlan;

// What became of a reschedule or an update: done, refused with the calendar's warnings, or
// failed with the backend's words when it gave any.
struct UpdateActivityResult {
    bool success = false;
    bool calendarWarning = false;
    QStringList warnings;
    std::optional<QString> message;
};

// The outcome of a failed write: a 422 flagged `calendar_warning` gives its warning lines (every
// list of its `errors`, else its `message`); any other failure its message in the words of the
// screen on show, none when no screen is.
[[nodiscard]] UpdateActivityResult updateResultOf(const std::exception_ptr &failure);

// The changed fields as the caller built them (`force_schedule` true to book past warnings).
QCoro::Task<UpdateActivityResult> updateActivity(
    state::Container &scope, QString activityId, nlohmann::ordered_json changes);
// Saved at once, without a request, when neither text is given.
QCoro::Task<UpdateActivityResult> updateActivityNotes(state::Container &scope, QString activityId,
    std::optional<QString> notes, std::optional<QString> internalNotes);
QCoro::Task<UpdateActivityResult> rescheduleActivity(
    state::Container &scope, QString activityId, ActivityReschedule move);

// How a cascade apply ended: the followers moved along, or the failure's message.
struct CascadeApplyResult {
    int appliedFollowers = 0;
    std::optional<QString> errorMessage;
    bool success = false;
};

// The followers a move would take along; none when the preview fails.
QCoro::Task<std::optional<CascadePlan>> rescheduleCascadePreview(
    state::Container &scope, QString activityId, CascadeRequest request);
QCoro::Task<CascadeApplyResult> rescheduleCascadeApply(
    state::Container &scope, QString activityId, CascadeRequest request);
