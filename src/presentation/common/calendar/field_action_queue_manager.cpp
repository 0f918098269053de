/*
 * Sends what is done on activities and routes to the backend, or keeps it on this machine until it
 * can go. submit() takes actions one at a time through their completion and deliver(); one that
 * gets no answer, meets a server fault or finds others waiting becomes a PendingOperation in the
 * offline sync service, which calls carryOut() for it later. fieldOutcomeOf() turns a failure into
 * what the service is told. Refused and set-aside operations go to a list in the preferences, and
 * collect() joins that list, the service's queue and the actions in hand for display.
 */
#include "presentation/common/calendar/field_action_queue_manager.h"

#include "core/errors/app_exception.h"
#include "core/errors/failure_log.h"
#include "core/errors/failure_texts.h"
#include "core/providers/shared_state_providers.h"
#include "core/services/offline_sync_service.h"
#include "core/services/offline_sync_service_provider.h"
#include "core/storage/preferences_source.h"
#include "core/utils/time/app_clock.h"
#include "data/datasources/calendar/calendar_datasource.h"
#include "data/datasources/calendar/calendar_datasource_provider.h"
#include "data/datasources/calendar/daily_routes_datasource.h"
#include "data/datasources/calendar/daily_routes_datasource_provider.h"
#include "data/datasources/calendar/task_datasource.h"
#include "data/datasources/calendar/task_datasource_provider.h"
#include "data/datasources/projects/projects_datasource.h"
#include "data/datasources/projects/projects_datasource_provider.h"
#include "data/models/calendar/activity_internal_note.h"
#include "data/models/calendar/task.h"
#include "l10n/texts/field_action_queue.h"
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
#include <QSet>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Both name values that outlast a run in the preferences; under a changed name, what is already
// stored would no longer be found.
constexpr auto kRefusedKey = "refused_field_actions";
constexpr auto kMadeTasksKey = "made_follow_up_tasks";

// The prefix also tells this queue's operations from others in the shared service: the signal
// handlers, collect() and anyWaiting() pass over a type without it.
const QString kTypePrefix = u"activity."_s;
// A stop's step is queued as "activity.stop-" and its word, a route's own as "activity.route-".
const QString kStopStepPrefix = u"stop-"_s;
const QString kRouteStepPrefix = u"route-"_s;

// The queued type each kind of action other than a life-cycle step is kept under.
struct NamedKind {
    FieldAction::Kind kind;
    QLatin1StringView name;
};

// These names are stored with queued operations and matched again by fromOperation(). An entry
// stored under a name no longer listed would be read as a plain step of that name. For the same
// reason no life-cycle step may share a name with an entry here.
constexpr std::array kNamedKinds {
    NamedKind { FieldAction::Kind::ChecklistTick, "checklist-tick"_L1 },
    NamedKind { FieldAction::Kind::Notes, "notes"_L1 },
    NamedKind { FieldAction::Kind::Photo, "photo"_L1 },
    NamedKind { FieldAction::Kind::FollowUpTask, "follow-up-task"_L1 },
    NamedKind { FieldAction::Kind::ReturnVisit, "return-visit"_L1 },
    NamedKind { FieldAction::Kind::Paperwork, "paperwork-release"_L1 },
    NamedKind { FieldAction::Kind::InternalNote, "internal-note"_L1 },
    NamedKind { FieldAction::Kind::ChecklistItem, "checklist-item"_L1 },
    NamedKind { FieldAction::Kind::ProjectNote, "project-note"_L1 },
};

// A stop's "skip" gives "activity.stop-skip", a route's "start" gives "activity.route-start", a
// tick gives "activity.checklist-tick" and a life-cycle "pause" gives "activity.pause". The last
// works because a life-cycle step has no entry in kNamedKinds, so the search ends without a match
// and the step's own word is used.
QString typeOf(const FieldAction &action)
{
    if (action.kind == FieldAction::Kind::RouteStop)
        return kTypePrefix + kStopStepPrefix + action.step;
    if (action.kind == FieldAction::Kind::Route)
        return kTypePrefix + kRouteStepPrefix + action.step;
    const auto named = std::ranges::find(kNamedKinds, action.kind, &NamedKind::kind);
    return kTypePrefix + (named != kNamedKinds.end() ? QString(named->name) : action.step);
}

