#include "presentation/common/calendar/activity_actions.h"

#include "core/errors/error_messages.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/scheduled_activity.h"
#include "data/repositories/calendar/calendar_repository.h"
#include "data/repositories/calendar/calendar_repository_provider.h"

#include "state/container.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

using RepositoryWork = std::function<QCoro::Task<>(CalendarRepository &)>;

// Runs one request; its change notice refreshes the views, so only the request can fail here.
QCoro::Task<ApiActionResult> runApiAction(
    state::Container &scope, QString logName, RepositoryWork work)
{
    try {
        const auto repository = scope.read(calendarRepositoryProvider);
        co_await work(*repository);
        co_return ApiActionResult::ok();
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        qDebug().noquote() << logName + u" error: "_s + friendlyErrorMessage(failure);
        co_return ApiActionResult::failed(failure);
    }
}

QCoro::Task<ApiActionResult> postAction(
    state::Container &scope, QString logName, QString activityId, QString action, Json body)
{
    const RepositoryWork work
        = [activityId, action, body](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.postActivityAction(activityId, action, body);
    };
    co_return co_await runApiAction(scope, logName, work);
}

// A step sent without a body.
QCoro::Task<ApiActionResult> postBare(
    state::Container &scope, const char *logName, QString activityId, const char *action)
{
    const QString name = QString::fromLatin1(logName);
    const QString word = QString::fromLatin1(action);
    const Json none;
    co_return co_await postAction(scope, name, activityId, word, none);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

QCoro::Task<ApiActionResult> startActivity(state::Container &scope, QString activityId)
{
    co_return co_await postBare(scope, "startActivity", activityId, "start");
}

QCoro::Task<ApiActionResult> undoActivityStart(state::Container &scope, QString activityId)
{
    co_return co_await postBare(scope, "undoActivityStart", activityId, "undo-start");
}

QCoro::Task<ApiActionResult> startTravel(state::Container &scope, QString activityId)
{
    const RepositoryWork work = [activityId](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.startTravel(activityId);
    };
    const QString name = u"startTravel"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> checkIn(state::Container &scope, QString activityId,
    std::optional<double> latitude, std::optional<double> longitude)
{
    const RepositoryWork work
        = [activityId, latitude, longitude](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.checkIn(activityId, latitude, longitude);
    };
    const QString name = u"checkIn"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> pauseActivity(state::Container &scope, QString activityId)
{
    const RepositoryWork work = [activityId](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.pauseActivity(activityId);
    };
    const QString name = u"pauseActivity"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> resumeActivity(state::Container &scope, QString activityId)
{
    const RepositoryWork work = [activityId](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.resumeActivity(activityId);
    };
    const QString name = u"resumeActivity"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> checkOut(state::Container &scope, QString activityId,
    std::optional<double> latitude, std::optional<double> longitude, bool skipSignOff)
{
    const RepositoryWork work = [activityId, latitude, longitude, skipSignOff](
                                    CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.checkOut(activityId, latitude, longitude, skipSignOff);
    };
    const QString name = u"checkOut"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> completeActivity(
    state::Container &scope, QString activityId, bool skipSignOff, CompletionExtras extras)
{
    Json body { { "force", true } };
    if (skipSignOff)
        body["skip_sign_off"] = true;
    if (extras.followUpTaskId)
        body["follow_up_task_id"] = extras.followUpTaskId->toStdString();
    if (extras.projectStage)
        body["project_stage"] = extras.projectStage->toStdString();
    const QString name = u"completeActivity"_s;
    const QString word = u"complete"_s;
    co_return co_await postAction(scope, name, activityId, word, body);
}

QCoro::Task<ApiActionResult> reopenActivity(state::Container &scope, QString activityId)
{
    co_return co_await postBare(scope, "reopenActivity", activityId, "reopen");
}

QCoro::Task<ApiActionResult> confirmActivity(state::Container &scope, QString activityId)
{
    co_return co_await postBare(scope, "confirmActivity", activityId, "confirm");
}

QCoro::Task<ApiActionResult> unconfirmActivity(state::Container &scope, QString activityId)
{
    co_return co_await postBare(scope, "unconfirmActivity", activityId, "unconfirm");
}

QCoro::Task<ApiActionResult> cancelActivity(
    state::Container &scope, QString activityId, std::optional<QString> reason)
{
    Json body = Json::object();
    if (reason)
        body["reason"] = reason->toStdString();
    const QString name = u"cancelActivity"_s;
    const QString word = u"cancel"_s;
    co_return co_await postAction(scope, name, activityId, word, body);
}

QCoro::Task<ApiActionResult> deleteActivity(state::Container &scope, QString activityId)
{
    const RepositoryWork work = [activityId](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.deleteActivity(activityId);
    };
    const QString name = u"deleteActivity"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> deleteActivities(state::Container &scope, QStringList activityIds)
{
    const RepositoryWork work = [activityIds](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.deleteActivities(activityIds);
    };
    const QString name = u"deleteActivities"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> saveSignature(
    state::Container &scope, QString activityId, QString signerName, QString signature)
{
    const RepositoryWork work
        = [activityId, signerName, signature](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.saveSignature(activityId, signerName, signature);
    };
    const QString name = u"saveSignature"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> uploadActivityPhotoX(
    state::Container &scope, QString activityId, QString filePath, QString photoType)
{
    const RepositoryWork work
        = [activityId, filePath, photoType](CalendarRepository &repository) -> QCoro::Task<> {
        const QByteArray bytes = fileBytes(filePath);
        const QString fileName = QFileInfo(filePath).fileName();
        co_await repository.uploadActivityPhotoBytes(activityId, bytes, fileName, photoType);
    };
    const QString name = u"uploadActivityPhotoX"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> deleteActivityPhoto(state::Container &scope, QString photoId)
{
    const RepositoryWork work = [photoId](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.deleteActivityPhoto(photoId);
    };
    const QString name = u"deleteActivityPhoto"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> addChecklistItem(
    state::Container &scope, QString activityId, QString title)
{
    const RepositoryWork work
        = [activityId, title](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.addChecklistItem(activityId, title);
    };
    const QString name = u"addChecklistItem"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> toggleChecklistItem(
    state::Container &scope, QString itemId, std::optional<QString> note)
{
    const RepositoryWork work = [itemId, note](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.toggleChecklistItemCompletion(itemId, note);
    };
    const QString name = u"toggleChecklistItem"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> createInternalNote(state::Container &scope, QString activityId,
    std::optional<QString> body, QList<InternalNoteFile> attachments)
{
    const RepositoryWork work
        = [activityId, body, attachments](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.createInternalNote(activityId, attachments, body);
    };
    const QString name = u"createInternalNote"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> updateInternalNote(
    state::Container &scope, QString activityId, QString noteId, std::optional<QString> body)
{
    const RepositoryWork work
        = [activityId, noteId, body](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.updateInternalNote(activityId, noteId, body);
    };
    const QString name = u"updateInternalNote"_s;
    co_return co_await runApiAction(scope, name, work);
}

QCoro::Task<ApiActionResult> deleteInternalNote(
    state::Container &scope, QString activityId, QString noteId)
{
    const RepositoryWork work
        = [activityId, noteId](CalendarRepository &repository) -> QCoro::Task<> {
        co_await repository.deleteInternalNote(activityId, noteId);
    };
    const QString name = u"deleteInternalNote"_s;
    co_return co_await runApiAction(scope, name, work);
}
