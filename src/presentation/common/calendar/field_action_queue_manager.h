#pragma once

#include "core/services/pending_operation.h"
#include "data/repositories/calendar/kept_activities.h"

#include "state/state.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

struct AuthState;
class CalendarDatasource;
class DailyRoutesDatasource;
class ProjectsDataSource;
class OfflineSyncService;
class PreferencesSource;
class TaskDatasource;
struct OperationOutcome;

/// Who makes a field action: the signed-in user and the company they work in (both empty when
/// nobody is signed in), whose kept copies of activities are theirs too.
using FieldActionAuthor = ActivityKeeper;

/// Who `session` has signed in, and in which company.
[[nodiscard]] FieldActionAuthor signedInAuthor(const AuthState &session);

/// One step of the crew's work on an activity, as it is sent: a life-cycle step (`start`,
/// `travel`, `check-in`, `pause`, `resume`, `check-out`, `complete`), a checklist tick, the
/// activity's notes, a photo, an internal note without attachments, a completion's
/// follow-up: its task (with the task's photos), its return visit and its paperwork release,
/// a step at a stop of a daily route (`navigate`, `start`, `complete`, `skip`), or the route's
/// own start and completion (`start`, `complete`), each with the fields it is made of in `body`.
struct FieldAction {
    enum class Kind {
        Step,
        ChecklistTick,
        Notes,
        Photo,
        InternalNote,
        FollowUpTask,
        ReturnVisit,
        Paperwork,
        RouteStop,
        ChecklistItem, // an item added to the activity's checklist (its title in `itemTitle`)
        ProjectNote, // the note of the activity's project (the project in `itemId`)
        Route, // the start or completion of a daily route (`routeId`)
    };
    Kind kind = Kind::Step;
    QString activityId;
    QString step; // the path's last part, for a life-cycle step or a stop's step
    QString routeId; // the route, for a stop's step (its stop in `itemId`)
    nlohmann::ordered_json body; // null: sent without a body
    QString itemId; // the checklist item ticked, or the route's stop
    QString itemTitle; // its title, to name it while it waits
    QString filePath; // the photo's file
    QString fileName; // the photo's name as uploaded
    QString photoType;
    /// Sent with every try, so that the backend carries the action out once.
    QByteArray key;
    /// When the user made it (the moment it is submitted, when not given): every step carries
    /// it, so that the backend stores that moment and not the one the step arrives at.
    std::optional<DateTime> madeAt;
    /// The follow-up task's photos, in the order they were added.
    QStringList taskPhotos;
    /// For a completion: the key of its follow-up task, whose id it carries once the task is made.
    QByteArray followUpTaskKey;

    /// The queue's form of the action, made by `author`; `now` dates it when it carries no
    /// moment of its own.
    [[nodiscard]] PendingOperation toOperation(
        const FieldActionAuthor &author, const DateTime &now) const;
    static FieldAction fromOperation(const PendingOperation &operation);
};

/// What the activity's page shows of an action that has not reached the backend.
struct WaitingFieldAction {
    /// Where it stands: on its way (made on this machine, or waiting for the server), refused
    /// by the backend, or set aside because this machine cannot send it.
    enum class Standing { Waiting, Refused, SetAside };

    QString id;
    FieldAction action;
    DateTime madeAt;
    Standing standing = Standing::Waiting;
    /// Why it was refused (the backend's words) or set aside (`localReasonKey`); empty while it
    /// waits.
    QString reason;
    /// The word the backend named its refusal with, when it named one.
    QString refusal;
    /// Still being made here (the position it carries is being sought): not queued yet.
    bool inHand = false;

    /// Out of the line: refused or set aside, kept until the user has read why.
    [[nodiscard]] bool standsAside() const { return standing != Standing::Waiting; }
};

/// A field action that cannot be sent from this machine, whatever the backend would say (the
/// file it carries is gone): it is set aside with its reason.
class FieldActionLocalFailure final : public std::runtime_error {
public:
    enum class Reason {
        PhotoFileGone, // the photo's kept copy is no longer there
        PhotoNotKept, // the photo could not be copied to be kept until it is sent
        CannotBeSent, // anything else of this machine's
    };
    explicit FieldActionLocalFailure(Reason reason);
    [[nodiscard]] Reason reason() const { return _reason; }

private:
    Reason _reason;
};

/// The word a set-aside action keeps its reason under, so that it reads in the language the
/// user has when it is shown; and back, none for a word of no reason.
[[nodiscard]] QString localReasonKey(FieldActionLocalFailure::Reason reason);
[[nodiscard]] std::optional<FieldActionLocalFailure::Reason> localReasonOfKey(const QString &key);

