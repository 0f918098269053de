/*
 * Races the reporter's start against a timer and lets the first to finish end the wait.
 * `ReporterWait` holds the outcome, and a settled wait makes the later handlers stand back. The
 * success path settles without calling `startApp`, which is left to the starter, whereas time-out
 * and failure call it themselves.
 */
#include "app/reporter_start.h"

#include "core/tasks/run_for_owner.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <memory>

using namespace Qt::StringLiterals;

/// Settles the wait for the reporter once: by its end, its failure or the time-out.
class ReporterWait final : public QObject {
    Q_OBJECT

public:
    [[nodiscard]] bool isSettled() const { return _settled; }

    void settle()
    {
        // Set before the signal, so that code resumed by it already finds the wait settled.
        _settled = true;
        emit settled();
    }

signals:
    void settled();

private:
    bool _settled = false;
};

namespace {

// Holds the wait by a guarded pointer: the reporter may end long after nobody waits any more.
void driveReporter(const ReporterStarter &start, const std::function<void()> &startApp,
    const StartupLog &log, ReporterWait *wait)
{
    runForOwner(
        wait,
        [start, startApp, guard = QPointer<ReporterWait>(wait)]() -> QCoro::Task<> {
            QCoro::Task<> starting = start(startApp);
            co_await std::move(starting);
            if (guard && !guard->isSettled())
                guard->settle();
        },
        [startApp, log, wait](std::exception_ptr failure) {
            // A failure after the time-out is dropped without a log line, as the application was
            // started then.
            if (wait->isSettled())
                return;
            log(u"⚠️ Sentry init failed - starting app: "_s + failureText(failure));
            startApp();
            wait->settle();
        });
}

} // namespace

QCoro::Task<> startReporterThenApp(
    ReporterStart reporter, std::function<void()> startApp, StartupLog log)
{
    if (!reporter.enabled) {
        startApp();
        co_return;
    }
    const auto wait = std::make_unique<ReporterWait>();
    ReporterWait *waited = wait.get();
    // With `waited` as its context the timer is cancelled when the wait is destroyed: a reporter
    // ready after 2 s leaves no time-out to fire at 8 s.
    QTimer::singleShot(reporter.timeout, waited, [waited, startApp, log] {
        if (waited->isSettled())
            return;
        log(u"⚠️ Sentry init timeout - starting app without waiting"_s);
        startApp();
        waited->settle();
    });
    driveReporter(reporter.start, startApp, log, waited);
    // The call above may settle the wait before it returns; awaiting the signal after it was
    // emitted would not resume.
    if (!waited->isSettled())
        co_await qCoro(waited, &ReporterWait::settled);
}

#include "reporter_start.moc"
