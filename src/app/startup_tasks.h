#pragma once

#include "app/startup_log.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace state {
class Container;
}

/// One task of the parallel start-up and the lines it logs.
struct StartupTask {
    std::function<QCoro::Task<>()> operation;
    std::optional<std::chrono::milliseconds> timeout; // none: waited for until it ends
    QString successLine; // empty: the task logs its own progress
    QString timeoutLine;
    QString failurePrefix; // followed by the failure's text
};

/// Starts every task at once and completes when each has finished, failed or timed out. A task
/// that times out logs its time-out line, then its success line, and counts as finished; its
/// operation may still end later, unobserved. Never fails.
QCoro::Task<> runParallelStartup(QList<StartupTask> tasks, StartupLog log);

/// The operations of the six start-up tasks, replaceable in tests.
struct StartupOperations {
    std::function<QCoro::Task<>()> appInfo;
    std::function<QCoro::Task<>()> preloadTheme;
    std::function<QCoro::Task<>()> facilityScope;
    std::function<QCoro::Task<>()> projectFacilityPreference;
    std::function<QCoro::Task<>()> pushMessaging;
    std::function<QCoro::Task<>()> badge;
};

struct StartupTimeouts {
    std::chrono::milliseconds preloadTheme { 5000 };
    std::chrono::milliseconds facilityScope { 5000 };
    std::chrono::milliseconds projectFacilityPreference { 5000 };
    std::chrono::milliseconds pushMessaging { 8000 };
};

/// The application's own operations: theme and facility preferences read into `container`, which
/// must outlive them.
StartupOperations applicationStartupOperations(state::Container &container, StartupLog log);

/// The six tasks in their order, with their lines and time-outs.
QList<StartupTask> startupTasks(
    const StartupOperations &operations, const StartupTimeouts &timeouts);

/// The badge task: logs its start and end; never fails.
QCoro::Task<> startupBadgeService(StartupLog log);
