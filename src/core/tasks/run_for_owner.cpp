/*
 * Runs detached coroutine work on behalf of a QObject. `runForOwner` checks its arguments, takes
 * the owner's class name and drops the task it gets back; `runGuarded` awaits the work inside its
 * own frame, catches what it throws, logs it, and then calls the failure handler if the owner
 * still exists.
 */
#include "core/tasks/run_for_owner.h"

#include "core/errors/failure_log.h"

#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcOwnedWork, "torvanel.tasks")

// The parameters live in the frame, so the work's captures outlive each of its co_awaits.
QCoro::Task<> runGuarded(
    QPointer<QObject> owner, QString ownerName, OwnedWork work, OwnedFailure onFailure)
{
    // Holding the exception here keeps it alive past the catch block, for both the log and the
    // handler.
    std::exception_ptr failure;
    try {
        co_await work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    qCWarning(lcOwnedWork).noquote() << ownerName + u": task failed: "_s + describeFailure(failure);
    // Checked after the await, since the owner may have been destroyed meanwhile, which clears the
    // QPointer.
    if (!owner || !onFailure)
        co_return;
    try {
        onFailure(failure);
    } catch (...) {
        logIgnoredFailure(ownerName + u": handling a task's failure"_s, std::current_exception());
    }
}

} // namespace

void runForOwner(QObject *owner, OwnedWork work, OwnedFailure onFailure)
{
    Q_ASSERT(owner && work);
    if (!owner || !work)
        return;
    QString ownerName = QString::fromUtf8(owner->metaObject()->className());
    runGuarded(QPointer(owner), std::move(ownerName), std::move(work), std::move(onFailure));
}