// Has to list each type that typeOf() can give for the steps in use: the constructor registers an
// executor per entry and the destructor clears the same ones. A new step word that is not added
// here would be queued without an executor from this class.
const QStringList &queuedTypes()
{
    static const QStringList types = [] {
        QStringList all;
        for (const NamedKind &each : kNamedKinds)
            all.append(kTypePrefix + QString(each.name));
        for (const char *step :
            { "start", "travel", "check-in", "pause", "resume", "check-out", "complete" })
            all.append(kTypePrefix + QString::fromLatin1(step));
        for (const char *step : { "navigate", "start", "complete", "skip" })
            all.append(kTypePrefix + kStopStepPrefix + QString::fromLatin1(step));
        for (const char *step : { "start", "complete" })
            all.append(kTypePrefix + kRouteStepPrefix + QString::fromLatin1(step));
        return all;
    }();
    return types;
}

// A missing field, a value that is no text and `data` that is no object all read as an empty
// string, so an older or damaged entry does not throw here.
QString queuedText(const Json &data, const char *key)
{
    const auto found = data.find(key);
    return found != data.end() && found->is_string() ? QString::fromStdString(*found) : QString();
}

QByteArray newKey()
{
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

// Keeps "not given" apart from "given but empty", which queuedText() merges. A notes action whose
// body has only "notes" thus passes nothing for "internal_notes", not an empty text.
std::optional<QString> givenText(const Json &body, const char *key)
{
    return body.contains(key) && body[key].is_string()
        ? std::optional(QString::fromStdString(body[key]))
        : std::nullopt;
}

// A step's body with the moment it was made, `occurred_at`, in UTC.
Json withMoment(Json body, const std::optional<DateTime> &madeAt)
{
    if (!madeAt)
        return body;
    // Setting a field by key throws on an array, a text or a number, so a body that is no object
    // is replaced by an empty one before the moment goes in.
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
        // rmdir() removes only an empty folder, so one that still holds something is left as it
        // is.
        QDir().rmdir(QFileInfo(copy).path());
    }
}

// The follow-up tasks made from the queue, by the key they were made under, until their
// completion is sent.
Json madeTasks(const prefs::Preferences &preferences)
{
    // Parsing runs with exceptions off: damaged text gives a discarded value, which is no object,
    // and so counts as no tasks made.
    const std::optional<QString> text = preferences.getString(kMadeTasksKey);
    Json made = text ? Json::parse(text->toStdString(), nullptr, false) : Json::object();
    return made.is_object() ? made : Json::object();
}

void writeMadeTasks(prefs::Preferences &preferences, const Json &made)
{
    if (!preferences.setString(kMadeTasksKey, QString::fromStdString(made.dump())))
        qDebug().noquote() << u"The follow-up tasks made could not be written"_s;
}

// A photo's kept copy, gone or unreadable, can never be sent from here.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FieldActionLocalFailure(FieldActionLocalFailure::Reason::PhotoFileGone);
    return file.readAll();
}

void requireFiles(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!QFileInfo(path).isReadable())
            throw FieldActionLocalFailure(FieldActionLocalFailure::Reason::PhotoFileGone);
}

// The moment the device sends a step at, beside the one it was made at: the backend learns how
// far the device's clock is from its own.
Json withSendingMoment(Json body, const DateTime &now)
{
    // Has to run after withMoment(): a body without the moment it was made gets no sending moment
    // either, since the two only mean something together.
    if (!body.is_object() || !body.contains("occurred_at"))
        return body;
    body["sent_at"] = now.toQDateTime().toUTC().toString(Qt::ISODateWithMs).toStdString();
    return body;
}

// 408 (request timeout) and 429 (too many requests) lie among the 4xx codes but do not judge the
// request itself, so they are treated like a 5xx: try again later. Other 4xx codes are not faults,
// so 404 gives false.
bool isServerFaultStatus(int status)
{
    return status >= 500 || status == 408 || status == 429;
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
    // From here on only what the action has is written; fromOperation() reads an absent field back
    // as empty.
    if (!itemId.isEmpty())
        data["item_id"] = itemId.toStdString();
    if (!itemTitle.isEmpty())
        data["item_title"] = itemTitle.toStdString();
    if (!routeId.isEmpty())
        data["route_id"] = routeId.toStdString();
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
    // The operation's id is new and separate from the action's key, which travels in the data.
    // createdAt takes the moment the action was made, not the one it is queued at, and
    // fromOperation() reads it back as madeAt, so waiting does not change the moment.
    return { .id = QString::fromLatin1(newKey()),
        .type = typeOf(*this),
        .data = OpaqueJson(data),
        .createdAt = madeAt.value_or(now) };
}