/// The crew's field actions when the backend does not answer: each one that could not be
/// delivered (and each made while others still wait, so that they arrive in the order they were
/// made) goes to the offline queue, kept in the preferences across restarts; the queue's passes
/// send them in order when the backend answers again, each under its own key so that none is
/// carried out twice. One the backend refuses leaves the queue and is kept with its reason until
/// the user has read it. A follow-up task made is kept by its key (across restarts too) until
/// its completion went, so that no try makes it again and the completion names it.
class FieldActionQueue final : public QObject {
    Q_OBJECT
public:
    /// `signedIn` names who is signed in now, and in which company: what one user made in a
    /// company is sent only in that user's session while that company is theirs.
    /// Where each kind of action is sent.
    struct Senders {
        std::shared_ptr<CalendarDatasource> calendar;
        std::shared_ptr<TaskDatasource> tasks;
        std::shared_ptr<DailyRoutesDatasource> routes;
        std::shared_ptr<ProjectsDataSource> projects;
    };

    FieldActionQueue(std::shared_ptr<OfflineSyncService> service,
        std::shared_ptr<PreferencesSource> preferences, Senders senders,
        std::function<FieldActionAuthor()> signedIn, std::function<DateTime()> now,
        QString photoFolder);
    ~FieldActionQueue() override;

    /// Gives the fields an action still needs (the position a check-in carries), once known.
    using Completion = std::function<QCoro::Task<nlohmann::ordered_json>()>;

    /// Sends the action, or queues it when it cannot reach the backend, the backend failed on
    /// it or is busy, or others wait before it. A refusal by the backend reaches the caller.
    /// With `completing`, the action shows as made at once and goes once its fields are in.
    QCoro::Task<> submit(FieldAction action, Completion completing = {});

    /// What the signed-in person made in this company on the activity that waits, was refused
    /// or was set aside, oldest first; nothing when the queue cannot be read.
    [[nodiscard]] QList<WaitingFieldAction> waiting(const QString &activityId) const;
    /// The same of the steps of the route and at its stops.
    [[nodiscard]] QList<WaitingFieldAction> waitingOnRoute(const QString &routeId) const;
    /// The same of the steps at the stops that are the activity, on any route.
    [[nodiscard]] QList<WaitingFieldAction> waitingAtStopsOf(const QString &activityId) const;
    /// Forgets a refused or set-aside action the user has read.
    void dismiss(const QString &id);
    /// Runs a pass over the queue now.
    void sendWaiting();

signals:
    void changed();

private:
    // Waits for the submission before it to end.
    struct Turn {
        QList<std::coroutine_handle<>> *waiting;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) { waiting->append(handle); }
        void await_resume() const noexcept { }
    };

    QCoro::Task<> takeTurnAndSend(FieldAction action, Completion completing);
    QCoro::Task<> sendOrQueue(FieldAction action);
    /// Gives the next waiting submission its turn, or frees the queue.
    void handOver();
    QCoro::Task<> deliver(FieldAction action);
    QCoro::Task<OperationOutcome> carryOut(PendingOperation operation);
    void enqueue(FieldAction action);
    /// The follow-up task made under `key`; empty while none was.
    [[nodiscard]] QString madeTask(const QByteArray &key) const;
    void keepMadeTask(const QByteArray &key, const QString &taskId);
    void forgetMadeTask(const QByteArray &key);
    /// What the signed-in person made that waits or stands aside and `belongs` takes.
    [[nodiscard]] QList<WaitingFieldAction> collect(
        const std::function<bool(const FieldAction &)> &belongs) const;
    void keepAside(const PendingOperation &operation, const QString &message, bool byTheBackend,
        const QString &reason = {});
    [[nodiscard]] QList<PendingOperation> readRefused() const;
    void writeRefused(const QList<PendingOperation> &operations);
    /// Whether the signed-in person has an action of this company in the queue.
    [[nodiscard]] bool anyWaiting() const;
    /// Whether the operation is the signed-in person's, made in the company they work in now.
    [[nodiscard]] bool isMine(const PendingOperation &operation) const;

    std::shared_ptr<OfflineSyncService> _service;
    std::shared_ptr<PreferencesSource> _preferences;
    Senders _senders;
    std::function<FieldActionAuthor()> _signedIn;
    std::function<DateTime()> _now;
    QString _photoFolder;
    bool _busy = false;
    QList<std::coroutine_handle<>> _waiting;
    QList<WaitingFieldAction> _inHand;
};

/// The outcome a queued action's failure comes to: not delivered (no server, no session) waits,
/// a server fault or a busy server (408, 429, 5xx) is tried again, after the wait the server
/// asked for, a local failure sets the action aside, any other answer is a refusal with the
/// backend's message.
OperationOutcome fieldOutcomeOf(std::exception_ptr failure);

/// Whether the backend failed on the request or was too busy for it, rather than refusing it.
bool isServerFault(std::exception_ptr failure);

/// Whether the failure means the request never reached a backend that answered.
bool wasNotDelivered(std::exception_ptr failure);

/// Created at the application's start, so that what waits from an earlier run is sent.
std::shared_ptr<FieldActionQueue> createFieldActionQueue(state::Ref &ref);
inline const auto fieldActionQueueProvider
    = state::provider(createFieldActionQueue, state::Lifetime::KeepAlive);
