#include "presentation/common/calendar/field_action_queue_manager.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/offline_sync_service.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/datasources/calendar/task_datasource.h"
#include "data/datasources/calendar/task_datasource_provider.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/task.h"
#include "presentation/common/calendar/follow_up_submission.h"
#include "presentation/common/session/auth_provider.h"

#include "http/failure.h"
#include "http/form_data.h"
#include "prefs/preferences.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr auto kRefusedKey = "refused_field_actions";
constexpr auto kMadeTasksKey = "made_follow_up_tasks";

const QString kTypePrefix = u"activity."_s;

// The queued type each kind of action other than a life-cycle step is kept under.
struct NamedKind {
    FieldAction::Kind kind;
    QLatin1StringView name;
};

constexpr std::array kNamedKinds {
    NamedKind { FieldAction::Kind::ChecklistTick, "checklist-tick"_L1 },
    NamedKind { FieldAction::Kind::Notes, "notes"_L1 },
    NamedKind { FieldAction::Kind::Photo, "photo"_L1 },
    NamedKind { FieldAction::Kind::FollowUpTask, "follow-up-task"_L1 },
    NamedKind { FieldAction::Kind::ReturnVisit, "return-visit"_L1 },
    NamedKind { FieldAction::Kind::Paperwork, "paperwork-release"_L1 },
    NamedKind { FieldAction::Kind::InternalNote, "internal-note"_L1 },
};

QString typeOf(const FieldAction &action)
{
    const auto named = std::ranges::find(kNamedKinds, action.kind, &NamedKind::kind);
    return kTypePrefix + (named != kNamedKinds.end() ? QString(named->name) : action.step);
}

const QStringList &queuedTypes()
{
    static const QStringList types = [] {
        QStringList all;
        for (const NamedKind &each : kNamedKinds)
            all.append(kTypePrefix + QString(each.name));
        for (const char *step :
            { "start", "travel", "check-in", "pause", "resume", "check-out", "complete" })
            all.append(kTypePrefix + QString::fromLatin1(step));
        return all;
    }();
    return types;
}

QString queuedText(const Json &data, const char *key)
{
    const auto found = data.find(key);
    return found != data.end() && found->is_string() ? QString::fromStdString(*found) : QString();
}

QByteArray newKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

std::optional<QString> givenText(const Json &body, const char *key)
{
    return body.contains(key) && body[key].is_string()
        ? std::optional(QString::fromStdString(body[key]))
        : std::nullopt;
}

// A life-cycle step's body with the moment it was made, `occurred_at`, in UTC.
Json withMoment(Json body, const std::optional<DateTime> &madeAt)
{
    if (!madeAt)
        return body;
    if (!body.is_object())
        body = Json::object();
    body["occurred_at"] = madeAt->toQDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString();
    return body;
}

QStringList queuedTexts(const Json &data, const char *key)
{
    QStringList texts;
    const auto found = data.find(key);
    if (found == data.end() || !found->is_array())
        return texts;
    for (const Json &each : *found)
        if (each.is_string())
            texts.append(QString::fromStdString(each.get<std::string>()));
    return texts;
}

// The queue's copies of the files an action carried, once it left the queue for good.
void removeKeptFiles(const Json &data)
{
    const QString photo = queuedText(data, "file");
    if (!photo.isEmpty())
        QFile::remove(photo);
    // Each task photo lies alone in a folder of its own, under the name it is sent with.
    for (const QString &copy : queuedTexts(data, "task_photos")) {
        QFile::remove(copy);
        QDir().rmdir(QFileInfo(copy).path());
    }
}

// The follow-up tasks made from the queue, by the key they were made under, until their
// completion is sent.
Json madeTasks(const prefs::Preferences &preferences)
{
    const std::optional<QString> text = preferences.getString(kMadeTasksKey);
    Json made = text ? Json::parse(text->toStdString(), nullptr, false) : Json::object();
    return made.is_object() ? made : Json::object();
}