// Undoes toOperation(). The prefix is cut off by its length without a test, so it must be given
// only this queue's operations. Named kinds are matched first, then the stop and route prefixes; a
// type that fits none of them becomes the step as it stands, so "activity.pause" gives the step
// "pause".
FieldAction FieldAction::fromOperation(const PendingOperation &operation)
{
    const Json &data = operation.data.json();
    FieldAction action;
    const QString type = operation.type.mid(kTypePrefix.size());
    const auto named = std::ranges::find(kNamedKinds, type, &NamedKind::name);
    if (named != kNamedKinds.end()) {
        action.kind = named->kind;
    } else if (type.startsWith(kStopStepPrefix)) {
        action.kind = FieldAction::Kind::RouteStop;
        action.step = type.mid(kStopStepPrefix.size());
    } else if (type.startsWith(kRouteStepPrefix)) {
        action.kind = FieldAction::Kind::Route;
        action.step = type.mid(kRouteStepPrefix.size());
    } else {
        action.step = type;
    }
    action.routeId = queuedText(data, "route_id");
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
    // A failure that is not the transport's comes back unchanged, so it does no harm to pass one
    // that has been explained already.
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        return AppException::fromDioException(transport);
    } catch (...) {
        return failure;
    }
}

} // namespace

namespace {

// The key is what fieldOutcomeOf() hands on in place of a text, and localReasonOfKey() turns it
// back into a reason. Keys already stored must therefore keep their spelling, while the text may
// change.
struct NamedReason {
    FieldActionLocalFailure::Reason reason;
    QLatin1StringView key;
    CatalogueMessage text;
};

constexpr std::array kNamedReasons {
    NamedReason { FieldActionLocalFailure::Reason::PhotoFileGone, "photo_file_gone"_L1,
        &texts::fieldActionPhotoFileGone },
    NamedReason { FieldActionLocalFailure::Reason::PhotoNotKept, "photo_not_kept"_L1,
        &texts::fieldActionPhotoNotKept },
    NamedReason { FieldActionLocalFailure::Reason::CannotBeSent, "cannot_be_sent"_L1,
        &texts::fieldActionCannotBeSentFromHere },
};

// Each Reason needs its entry in kNamedReasons, because the result of the search is dereferenced
// directly.
const NamedReason &namedReason(FieldActionLocalFailure::Reason reason)
{
    return *std::ranges::find(kNamedReasons, reason, &NamedReason::reason);
}

} // namespace

FieldActionLocalFailure::FieldActionLocalFailure(Reason reason)
    : std::runtime_error(currentText(namedReason(reason).text).toStdString())
    , _reason(reason)
{ }

QString localReasonKey(FieldActionLocalFailure::Reason reason)
{
    return QString(namedReason(reason).key);
}

// Nothing for a text that is none of the keys, such as a message from the backend, so a caller can
// tell the two apart.
std::optional<FieldActionLocalFailure::Reason> localReasonOfKey(const QString &key)
{
    const auto found = std::ranges::find(kNamedReasons, key, &NamedReason::key);
    return found != kNamedReasons.end() ? std::optional(found->reason) : std::nullopt;
}

namespace {

// The word the backend names a refusal's reason with, none when it names none.
QString refusalReason(std::exception_ptr failure)
{
    // Needs the failure as it was thrown: it looks for the transport's own type, and what
    // explained() makes of it would end in the last handler and give no reason.
    try {
        std::rethrow_exception(failure);
    } catch (const http::Failure &transport) {
        if (!transport.response())
            return {};
        const Json &body = transport.response()->data;
        return body.is_object() ? queuedText(body, "reason") : QString();
    } catch (...) {
        return {};
    }
}

} // namespace

// True for an answer of 5xx, 408 or 429. A failure without a status gives false; wasNotDelivered()
// is the test for that one.
bool isServerFault(std::exception_ptr failure)
{
    const std::optional<int> status = failureStatus(explained(failure));
    return status && isServerFaultStatus(*status);
}

// True only for a transport failure without a status. A failure of this machine's, such as a photo
// that could not be read, gives false, so sendOrQueue() throws it on and does not queue the
// action.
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

