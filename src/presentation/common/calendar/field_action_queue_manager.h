#pragma once

#include "core/services/pending_operation.h"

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

class CalendarDatasource;
class OfflineSyncService;
class PreferencesSource;
class TaskDatasource;
struct OperationOutcome;

/// Who makes a field action: the signed-in user and the company they work in (both empty when
/// nobody is signed in).
struct FieldActionAuthor {
    QString userId;
    QString companyId;
};

/// One step of the crew's work on an activity, as it is sent: a life-cycle step (`start`,
/// `travel`, `check-in`, `pause`, `resume`, `check-out`, `complete`), a checklist tick, the
/// activity's notes, a photo, an internal note without attachments, or a completion's
/// follow-up: its task (with the task's photos), its return visit and its paperwork release,
/// each with the fields it is made of in `body`.
struct FieldAction {
    enum class Kind {
        Step,
        ChecklistTick,
        Notes,
        Photo,
        InternalNote,
        FollowUpTask,
        ReturnVisit,
        Paperwork
    };
    Kind kind = Kind::Step;
    QString activityId;
    QString step; // the path's last part, for a life-cycle step
    nlohmann::ordered_json body; // null: sent without a body
    QString itemId; // the checklist item ticked
    QString itemTitle; // its title, to name it while it waits
    QString filePath; // the photo's file
    QString fileName; // the photo's name as uploaded
    QString photoType;
    /// Sent with every try, so that the backend carries the action out once.
    QByteArray key;
    /// When the user made it (the moment it is submitted, when not given): a life-cycle step
    /// carries it, so that the backend stores that moment and not the one the step arrives at.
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
    QString id;
    FieldAction action;
    DateTime madeAt;
    /// Empty while it waits; the backend's reason once it was refused.
    QString refusal;

    [[nodiscard]] bool refused() const { return !refusal.isEmpty(); }
};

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
    FieldActionQueue(std::shared_ptr<OfflineSyncService> service,
        std::shared_ptr<PreferencesSource> preferences,
        std::shared_ptr<CalendarDatasource> calendar, std::shared_ptr<TaskDatasource> tasks,
        std::function<FieldActionAuthor()> signedIn, std::function<DateTime()> now,
        QString photoFolder);
    ~FieldActionQueue() override;

    /// Sends the action, or queues it when it cannot reach the backend or others wait before
    /// it. A refusal by the backend reaches the caller.
    QCoro::Task<> submit(FieldAction action);

    /// What waits or was refused, oldest first; nothing when the queue cannot be read.
    [[nodiscard]] QList<WaitingFieldAction> waiting(const QString &activityId) const;
    /// Forgets a refused action the user has read.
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
    void keepRefused(const PendingOperation &operation, const QString &message);
    [[nodiscard]] QList<PendingOperation> readRefused() const;
    void writeRefused(const QList<PendingOperation> &operations);
    [[nodiscard]] bool anyWaiting() const;

    std::shared_ptr<OfflineSyncService> _service;
    std::shared_ptr<PreferencesSource> _preferences;
    std::shared_ptr<CalendarDatasource> _calendar;
    std::shared_ptr<TaskDatasource> _tasks;
    std::function<FieldActionAuthor()> _signedIn;
    std::function<DateTime()> _now;
    QString _photoFolder;
    bool _busy = false;
    QList<std::coroutine_handle<>> _waiting;
};

/// The outcome a queued action's failure comes to: not delivered (no server, no session) waits,
/// a server fault is tried again, any other answer is a refusal with the backend's message.
OperationOutcome fieldOutcomeOf(std::exception_ptr failure);

/// Whether the failure means the request never reached a backend that answered.
bool wasNotDelivered(std::exception_ptr failure);

/// Created at the application's start, so that what waits from an earlier run is sent.
std::shared_ptr<FieldActionQueue> createFieldActionQueue(state::Ref &ref);
inline const auto fieldActionQueueProvider
    = state::provider(createFieldActionQueue, state::Lifetime::KeepAlive);