void writeMadeTasks(prefs::Preferences &preferences, const Json &made)
{
    if (!preferences.setString(kMadeTasksKey, QString::fromStdString(made.dump())))
        qDebug().noquote() << u"The follow-up tasks made could not be written"_s;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

PendingOperation FieldAction::toOperation(
    const FieldActionAuthor &author, const DateTime &now) const
{
    Json data {
        { "activity_id", activityId.toStdString() },
        { "user_id", author.userId.toStdString() },
        { "company_id", author.companyId.toStdString() },
        { "key", key.toStdString() },
        { "body", body },
    };
    if (!itemId.isEmpty()) {
        data["item_id"] = itemId.toStdString();
        data["item_title"] = itemTitle.toStdString();
    }
    if (!filePath.isEmpty()) {
        data["file"] = filePath.toStdString();
        data["file_name"] = fileName.toStdString();
        data["photo_type"] = photoType.toStdString();
    }
    if (!taskPhotos.isEmpty()) {
        Json photos = Json::array();
        for (const QString &photo : taskPhotos)
            photos.push_back(photo.toStdString());
        data["task_photos"] = photos;
    }
    if (!followUpTaskKey.isEmpty())
        data["follow_up_task_key"] = followUpTaskKey.toStdString();
    return { .id = QString::fromLatin1(newKey()),
        .type = typeOf(*this),
        .data = OpaqueJson(data),
        .createdAt = madeAt.value_or(now) };
}

FieldAction FieldAction::fromOperation(const PendingOperation &operation)
{
    const Json &data = operation.data.json();
    FieldAction action;
    const QString type = operation.type.mid(kTypePrefix.size());
    const auto named = std::ranges::find(kNamedKinds, type, &NamedKind::name);
    if (named != kNamedKinds.end())
        action.kind = named->kind;
    else
        action.step = type;
    action.activityId = queuedText(data, "activity_id");
    // A step sent without a body keeps none.
    action.body = data.contains("body") ? data["body"] : Json();
    action.itemId = queuedText(data, "item_id");
    action.itemTitle = queuedText(data, "item_title");
    action.filePath = queuedText(data, "file");
    action.fileName = queuedText(data, "file_name");
    action.photoType = queuedText(data, "photo_type");
    action.key = queuedText(data, "key").toUtf8();
    action.taskPhotos = queuedTexts(data, "task_photos");
    action.followUpTaskKey = queuedText(data, "follow_up_task_key").toUtf8();
    action.madeAt = operation.createdAt;
    return action;
}

namespace {

// The transport's failure as the application explains it: with the backend's status and message
// when it answered.
std::exception_ptr explained(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        return AppException::fromDioException(transport);
    } catch (...) {
        return failure;
    }
}

} // namespace

bool wasNotDelivered(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(explained(failure));
    } catch (const AppException &refusal) {
        return !refusal.statusCode().has_value();
    } catch (...) {
        return false;
    }
}

OperationOutcome fieldOutcomeOf(std::exception_ptr failure)
{
    using Kind = OperationOutcome::Kind;
    try {
        std::rethrow_exception(explained(failure));
    } catch (const AppException &refusal) {
        const std::optional<int> status = refusal.statusCode();
        // No server, or no session yet (the sign-in is still being restored): it waits.
        if (!status || *status == 401)
            return { Kind::Waiting, refusal.message() };
        return { *status >= 500 ? Kind::Failed : Kind::Refused, refusal.message() };
    } catch (const std::exception &other) {
        return { Kind::Failed, QString::fromUtf8(other.what()) };
    } catch (...) {
        return { Kind::Failed, describeFailure(failure) };
    }
}