// No status or a 401 gives Waiting. A 409 gives Refused, with the message and the backend's word
// for the reason. A 503 gives Failed, with the delay when the answer named one. A photo file that
// is gone gives SetAside, with "photo_file_gone" as its message.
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
        if (!isServerFaultStatus(*status))
            return { Kind::Refused, refusal.message(), std::nullopt, refusalReason(failure) };
        std::optional<std::chrono::milliseconds> retryAfter;
        if (refusal.retryAfter())
            retryAfter = *refusal.retryAfter();
        return { Kind::Failed, refusal.message(), retryAfter };
    } catch (const FieldActionLocalFailure &local) {
        return { Kind::SetAside, localReasonKey(local.reason()) };
    } catch (...) {
        // Something of this machine's, which no try will mend: the rest goes on without it.
        qDebug().noquote() << u"A field action cannot be sent from here: "_s
                + describeFailure(failure);
        return { Kind::SetAside, localReasonKey(FieldActionLocalFailure::Reason::CannotBeSent) };
    }
}

FieldActionQueue::FieldActionQueue(std::shared_ptr<OfflineSyncService> service,
    std::shared_ptr<PreferencesSource> preferences, Senders senders,
    std::function<FieldActionAuthor()> signedIn, std::function<DateTime()> now, QString photoFolder)
    : _service(std::move(service))
    , _preferences(std::move(preferences))
    , _senders(std::move(senders))
    , _signedIn(std::move(signedIn))
    , _now(std::move(now))
    , _photoFolder(std::move(photoFolder))
{
    for (const QString &type : queuedTypes())
        _service->registerExecutor(
            type, [this](PendingOperation operation) { return carryOut(std::move(operation)); });
    connect(_service.get(), &OfflineSyncService::queueChanged, this, &FieldActionQueue::changed);
    connect(_service.get(), &OfflineSyncService::operationRefused, this,
        [this](const PendingOperation &operation, const QString &message, const QString &reason) {
            if (operation.type.startsWith(kTypePrefix))
                keepAside(operation, message, true, reason);
        });
    // Passing false makes keepAside() mark the entry as set aside, and collect() then shows it as
    // SetAside and not as Refused by the backend.
    connect(_service.get(), &OfflineSyncService::operationSetAside, this,
        [this](const PendingOperation &operation, const QString &message) {
            if (operation.type.startsWith(kTypePrefix))
                keepAside(operation, message, false);
        });
}

// The service is shared and can outlive the queue, while the executors hold a bare `this`; each is
// therefore replaced by an empty one. The signal connections end by themselves with the queue, as
// it is their context object.
FieldActionQueue::~FieldActionQueue()
{
    for (const QString &type : queuedTypes())
        _service->registerExecutor(type, {});
}

QCoro::Task<> FieldActionQueue::submit(FieldAction action, Completion completing)
{
    // Key and moment are fixed once, before the first try, and go into the queue with the action.
    // Later tries thus go out under the same key and still tell when the action was made.
    if (action.key.isEmpty())
        action.key = newKey();
    if (!action.madeAt)
        action.madeAt = _now();
    // What is still being made shows at once, as made, until it is sent or queued.
    const QString handId = QString::fromLatin1(action.key);
    // Only an action with a completion is listed in hand. Its entry is a copy, so it shows the
    // body as it was before the completion's fields are added.
    if (completing) {
        _inHand.append(
            { .id = handId, .action = action, .madeAt = *action.madeAt, .inHand = true });
        emit changed();
    }
    const QPointer<FieldActionQueue> self(this);
    std::exception_ptr failure;
    try {
        co_await takeTurnAndSend(std::move(action), std::move(completing));
    } catch (...) {
        failure = std::current_exception();
    }
    // Runs whether the action was sent, queued or failed, and therefore before the failure is
    // thrown on. The queue may have been destroyed during the await, so `self` is tested before
    // _inHand is touched. For an action without a completion removeIf() finds nothing and no
    // signal goes out.
    if (self
        && _inHand.removeIf([&](const WaitingFieldAction &each) { return each.id == handId; }) > 0)
        emit changed();
    if (failure)
        std::rethrow_exception(failure);
}

