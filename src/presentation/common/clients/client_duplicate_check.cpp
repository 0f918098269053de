/*
 * Runs duplicate searches for a typed name and keeps the newest result for whoever listens to
 * `changed`. `nameChanged` restarts the timer, whose timeout starts `runCheck`; `hasExactMatches`
 * skips the pause and searches at once. Both share `_generation`: a search remembers its number
 * and drops its answer if the number has moved on meanwhile.
 */
#include "presentation/common/clients/client_duplicate_check.h"

#include "core/providers/shared_state_providers.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/clock_timer.h"
#include "presentation/common/clients/client_duplicates.h"

#include "state/container.h"

#include <QPointer>

namespace {

constexpr auto kTypingPause = std::chrono::seconds(2);

} // namespace

ClientDuplicateCheck::ClientDuplicateCheck(
    state::Scope &scope, std::function<QString()> currentName, QObject *parent)
    : QObject(parent)
    , _scope(scope)
    , _currentName(std::move(currentName))
    , _pause(new ClockTimer(scope.read(appClockProvider), this))
{
    connect(_pause, &ClockTimer::timeout, this, [this] {
        const int generation = _generation;
        runForOwner(this, [this, generation] { return runCheck(generation); });
    });
}

void ClientDuplicateCheck::nameChanged(const QString &text)
{
    _pause->stop();
    ++_generation;
    // Avoids a `changed` signal on each keystroke when nothing is on show.
    if (!_candidates.isEmpty() || _searching)
        show(false, {});
    if (!text.trimmed().isEmpty())
        _pause->start(kTypingPause);
}

QCoro::Task<> ClientDuplicateCheck::runCheck(int generation)
{
    const QString name = _currentName().trimmed();
    if (name.isEmpty())
        co_return;
    QPointer<ClientDuplicateCheck> self(this);
    show(true, _candidates);
    auto finding = findDuplicateClients(_scope, name);
    QList<Client> found = co_await std::move(finding);
    // During the wait the object may have been destroyed, so `self` is tested before any member is
    // read.
    if (!self || _generation != generation)
        co_return;
    _lastSearchedName = name;
    show(false, std::move(found));
}

QCoro::Task<bool> ClientDuplicateCheck::hasExactMatches(QString name)
{
    name = name.trimmed();
    if (_lastSearchedName == name)
        co_return false;
    QPointer<ClientDuplicateCheck> self(this);
    _pause->stop();
    // Raising the number abandons a timed search still running, which then never clears
    // `_searching`; the `show` below does it.
    const int generation = ++_generation;
    auto finding = findDuplicateClients(_scope, name);
    const QList<Client> similar = co_await std::move(finding);
    QList<Client> exact = exactDuplicateClients(similar, name);
    if (!self || _generation != generation)
        co_return false;
    _lastSearchedName = name;
    const bool found = !exact.isEmpty();
    // With no exact match the similar names already found stay listed.
    show(false, found ? std::move(exact) : _candidates);
    co_return found;
}

void ClientDuplicateCheck::show(bool searching, QList<Client> candidates)
{
    _searching = searching;
    _candidates = std::move(candidates);
    emit changed();
}
