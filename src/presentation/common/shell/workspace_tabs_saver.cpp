/*
 * Gathers quick changes of the tabs into one save and keeps saves from overlapping. schedule()
 * holds the newest state and restarts the timer; fire() takes its saved form and either starts the
 * sending coroutine or, while one runs, leaves the list in a single waiting slot. The coroutine
 * empties that slot before it ends, so `_sending` stays true across the whole chain.
 */
#include "presentation/common/shell/workspace_tabs_saver.h"

#include "core/errors/failure_log.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"

#include <QPointer>

using namespace Qt::StringLiterals;

WorkspaceTabsSaver::WorkspaceTabsSaver(
    Send send, std::shared_ptr<const AppClock> clock, QObject *parent)
    : QObject(parent)
    , _send(std::move(send))
    , _timer(new ClockTimer(std::move(clock), this))
{
    connect(_timer, &ClockTimer::timeout, this, &WorkspaceTabsSaver::fire);
}

void WorkspaceTabsSaver::schedule(WorkspaceTabsState state)
{
    _scheduled = std::move(state);
    // Changes at 0 ms and 600 ms lead to one save, at 1600 ms.
    _timer->start(kQuietTime);
}

// A send already on its way is not stopped, and `_sending` stays set until it ends.
void WorkspaceTabsSaver::cancel()
{
    _timer->stop();
    _scheduled.reset();
    _waiting.reset();
}

bool WorkspaceTabsSaver::isPending() const
{
    return _timer->isActive() || _waiting.has_value();
}

void WorkspaceTabsSaver::fire()
{
    if (!_scheduled)
        return;
    QList<SavedWorkspaceTab> tabs = savedFormOf(*_scheduled);
    _scheduled.reset();
    if (_sending) {
        _waiting = std::move(tabs);
        return;
    }
    startSending(std::move(tabs));
}

void WorkspaceTabsSaver::startSending(QList<SavedWorkspaceTab> tabs)
{
    _sending = true;
    runForOwner(this, [this, tabs] { return sendAll(tabs); });
}

QCoro::Task<> WorkspaceTabsSaver::sendAll(QList<SavedWorkspaceTab> first)
{
    QPointer<WorkspaceTabsSaver> self(this);
    QList<SavedWorkspaceTab> tabs = std::move(first);
    while (true) {
        try {
            QCoro::Task<> sent = _send(tabs);
            co_await std::move(sent);
        } catch (...) {
            // A failure does not leave the loop, so a waiting save still gets its turn.
            logIgnoredFailure(u"[WorkspaceTabs] saving the open tabs"_s, std::current_exception());
        }
        if (!self)
            co_return;
        emit saveFinished();
        // A slot of saveFinished() may delete the saver, so this is checked again before members
        // are used.
        if (!self)
            co_return;
        if (!_waiting) {
            _sending = false;
            co_return;
        }
        tabs = std::move(*_waiting);
        _waiting.reset();
    }
}