QCoro::Task<> FieldActionQueue::takeTurnAndSend(FieldAction action, Completion completing)
{
    // One at a time, so that a step made while the one before is still on its way is queued
    // behind it, not sent past it. A turn handed over comes with the queue kept busy.
    const QPointer<FieldActionQueue> self(this);
    if (_busy)
        co_await Turn { &_waiting };
    _busy = true;
    std::exception_ptr failure;
    try {
        if (completing) {
            // The completion runs inside the turn, so that actions submitted meanwhile wait behind
            // this one even if it takes long. Its fields are laid over the body, and where both
            // have a name the completion's value wins.
            const Json fields = co_await completing();
            if (!action.body.is_object())
                action.body = Json::object();
            for (const auto &[key, value] : fields.items())
                action.body[key] = value;
        }
        if (self)
            co_await sendOrQueue(std::move(action));
    } catch (...) {
        failure = std::current_exception();
    }
    // Has to run after a failure too: otherwise _busy would stay set and each later submit() would
    // wait for a turn that never comes.
    if (self)
        handOver();
    if (failure)
        std::rethrow_exception(failure);
}

void FieldActionQueue::handOver()
{
    // _busy is cleared only when nobody waits. With a next one it stays set until that one has
    // finished, so an action submitted before the timer fires joins the end of the line and does
    // not slip in first.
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
        // deliver() gets a copy, because the action is still needed whole for the queue if this
        // try fails.
        co_await deliver(action);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A server that failed on the step, or was too busy for it, has not answered it: the step
    // is kept with its moment, as when no server answers, and tried again after a while.
    const bool faulted = isServerFault(failure);
    // A refusal such as 409, or a failure of this machine's such as a photo file that is gone,
    // goes to whoever submitted the action, and nothing is queued.
    if (!faulted && !wasNotDelivered(failure))
        std::rethrow_exception(failure);
    enqueue(std::move(action));
    // Only the delay is wanted from fieldOutcomeOf() here; it is empty when the server named none.
    // When no server answered at all, no retry is asked for at this point.
    if (faulted)
        _service->retryAfterFault(fieldOutcomeOf(failure).retryAfter);
}

// Used for the first try and for queued ones alike, so a kind is sent the same way in both.
// Failures leave as exceptions, which sendOrQueue() and carryOut() sort in their own ways. The
// action is taken by value so that it lives in the coroutine across the awaits. A new kind needs a
// case here as well as a name in kNamedKinds.
QCoro::Task<> FieldActionQueue::deliver(FieldAction action)
{
    switch (action.kind) {
    case FieldAction::Kind::ChecklistTick:
        // The first moment is when the tick was made and stays the same over all tries; the second
        // is read anew for each try.
        co_await _senders.calendar->toggleChecklistItemCompletion(action.itemId,
            givenText(action.body, "note"), action.key, StepMoments { action.madeAt, _now() });
        break;
    case FieldAction::Kind::ChecklistItem:
        co_await _senders.calendar->addChecklistItem(
            action.activityId, action.itemTitle, action.key, StepMoments { action.madeAt, _now() });
        break;
    case FieldAction::Kind::Notes:
        co_await _senders.calendar->updateActivityNotes(action.activityId,
            givenText(action.body, "notes"), givenText(action.body, "internal_notes"), action.key);
        break;
    case FieldAction::Kind::ProjectNote: {
        // For this kind itemId holds the project's id. A missing description is sent as an empty
        // text, and neither key nor moment goes with the call.
        auto saving = _senders.projects->patchProjectDescription(
            action.itemId, givenText(action.body, "description").value_or(QString()));
        co_await std::move(saving);
        break;
    }
    case FieldAction::Kind::Photo:
        co_await _senders.calendar->uploadActivityPhotoBytes(action.activityId,
            fileBytes(action.filePath), action.fileName, action.photoType, action.key,
            StepMoments { action.madeAt, _now() });
        break;
    case FieldAction::Kind::InternalNote:
        co_await _senders.calendar->createInternalNote(action.activityId, {},
            givenText(action.body, "body"), action.key, StepMoments { action.madeAt, _now() });
        break;
    case FieldAction::Kind::FollowUpTask: {
        // Tested before the task is made, so that a photo already gone fails the action as a whole
        // and does not leave a task without its photos.
        requireFiles(action.taskPhotos);
        // Made once: a try whose photos failed, or one after a restart, finds the task made.
        QString taskId = madeTask(action.key);
        if (taskId.isEmpty()) {
            auto creating = _senders.tasks->createTask(action.body, action.key);
            const Task task = co_await std::move(creating);
            taskId = task.id;
            // Has to come before the upload: if that throws, the next try finds the id in the
            // preferences and goes straight on to the photos.
            keepMadeTask(action.key, taskId);
        }
        if (action.taskPhotos.isEmpty())
            break;
        QList<http::FormFile> files;
        for (const QString &photo : action.taskPhotos)
            files.append(http::FormFile::fromPath(photo, uploadFileName(photo)));
        // The upload has a key of its own, derived from the action's, so that it is not mistaken
        // for a repeat of the call that made the task. It stays the same from one try to the next.
        auto uploading = _senders.tasks->uploadPhotos(taskId, files, action.key + ":photos");
        co_await std::move(uploading);
        break;
    }
    case FieldAction::Kind::ReturnVisit:
    case FieldAction::Kind::Paperwork: {
        auto creating = _senders.calendar->createActivity(action.body, action.key);
        co_await std::move(creating);
        break;
    }
    case FieldAction::Kind::RouteStop: {
        const Json body = withSendingMoment(withMoment(action.body, action.madeAt), _now());
        auto stepping = _senders.routes->stopAction(
            action.routeId, action.itemId, action.step, body, action.key);
        co_await std::move(stepping);
        break;
    }
    case FieldAction::Kind::Route: {
        const Json body = withSendingMoment(withMoment(action.body, action.madeAt), _now());
        auto stepping = _senders.routes->routeStep(action.routeId, action.step, body, action.key);
        co_await std::move(stepping);
        break;
    }
    case FieldAction::Kind::Step: {
        Json body = withSendingMoment(withMoment(action.body, action.madeAt), _now());
        // The follow-up task went before the completion: the completion names it once made.
        const QString followUpTask
            = action.followUpTaskKey.isEmpty() ? QString() : madeTask(action.followUpTaskKey);
        // When no task is known under the key, the field is left out and the completion goes all
        // the same.
        if (!followUpTask.isEmpty())
            body["follow_up_task_id"] = followUpTask.toStdString();
        co_await _senders.calendar->postActivityAction(
            action.activityId, action.step, body, action.key);
        // Reached only when the completion went through. If it throws, the id stays stored, and
        // the next try can still name the task.
        if (!action.followUpTaskKey.isEmpty())
            forgetMadeTask(action.followUpTaskKey);
        break;
    }
    }
}

