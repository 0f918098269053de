#include "presentation/common/calendar/activity_actions_notifier.h"

#include "core/errors/error_messages.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/models/calendar/activity_checklist_item.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/activity_photo.h"
#include "data/models/calendar/scheduled_activity.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

// Kept: the holder only writes; it keeps nothing the backend sends, so its build reads nothing.
QCoro::Task<> ActivityActionsNotifier::run(QString logName, RepositoryWork work)
{
    try {
        const auto repository = read(calendarDatasourceProvider);
        co_await work(*repository);
    } catch (...) {
        qDebug().noquote() << logName + u" error: "_s
                + friendlyErrorMessage(std::current_exception());
        throw;
    }
}

QCoro::Task<> ActivityActionsNotifier::post(
    QString logName, QString activityId, QString action, Json body)
{
    co_await run(std::move(logName),
        [activityId, action, body](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.postActivityAction(activityId, action, body);
        });
}

QCoro::Task<> ActivityActionsNotifier::startActivity(QString activityId)
{
    co_await post(u"startActivity"_s, activityId, u"start"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::undoActivityStart(QString activityId)
{
    co_await post(u"undoActivityStart"_s, activityId, u"undo-start"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::startTravel(QString activityId)
{
    co_await run(u"startTravel"_s, [activityId](CalendarDatasource &repository) -> QCoro::Task<> {
        co_await repository.startTravel(activityId);
    });
}

QCoro::Task<> ActivityActionsNotifier::checkIn(
    QString activityId, std::optional<double> latitude, std::optional<double> longitude)
{
    co_await run(u"checkIn"_s,
        [activityId, latitude, longitude](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.checkIn(activityId, latitude, longitude);
        });
}

QCoro::Task<> ActivityActionsNotifier::pauseActivity(QString activityId)
{
    co_await run(u"pauseActivity"_s, [activityId](CalendarDatasource &repository) -> QCoro::Task<> {
        co_await repository.pauseActivity(activityId);
    });
}

QCoro::Task<> ActivityActionsNotifier::resumeActivity(QString activityId)
{
    co_await run(
        u"resumeActivity"_s, [activityId](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.resumeActivity(activityId);
        });
}

QCoro::Task<> ActivityActionsNotifier::checkOut(QString activityId, std::optional<double> latitude,
    std::optional<double> longitude, bool skipSignOff)
{
    co_await run(u"checkOut"_s,
        [activityId, latitude, longitude, skipSignOff](
            CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.checkOut(activityId, latitude, longitude, skipSignOff);
        });
}

QCoro::Task<> ActivityActionsNotifier::completeActivity(
    QString activityId, bool skipSignOff, CompletionExtras extras)
{
    Json body { { "force", true } };
    if (skipSignOff)
        body["skip_sign_off"] = true;
    if (extras.followUpTaskId)
        body["follow_up_task_id"] = extras.followUpTaskId->toStdString();
    if (extras.projectStage)
        body["project_stage"] = extras.projectStage->toStdString();
    co_await post(u"completeActivity"_s, activityId, u"complete"_s, body);
}

QCoro::Task<> ActivityActionsNotifier::reopenActivity(QString activityId)
{
    co_await post(u"reopenActivity"_s, activityId, u"reopen"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::confirmActivity(QString activityId)
{
    co_await post(u"confirmActivity"_s, activityId, u"confirm"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::unconfirmActivity(QString activityId)
{
    co_await post(u"unconfirmActivity"_s, activityId, u"unconfirm"_s, Json());
}

QCoro::Task<> ActivityActionsNotifier::cancelActivity(
    QString activityId, std::optional<QString> reason)
{
    Json body = Json::object();
    if (reason)
        body["reason"] = reason->toStdString();
    co_await post(u"cancelActivity"_s, activityId, u"cancel"_s, body);
}

QCoro::Task<> ActivityActionsNotifier::deleteActivity(QString activityId)
{
    co_await run(
        u"deleteActivity"_s, [activityId](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.deleteActivity(activityId);
        });
}

QCoro::Task<> ActivityActionsNotifier::deleteActivities(QStringList activityIds)
{
    co_await run(
        u"deleteActivities"_s, [activityIds](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.deleteActivities(activityIds);
        });
}

QCoro::Task<> ActivityActionsNotifier::saveSignature(
    QString activityId, QString signerName, QString signature)
{
    co_await run(u"saveSignature"_s,
        [activityId, signerName, signature](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.saveSignature(activityId, signerName, signature);
        });
}

QCoro::Task<> ActivityActionsNotifier::uploadActivityPhoto(
    QString activityId, QString filePath, QString photoType)
{
    co_await run(u"uploadActivityPhotoX"_s,
        [activityId, filePath, photoType](CalendarDatasource &repository) -> QCoro::Task<> {
            const QByteArray bytes = fileBytes(filePath);
            const QString fileName = QFileInfo(filePath).fileName();
            co_await repository.uploadActivityPhotoBytes(activityId, bytes, fileName, photoType);
        });
}

QCoro::Task<> ActivityActionsNotifier::deleteActivityPhoto(QString photoId)
{
    co_await run(
        u"deleteActivityPhoto"_s, [photoId](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.deleteActivityPhoto(photoId);
        });
}

QCoro::Task<> ActivityActionsNotifier::addChecklistItem(QString activityId, QString title)
{
    co_await run(u"addChecklistItem"_s,
        [activityId, title](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.addChecklistItem(activityId, title);
        });
}

QCoro::Task<> ActivityActionsNotifier::toggleChecklistItem(
    QString itemId, std::optional<QString> note)
{
    co_await run(
        u"toggleChecklistItem"_s, [itemId, note](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.toggleChecklistItemCompletion(itemId, note);
        });
}

QCoro::Task<> ActivityActionsNotifier::createInternalNote(
    QString activityId, std::optional<QString> body, QList<InternalNoteFile> attachments)
{
    co_await run(u"createInternalNote"_s,
        [activityId, body, attachments](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.createInternalNote(activityId, attachments, body);
        });
}

QCoro::Task<> ActivityActionsNotifier::updateInternalNote(
    QString activityId, QString noteId, std::optional<QString> body)
{
    co_await run(u"updateInternalNote"_s,
        [activityId, noteId, body](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.updateInternalNote(activityId, noteId, body);
        });
}

QCoro::Task<> ActivityActionsNotifier::deleteInternalNote(QString activityId, QString noteId)
{
    co_await run(u"deleteInternalNote"_s,
        [activityId, noteId](CalendarDatasource &repository) -> QCoro::Task<> {
            co_await repository.deleteInternalNote(activityId, noteId);
        });
}