FieldActionQueue::FieldActionQueue(std::shared_ptr<OfflineSyncService> service,
    std::shared_ptr<PreferencesSource> preferences, std::shared_ptr<CalendarDatasource> calendar,
    std::shared_ptr<TaskDatasource> tasks, std::function<FieldActionAuthor()> signedIn,
    std::function<DateTime()> now, QString photoFolder)
    : _service(std::move(service))
    , _preferences(std::move(preferences))
    , _calendar(std::move(calendar))
    , _tasks(std::move(tasks))
    , _signedIn(std::move(signedIn))
    , _now(std::move(now))
    , _photoFolder(std::move(photoFolder))
{
    for (const QString &type : queuedTypes())
        _service->registerExecutor(
            type, [this](PendingOperation operation) { return carryOut(std::move(operation)); });
    connect(_service.get(), &OfflineSyncService::queueChanged, this, &FieldActionQueue::changed);
    connect(_service.get(), &OfflineSyncService::operationRefused, this,
        [this](const PendingOperation &operation, const QString &message) {
            if (operation.type.startsWith(kTypePrefix))
                keepRefused(operation, message);
        });
}

FieldActionQueue::~FieldActionQueue()
{
    for (const QString &type : queuedTypes())
        _service->registerExecutor(type, {});
}

QCoro::Task<> FieldActionQueue::submit(FieldAction action)
{
    if (action.key.isEmpty())
        action.key = newKey();
    if (!action.madeAt)
        action.madeAt = _now();
    // One at a time, so that a step made while the one before is still on its way is queued
    // behind it, not sent past it. A turn handed over comes with the queue kept busy.
    const QPointer<FieldActionQueue> self(this);
    if (_busy)
        co_await Turn { &_waiting };
    _busy = true;
    std::exception_ptr failure;
    try {
        co_await sendOrQueue(std::move(action));
    } catch (...) {
        failure = std::current_exception();
    }
    if (self)
        handOver();
    if (failure)
        std::rethrow_exception(failure);
}

void FieldActionQueue::handOver()
{
    if (_waiting.isEmpty()) {
        _busy = false;
        return;
    }
    // On the next turn of the event loop, and only while the queue lives.
    QTimer::singleShot(0, this, [next = _waiting.takeFirst()] { next.resume(); });
}