QCoro::Task<OperationOutcome> FieldActionQueue::carryOut(PendingOperation operation)
{
    // Sent only as it was made: by its user, in its company. Another's waits for a session of
    // its own and holds nobody else's.
    if (!isMine(operation))
        co_return OperationOutcome { OperationOutcome::Kind::Held, {} };
    const FieldAction action = FieldAction::fromOperation(operation);
    std::exception_ptr failure;
    try {
        co_await deliver(action);
    } catch (...) {
        failure = std::current_exception();
    }
    // The service gets a failure as an outcome, not as an exception. Only a sent operation loses
    // its photo copies here: one that waits still needs them, and for a refused or set-aside one
    // keepAside() removes them.
    const OperationOutcome outcome = failure ? fieldOutcomeOf(failure) : OperationOutcome {};
    // The private copies of photos go once they have left the queue for good.
    if (outcome.kind == OperationOutcome::Kind::Sent)
        removeKeptFiles(operation.data.json());
    co_return outcome;
}

void FieldActionQueue::enqueue(FieldAction action)
{
    // The paths in `action` are replaced by those of the copies before toOperation() runs, so the
    // stored entry does not depend on the picked files. A copy that fails throws before the
    // service has been given anything, and the failure reaches the caller of submit().
    if (action.kind == FieldAction::Kind::Photo) {
        // The picked file may be a temporary one: the queue keeps a copy of its own.
        QDir().mkpath(_photoFolder);
        // QFile::copy() does not overwrite, so the action's key in the name keeps two photos
        // called "a.jpg" apart: key "k" gives "k-a.jpg".
        const QString copy = QDir(_photoFolder)
                                 .filePath(QString::fromLatin1(action.key) + u"-"_s
                                     + QFileInfo(action.filePath).fileName());
        if (!QFile::copy(action.filePath, copy))
            throw FieldActionLocalFailure(FieldActionLocalFailure::Reason::PhotoNotKept);
        action.filePath = copy;
    }
    // Each of a task's photos in a folder of its own, so that it keeps the name it is sent with.
    for (qsizetype index = 0; index < action.taskPhotos.size(); ++index) {
        const QString photo = action.taskPhotos[index];
        // With key "k" the first two photos go to the folders "k-0" and "k-1", so two of the same
        // name do not collide. removeKeptFiles() relies on there being one file per folder when it
        // removes the folder too.
        const QString folder
            = QDir(_photoFolder)
                  .filePath(QString::fromLatin1(action.key) + u"-"_s + QString::number(index));
        QDir().mkpath(folder);
        const QString copy = QDir(folder).filePath(uploadFileName(photo));
        if (!QFile::copy(photo, copy))
            throw FieldActionLocalFailure(FieldActionLocalFailure::Reason::PhotoNotKept);
        action.taskPhotos[index] = copy;
    }
    // The entry belongs to whoever is signed in at this moment; isMine() later compares the
    // session with the ids written here.
    _service->enqueue(action.toOperation(_signedIn(), _now()));
}

