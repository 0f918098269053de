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
#include "data/models/calendar/activity_internal_note.h"
#include "presentation/common/session/auth_provider.h"

#include "http/failure.h"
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
#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

constexpr auto kRefusedKey = "refused_field_actions";

const QString kTypePrefix = u"activity."_s;

QString typeOf(const FieldAction &action)
{
    switch (action.kind) {
    case FieldAction::Kind::ChecklistTick:
        return kTypePrefix + u"checklist-tick"_s;
    case FieldAction::Kind::Notes:
        return kTypePrefix + u"notes"_s;
    case FieldAction::Kind::Photo:
        return kTypePrefix + u"photo"_s;
    case FieldAction::Kind::InternalNote:
        return kTypePrefix + u"internal-note"_s;
    case FieldAction::Kind::Step:
        break;
    }
    return kTypePrefix + action.step;
}

const QStringList &queuedTypes()
{
    static const QStringList types = [] {
        QStringList all { kTypePrefix + u"checklist-tick"_s, kTypePrefix + u"notes"_s,
            kTypePrefix + u"photo"_s, kTypePrefix + u"internal-note"_s };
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

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(file.errorString().toStdString());
    return file.readAll();
}

} // namespace

PendingOperation FieldAction::toOperation(const FieldActionAuthor &author) const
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
    return { .id = QString::fromLatin1(newKey()),
        .type = typeOf(*this),
        .data = OpaqueJson(data),
        .createdAt = madeAt.value_or(DateTime::currentUtc()) };
}

FieldAction FieldAction::fromOperation(const PendingOperation &operation)
{
    const Json &data = operation.data.json();
    FieldAction action;
    const QString type = operation.type.mid(kTypePrefix.size());
    if (type == u"checklist-tick"_s)
        action.kind = Kind::ChecklistTick;
    else if (type == u"notes"_s)
        action.kind = Kind::Notes;
    else if (type == u"photo"_s)
        action.kind = Kind::Photo;
    else if (type == u"internal-note"_s)
        action.kind = Kind::InternalNote;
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
    std::function<FieldActionAuthor()> signedIn, std::function<DateTime()> now, QString photoFolder)
    : _service(std::move(service))
    , _preferences(std::move(preferences))
    , _calendar(std::move(calendar))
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
    case FieldAction::Kind::Step:
        co_await _calendar->postActivityAction(
            action.activityId, action.step, withMoment(action.body, action.madeAt), action.key);
        break;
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
    // The private copy of a photo goes once the photo has left the queue for good.
    if (!action.filePath.isEmpty() && outcome.kind == OperationOutcome::Kind::Sent)
        QFile::remove(action.filePath);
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
    _service->enqueue(action.toOperation(_signedIn()));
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
    const QString file = queuedText(data, "file");
    if (!file.isEmpty())
        QFile::remove(file);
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
        [signedIn] { return *signedIn; }, [clock] { return DateTime::fromQDateTime(clock->now()); },
        folder);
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
