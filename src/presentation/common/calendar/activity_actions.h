#pragma once

#include "core/errors/api_action_result.h"
#include "data/repositories/calendar/calendar_repository.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>
#include <utility>

namespace state {
class Container;
}

// Every change to an activity from its page, the calendar or the field work. Each sends one
// request and answers its outcome instead of raising; the write's change notice then reloads
// what shows the activity, the running-activities poll included. A failure is logged under the
// operation's name.

QCoro::Task<ApiActionResult> startActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> undoActivityStart(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> startTravel(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> checkIn(state::Container &scope, QString activityId,
    std::optional<double> latitude, std::optional<double> longitude);
QCoro::Task<ApiActionResult> pauseActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> resumeActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> checkOut(state::Container &scope, QString activityId,
    std::optional<double> latitude, std::optional<double> longitude, bool skipSignOff);

// What a completion carries besides the skip flag.
struct CompletionExtras {
    std::optional<QString> followUpTaskId;
    std::optional<QString> projectStage;
};
QCoro::Task<ApiActionResult> completeActivity(
    state::Container &scope, QString activityId, bool skipSignOff, CompletionExtras extras = {});
QCoro::Task<ApiActionResult> reopenActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> confirmActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> unconfirmActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> cancelActivity(
    state::Container &scope, QString activityId, std::optional<QString> reason);
QCoro::Task<ApiActionResult> deleteActivity(state::Container &scope, QString activityId);
QCoro::Task<ApiActionResult> deleteActivities(state::Container &scope, QStringList activityIds);

// `signature` is the drawn image as a PNG data URL.
QCoro::Task<ApiActionResult> saveSignature(
    state::Container &scope, QString activityId, QString signerName, QString signature);
// Sends the picked file under its own name; a file that cannot be read fails the upload.
QCoro::Task<ApiActionResult> uploadActivityPhotoX(
    state::Container &scope, QString activityId, QString filePath, QString photoType);
QCoro::Task<ApiActionResult> deleteActivityPhoto(state::Container &scope, QString photoId);
QCoro::Task<ApiActionResult> addChecklistItem(
    state::Container &scope, QString activityId, QString title);
QCoro::Task<ApiActionResult> toggleChecklistItem(
    state::Container &scope, QString itemId, std::optional<QString> note);

QCoro::Task<ApiActionResult> createInternalNote(state::Container &scope, QString activityId,
    std::optional<QString> body, QList<InternalNoteFile> attachments = {});
QCoro::Task<ApiActionResult> updateInternalNote(
    state::Container &scope, QString activityId, QString noteId, std::optional<QString> body);
QCoro::Task<ApiActionResult> deleteInternalNote(
    state::Container &scope, QString activityId, QString noteId);