void FieldActionQueue::sendWaiting()
{
    _service->syncNow();
}

QList<WaitingFieldAction> FieldActionQueue::waiting(const QString &activityId) const
{
    // Route actions are left out even when they carry this activity's id; waitingAtStopsOf() gives
    // those made at its stops.
    return collect([&](const FieldAction &action) {
        return action.kind != FieldAction::Kind::RouteStop
            && action.kind != FieldAction::Kind::Route && action.activityId == activityId;
    });
}

QList<WaitingFieldAction> FieldActionQueue::waitingOnRoute(const QString &routeId) const
{
    return collect([&](const FieldAction &action) {
        return (action.kind == FieldAction::Kind::RouteStop
                   || action.kind == FieldAction::Kind::Route)
            && action.routeId == routeId;
    });
}

QList<WaitingFieldAction> FieldActionQueue::waitingAtStopsOf(const QString &activityId) const
{
    return collect([&](const FieldAction &action) {
        return action.kind == FieldAction::Kind::RouteStop && action.activityId == activityId;
    });
}

QList<WaitingFieldAction> FieldActionQueue::collect(
    const std::function<bool(const FieldAction &)> &belongs) const
{
    using Standing = WaitingFieldAction::Standing;
    // The list runs from what was refused or set aside, through what is queued, to what is still
    // in hand. Operations of another user or company do not show.
    QList<WaitingFieldAction> shown;
    QSet<QByteArray> queuedKeys;
    const auto add = [&](const PendingOperation &operation, Standing standing) {
        if (!operation.type.startsWith(kTypePrefix) || !isMine(operation))
            return;
        FieldAction action = FieldAction::fromOperation(operation);
        // Noted before `belongs` is asked, and for refused entries as well as queued ones, so that
        // an action still in hand is not listed a second time once it has reached either list.
        queuedKeys.insert(action.key);
        if (!belongs(action))
            return;
        // What keepAside() stored as the message; a waiting operation has no reason yet and gets
        // an empty one.
        const QString reason = standing == Standing::Waiting
            ? QString()
            : queuedText(operation.data.json(), "refusal");
        shown.append({ .id = operation.id,
            .action = std::move(action),
            .madeAt = operation.createdAt,
            .standing = standing,
            .reason = reason,
            .refusal = queuedText(operation.data.json(), "refusal_reason") });
    };
    // If reading or decoding throws, the entries gathered so far are kept, the failure is logged
    // and the actions in hand are still added.
    try {
        for (const PendingOperation &operation : readRefused())
            add(operation,
                operation.data.json().value("set_aside", false) ? Standing::SetAside
                                                                : Standing::Refused);
        for (const PendingOperation &operation : _service->pendingOperations())
            add(operation, Standing::Waiting);
    } catch (const std::exception &failure) {
        qDebug().noquote() << u"Reading the waiting field actions: "_s
                + QString::fromUtf8(failure.what());
    }
    // What is still being made here, unless it has just joined the queue.
    for (const WaitingFieldAction &each : _inHand)
        if (belongs(each.action) && !queuedKeys.contains(each.action.key))
            shown.append(each);
    return shown;
}

void FieldActionQueue::dismiss(const QString &id)
{
    QList<PendingOperation> refused = readRefused();
    // Both tests are needed: the stored list is shared by all who sign in on this machine, and an
    // entry of another user or company stays even if its id is given.
    refused.removeIf([&](const PendingOperation &each) { return each.id == id && isMine(each); });
    writeRefused(refused);
    emit changed();
}