QCoro::Task<> FieldActionQueue::sendOrQueue(FieldAction action)
{
    // Behind what already waits, so that the backend hears the steps in the order made.
    if (anyWaiting()) {
        enqueue(std::move(action));
        sendWaiting();
        co_return;
    }
    std::exception_ptr failure;
    try {
        co_await deliver(action);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    if (!wasNotDelivered(failure))
        std::rethrow_exception(failure);
    enqueue(std::move(action));
}

QCoro::Task<> FieldActionQueue::deliver(FieldAction action)
{
    switch (action.kind) {
    case FieldAction::Kind::ChecklistTick:
        co_await _calendar->toggleChecklistItemCompletion(
            action.itemId, givenText(action.body, "note"), action.key);
        break;
    case FieldAction::Kind::Notes:
        co_await _calendar->updateActivityNotes(action.activityId, givenText(action.body, "notes"),
            givenText(action.body, "internal_notes"), action.key);
        break;
    case FieldAction::Kind::Photo:
        co_await _calendar->uploadActivityPhotoBytes(action.activityId, fileBytes(action.filePath),
            action.fileName, action.photoType, action.key);
        break;
    case FieldAction::Kind::InternalNote:
        co_await _calendar->createInternalNote(
            action.activityId, {}, givenText(action.body, "body"), action.key);
        break;
    case FieldAction::Kind::FollowUpTask: {
        // Made once: a try whose photos failed, or one after a restart, finds the task made.
        QString taskId = madeTask(action.key);
        if (taskId.isEmpty()) {
            auto creating = _tasks->createTask(action.body, action.key);
            const Task task = co_await std::move(creating);
            taskId = task.id;
            keepMadeTask(action.key, taskId);
        }
        if (action.taskPhotos.isEmpty())
            break;
        QList<http::FormFile> files;
        for (const QString &photo : action.taskPhotos)
            files.append(http::FormFile::fromPath(photo, uploadFileName(photo)));
        auto uploading = _tasks->uploadPhotos(taskId, files, action.key + ":photos");
        co_await std::move(uploading);
        break;
    }
    case FieldAction::Kind::ReturnVisit:
    case FieldAction::Kind::Paperwork: {
        auto creating = _calendar->createActivity(action.body, action.key);
        co_await std::move(creating);
        break;
    }
    case FieldAction::Kind::Step: {
        Json body = withMoment(action.body, action.madeAt);
        // The follow-up task went before the completion: the completion names it once made.
        const QString followUpTask
            = action.followUpTaskKey.isEmpty() ? QString() : madeTask(action.followUpTaskKey);
        if (!followUpTask.isEmpty())
            body["follow_up_task_id"] = followUpTask.toStdString();
        co_await _calendar->postActivityAction(action.activityId, action.step, body, action.key);
        if (!action.followUpTaskKey.isEmpty())
            forgetMadeTask(action.followUpTaskKey);
        break;
    }
    }
}

QCoro::Task<OperationOutcome> FieldActionQueue::carryOut(PendingOperation operation)
{
    // Sent only as it was made: by its user, in its company (a step queued before steps
    // carried their company goes in the current one). Until then it and those after it wait.
    const FieldActionAuthor now = _signedIn();
    const QString madeBy = queuedText(operation.data.json(), "user_id");
    const QString madeIn = queuedText(operation.data.json(), "company_id");
    if (madeBy.isEmpty() || madeBy != now.userId || (!madeIn.isEmpty() && madeIn != now.companyId))
        co_return OperationOutcome { OperationOutcome::Kind::Waiting, {} };
    const FieldAction action = FieldAction::fromOperation(operation);
    std::exception_ptr failure;
    try {
        co_await deliver(action);
    } catch (...) {
        failure = std::current_exception();
    }
    const OperationOutcome outcome = failure ? fieldOutcomeOf(failure) : OperationOutcome {};
    // The private copies of photos go once they have left the queue for good.
    if (outcome.kind == OperationOutcome::Kind::Sent)
        removeKeptFiles(operation.data.json());
    co_return outcome;
}

void FieldActionQueue::enqueue(FieldAction action)
{
    if (action.kind == FieldAction::Kind::Photo) {
        // The picked file may be a temporary one: the queue keeps a copy of its own.
        QDir().mkpath(_photoFolder);
        const QString copy = QDir(_photoFolder)
                                 .filePath(QString::fromLatin1(action.key) + u"-"_s
                                     + QFileInfo(action.filePath).fileName());
        if (!QFile::copy(action.filePath, copy))
            throw std::runtime_error("the photo could not be kept until it is sent");
        action.filePath = copy;
    }
    // Each of a task's photos in a folder of its own, so that it keeps the name it is sent with.
    for (qsizetype index = 0; index < action.taskPhotos.size(); ++index) {
        const QString photo = action.taskPhotos[index];
        const QString folder
            = QDir(_photoFolder)
                  .filePath(QString::fromLatin1(action.key) + u"-"_s + QString::number(index));
        QDir().mkpath(folder);
        const QString copy = QDir(folder).filePath(uploadFileName(photo));
        if (!QFile::copy(photo, copy))
            throw std::runtime_error("the photo could not be kept until it is sent");
        action.taskPhotos[index] = copy;
    }
    _service->enqueue(action.toOperation(_signedIn(), _now()));
}

void FieldActionQueue::sendWaiting()
{
    _service->syncNow();
}

QList<WaitingFieldAction> FieldActionQueue::waiting(const QString &activityId) const
{
    QList<WaitingFieldAction> shown;
    const auto add = [&](const PendingOperation &operation, const QString &refusal) {
        if (!operation.type.startsWith(kTypePrefix))
            return;
        FieldAction action = FieldAction::fromOperation(operation);
        if (action.activityId == activityId)
            shown.append({ operation.id, std::move(action), operation.createdAt, refusal });
    };
    try {
        for (const PendingOperation &operation : readRefused())
            add(operation, queuedText(operation.data.json(), "refusal"));
        for (const PendingOperation &operation : _service->pendingOperations())
            add(operation, {});
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Reading the waiting field actions: "_s
                + QString::fromUtf8(failure.what());
    }
    return shown;
}

void FieldActionQueue::dismiss(const QString &id)
{
    QList<PendingOperation> refused = readRefused();
    refused.removeIf([&](const PendingOperation &each) { return each.id == id; });
    writeRefused(refused);
    emit changed();
}

void FieldActionQueue::keepRefused(const PendingOperation &operation, const QString &message)
{
    PendingOperation kept = operation;
    Json data = kept.data.json();
    data["refusal"] = message.toStdString();
    kept.data = OpaqueJson(data);
    QList<PendingOperation> refused = readRefused();
    refused.append(kept);
    writeRefused(refused);
    removeKeptFiles(data);
    const QString followUpTaskKey = queuedText(data, "follow_up_task_key");
    if (!followUpTaskKey.isEmpty())
        forgetMadeTask(followUpTaskKey.toUtf8());
    emit changed();
}

QList<PendingOperation> FieldActionQueue::readRefused() const
{
    const std::optional<QString> text = _preferences->open().getString(kRefusedKey);
    return text ? pendingOperationsFromText(*text) : QList<PendingOperation> {};
}

void FieldActionQueue::writeRefused(const QList<PendingOperation> &operations)
{
    if (!_preferences->open().setString(kRefusedKey, pendingOperationsToText(operations)))
        qDebug().noquote() << u"The refused field actions could not be written"_s;
}

QString FieldActionQueue::madeTask(const QByteArray &key) const
{
    return queuedText(madeTasks(_preferences->open()), key.constData());
}

void FieldActionQueue::keepMadeTask(const QByteArray &key, const QString &taskId)
{
    prefs::Preferences &preferences = _preferences->open();
    Json made = madeTasks(preferences);
    made[key.toStdString()] = taskId.toStdString();
    writeMadeTasks(preferences, made);
}

void FieldActionQueue::forgetMadeTask(const QByteArray &key)
{
    prefs::Preferences &preferences = _preferences->open();
    Json made = madeTasks(preferences);
    if (made.erase(key.toStdString()) > 0)
        writeMadeTasks(preferences, made);
}

bool FieldActionQueue::anyWaiting() const
{
    const QList<PendingOperation> queue = _service->pendingOperations();
    return std::any_of(queue.begin(), queue.end(),
        [](const PendingOperation &each) { return each.type.startsWith(kTypePrefix); });
}

// Kept: the queue only writes, and what it shows is read from this machine's preferences, of
// which it is told by the sync service; no backend change notice concerns it.
std::shared_ptr<FieldActionQueue> createFieldActionQueue(state::Ref &ref)
{
    const auto service = ref.read(offlineSyncServiceProvider);
    const auto clock = ref.read(appClockProvider);
    const QString folder
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
              .filePath(u"waiting_photos"_s);
    const auto authorOf = [](const AuthState &session) {
        if (!session.user)
            return FieldActionAuthor {};
        return FieldActionAuthor { .userId = session.user->id,
            .companyId = session.user->company ? session.user->company->id : QString() };
    };
    const auto signedIn = std::make_shared<FieldActionAuthor>(authorOf(ref.read(authProvider)));
    auto queue = std::make_shared<FieldActionQueue>(
        service, ref.read(preferencesSourceProvider), ref.read(calendarDatasourceProvider),
        ref.read(taskDatasourceProvider), [signedIn] { return *signedIn; },
        [clock] { return DateTime::fromQDateTime(clock->now()); }, folder);
    // Once a session is there, what waits from before (an earlier run included) is sent.
    ref.listen(
        authProvider, [signedIn, authorOf, raw = queue.get()](const auto &, const AuthState &next) {
            *signedIn = authorOf(next);
            if (next.user)
                raw->sendWaiting();
        });
    QTimer::singleShot(0, queue.get(), [raw = queue.get()] { raw->sendWaiting(); });
    return queue;
}
