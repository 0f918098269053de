/*
 * Starts a list of start-up operations side by side and resumes the caller when a shared count of
 * unfinished tasks reaches zero. For each task, the operation and an optional timer share one
 * outcome flag: whichever comes first sets it, logs and lowers the count, and the other then does
 * nothing. The application's operations are built from the container, paired with their log lines
 * and limits in a list, and that list is what gets run. The flag and the count are plain values
 * without locking, so these callbacks must run on one thread.
 */
#include "app/startup_tasks.h"

#include "core/network/facility_scope_cache.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/project_facility_preference_cache.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/app_info.h"
#include "presentation/common/providers/theme_provider.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <memory>

using namespace Qt::StringLiterals;

/// Counts the tasks that are still to finish and tells when none is left.
class StartupJoin final : public QObject {
    Q_OBJECT

public:
    // The number given must equal the number of finishOne calls to come. With zero, the join is
    // done from the start and the signal is never emitted, so isDone has to be asked before
    // waiting.
    explicit StartupJoin(qsizetype pending)
        : _pending(pending)
    { }

    [[nodiscard]] bool isDone() const { return _pending == 0; }

    void finishOne()
    {
        // Signals only on the step from one to zero. A task counted twice would release the waiter
        // while another task is still running.
        if (--_pending == 0)
            emit done();
    }

signals:
    void done();

private:
    qsizetype _pending;
};

namespace {

// Shared by a task's operation and its time-out: whichever comes first settles the task.
struct TaskOutcome {
    bool settled = false;
};

void driveTask(const StartupTask &task, const StartupLog &log,
    const std::shared_ptr<TaskOutcome> &outcome, StartupJoin *join)
{
    // The task is captured by value because the reference points into the caller's list, which may
    // be gone while a timed-out operation is still running.
    runForOwner(
        join,
        [task, log, outcome, guard = QPointer<StartupJoin>(join)]() -> QCoro::Task<> {
            co_await task.operation();
            // The time-out has already logged and counted this task, so a late end must leave both
            // alone.
            if (outcome->settled)
                co_return;
            outcome->settled = true;
            if (!task.successLine.isEmpty())
                log(task.successLine);
            // The operation may end after the join is destroyed; the guarded pointer is null by
            // then.
            if (guard)
                guard->finishOne();
        },
        [failurePrefix = task.failurePrefix, log, outcome, join](std::exception_ptr failure) {
            if (outcome->settled)
                return;
            // Set before logging and counting, so the timer finds the task settled. With the
            // prefix "⚠️ AppInfo error: " and a failure "disk full", the line reads "⚠️ AppInfo
            // error: disk full".
            outcome->settled = true;
            log(failurePrefix + failureText(failure));
            join->finishOne();
        });
}

void armTimeout(const StartupTask &task, const StartupLog &log,
    const std::shared_ptr<TaskOutcome> &outcome, StartupJoin *join)
{
    if (!task.timeout)
        return;
    // The join is the timer's context object: Qt drops the callback once the join is destroyed, so
    // the plain pointer is not used after that.
    QTimer::singleShot(*task.timeout, join,
        [join, log, outcome, timeoutLine = task.timeoutLine, successLine = task.successLine] {
            if (outcome->settled)
                return;
            outcome->settled = true;
            log(timeoutLine);
            log(successLine);
            join->finishOne();
        });
}

} // namespace

// Both parameters are taken by value, so the coroutine keeps its own copies while it is suspended.
QCoro::Task<> runParallelStartup(QList<StartupTask> tasks, StartupLog log)
{
    log(u"🔍 [Startup] Parallel init (firebase=true)..."_s);
    const auto join = std::make_unique<StartupJoin>(tasks.size());
    for (const StartupTask &task : tasks) {
        auto outcome = std::make_shared<TaskOutcome>();
        // The timer is armed first, so the limit also covers what the operation does before it
        // first suspends.
        armTimeout(task, log, outcome, join.get());
        driveTask(task, log, outcome, join.get());
    }
    // Operations that never suspend can all finish inside the loop above. The signal has then
    // already been emitted, and waiting for it would never end.
    if (!join->isDone()) {
        StartupJoin *waited = join.get();
        co_await qCoro(waited, &StartupJoin::done);
    }
}

QCoro::Task<> startupBadgeService(StartupLog log)
{
    log(u"🔍 [Startup] Starting BadgeService..."_s);
    // This desktop build shows no badge on the application's icon: nothing to set up or clear.
    log(u"✅ [Startup] BadgeService OK"_s);
    // Makes this function a coroutine, as it awaits nothing itself.
    co_return;
}

StartupOperations applicationStartupOperations(state::Container &container, StartupLog log)
{
    return {
        .appInfo = [info = container.read(appInfoProvider)]() -> QCoro::Task<> {
            info->load();
            co_return;
        },
        .preloadTheme = [&container]() -> QCoro::Task<> {
            // Runs to its end without suspending, so the task's time-out cannot interrupt it: the
            // timer fires only when the event loop turns again.
            AppThemeNotifier::preloadTheme(container);
            co_return;
        },
        .facilityScope = [cache = container.read(facilityScopeCacheProvider)]() -> QCoro::Task<> {
            co_await cache->load();
        },
        .projectFacilityPreference
        = [cache = container.read(projectFacilityPreferenceCacheProvider)]() -> QCoro::Task<> {
            co_await cache->load();
        },
        // The desktop build has no push-messaging client: the step has no work.
        .pushMessaging = []() -> QCoro::Task<> { co_return; },
        .badge = [log] { return startupBadgeService(log); },
    };
}

QList<StartupTask> startupTasks(
    const StartupOperations &operations, const StartupTimeouts &timeouts)
{
    // Each entry gives, in order, the operation, limit, success line, time-out line and failure
    // prefix. An entry without a limit leaves the time-out line empty, since no timer is armed for
    // it. The badge entry has no lines because its operation logs its own.
    return {
        { operations.appInfo, std::nullopt, u"✅ [Startup] AppInfo OK"_s, {},
            u"⚠️ AppInfo error: "_s },
        { operations.preloadTheme, timeouts.preloadTheme, u"✅ [Startup] PreloadTheme OK"_s,
            u"⚠️ PreloadTheme timeout - continuing startup"_s,
            u"⚠️ PreloadTheme error: "_s },
        { operations.facilityScope, timeouts.facilityScope, u"✅ [Startup] FacilityScopeCache OK"_s,
            u"⚠️ FacilityScopeCache timeout - continuing startup"_s,
            u"⚠️ FacilityScopeCache error: "_s },
        { operations.projectFacilityPreference, timeouts.projectFacilityPreference,
            u"✅ [Startup] ProjectFacilityPreferenceCache OK"_s,
            u"⚠️ ProjectFacilityPreferenceCache timeout - continuing startup"_s,
            u"⚠️ ProjectFacilityPreferenceCache error: "_s },
        { operations.pushMessaging, timeouts.pushMessaging, u"✅ [Startup] Firebase OK"_s,
            u"⚠️ Firebase initialization timeout - continuing startup"_s,
            u"❌ Firebase error: "_s },
        { operations.badge, std::nullopt, {}, {}, {} },
    };
}

#include "startup_tasks.moc"