void FieldActionQueue::keepAside(const PendingOperation &operation, const QString &message,
    bool byTheBackend, const QString &reason)
{
    PendingOperation kept = operation;
    Json data = kept.data.json();
    // The refusal is written into the operation's own data, so the stored list can use the same
    // text format as pending operations, and collect() reads these fields back from there.
    data["refusal"] = message.toStdString();
    if (!reason.isEmpty())
        data["refusal_reason"] = reason.toStdString();
    if (!byTheBackend)
        data["set_aside"] = true;
    kept.data = OpaqueJson(data);
    QList<PendingOperation> refused = readRefused();
    refused.append(kept);
    writeRefused(refused);
    // The entry is kept only to be shown, so its photo copies are not needed any more. It still
    // holds their paths, which lead nowhere from now on. They go after the entry has been written,
    // so that a stop in between leaves spare files and not a lost refusal.
    removeKeptFiles(data);
    // The completion that would have named the task does not go any more, so the id kept for it is
    // dropped here, as deliver() does after a completion that was sent.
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
    // Empty when no task was made under the key; deliver() takes that as "still to be made".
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
    // Only the current user's operations count. Those held for somebody else must not push this
    // user's steps into the queue when they could be sent at once.
    const QList<PendingOperation> queue = _service->pendingOperations();
    return std::any_of(queue.begin(), queue.end(), [this](const PendingOperation &each) {
        return each.type.startsWith(kTypePrefix) && isMine(each);
    });
}

bool FieldActionQueue::isMine(const PendingOperation &operation) const
{
    // A step queued before steps carried their company goes in the current one.
    const FieldActionAuthor now = _signedIn();
    const QString madeBy = queuedText(operation.data.json(), "user_id");
    const QString madeIn = queuedText(operation.data.json(), "company_id");
    // The test for an empty user matters when nobody is signed in: both ids are then empty and
    // would otherwise match. For user "u1" in company "c1", an entry of "u1" in "c2" is not
    // theirs, while one of "u1" without a company is.
    return !madeBy.isEmpty() && madeBy == now.userId
        && (madeIn.isEmpty() || madeIn == now.companyId);
}

FieldActionAuthor signedInAuthor(const AuthState &session)
{
    // Without a session both ids are empty, and isMine() then accepts no operation. A user without
    // a company gets an empty company id.
    if (!session.user)
        return FieldActionAuthor {};
    return FieldActionAuthor { .userId = session.user->id,
        .companyId = session.user->company ? session.user->company->id : QString() };
}

// Kept: the queue only writes, and what it shows is read from this machine's preferences, of
// which it is told by the sync service; no backend change notice concerns it.
std::shared_ptr<FieldActionQueue> createFieldActionQueue(state::Ref &ref)
{
    const auto service = ref.read(offlineSyncServiceProvider);
    const auto clock = ref.read(appClockProvider);
    // A folder among the application's own data and not a temporary one, since the copies may have
    // to last until a later run sends them.
    const QString folder
        = QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
              .filePath(u"waiting_photos"_s);
    // One author shared by the queue and the session listener below: the listener overwrites it,
    // and the queue reads it anew through its function each time, so a change of session takes
    // effect without the queue being rebuilt.
    const auto signedIn
        = std::make_shared<FieldActionAuthor>(signedInAuthor(ref.read(authProvider)));
    const FieldActionQueue::Senders senders { .calendar = ref.read(calendarDatasourceProvider),
        .tasks = ref.read(taskDatasourceProvider),
        .routes = ref.read(dailyRoutesDatasourceProvider),
        .projects = ref.read(projectsDataSourceProvider) };
    auto queue = std::make_shared<FieldActionQueue>(
        service, ref.read(preferencesSourceProvider), senders, [signedIn] { return *signedIn; },
        [clock] { return DateTime::fromQDateTime(clock->now()); }, folder);
    // Once a session is there, what waits from before (an earlier run included) is sent.
    ref.listen(authProvider, [signedIn, raw = queue.get()](const auto &, const AuthState &next) {
        *signedIn = signedInAuthor(next);
        // The author has been replaced before this, as it must be: carryOut() compares each
        // operation with it and would hold the new user's own entries against the old session.
        if (next.user)
            raw->sendWaiting();
    });
    // The first try waits for the next turn of the event loop, when the queue has been returned to
    // whoever asked for it. With the queue as context object the call is dropped if the queue is
    // gone by then.
    QTimer::singleShot(0, queue.get(), [raw = queue.get()] { raw->sendWaiting(); });
    return queue;
}
