#include "app/auto_error_tickets.h"

#include "app/auto_error_ticket.h"
#include "app/reported_error_keys.h"
#include "core/tasks/run_for_owner.h"
#include "core/utils/time/app_clock.h"

#include <QDebug>
#include <QPointer>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Gateway and proxy failures say the backend is unreachable or deploying, not that it is broken.
constexpr std::array kInfrastructureStatuses { 502, 503, 504, 521, 522, 523 };

bool isInfrastructureFailure(int status)
{
    return std::ranges::find(kInfrastructureStatuses, status) != kInfrastructureStatuses.end();
}

QString requestSummary(const UnexpectedErrorContext &failure)
{
    return failure.method + u' ' + failure.path + u" → "_s + QString::number(failure.statusCode);
}

} // namespace

AutoErrorTickets::AutoErrorTickets(std::shared_ptr<SupportDataSource> dataSource,
    std::shared_ptr<PreferencesSource> preferences, std::shared_ptr<const AppClock> clock,
    std::chrono::milliseconds batchDelay, QObject *parent)
    : QObject(parent)
    , _dataSource(std::move(dataSource))
    , _preferences(std::move(preferences))
    , _clock(std::move(clock))
{
    _errorBatchTimer.setSingleShot(true);
    _errorBatchTimer.setInterval(batchDelay);
    connect(&_errorBatchTimer, &QTimer::timeout, this, &AutoErrorTickets::flush);
}

void AutoErrorTickets::registerWithManager(UnexpectedErrorManager &manager)
{
    if (std::optional<QSet<QString>> keys = ReportedErrorKeys::load(*_preferences, _clock->now()))
        _reportedErrorKeys = std::move(*keys);
    // The manager keeps its listener for the whole run; once this object is gone the listener
    // drops what it gets instead of reaching freed memory.
    manager.setOnUnexpectedError([self = QPointer(this)](const UnexpectedErrorContext &failure) {
        if (self)
            self->report(failure);
    });
}

void AutoErrorTickets::stop()
{
    _stopped = true;
    _errorBatchTimer.stop();
    _pendingErrors.clear();
}

void AutoErrorTickets::report(const UnexpectedErrorContext &failure)
{
    if (_stopped)
        return;
    if (isInfrastructureFailure(failure.statusCode)) {
        qInfo().noquote() << u"[AutoTicket] Skipped infra error: "_s + requestSummary(failure);
        return;
    }
    const QString key = errorKey(failure);
    if (_reportedErrorKeys.contains(key))
        return;
    _reportedErrorKeys.insert(key);
    ReportedErrorKeys::persist(*_preferences, key, _clock->now());
    qInfo().noquote() << u"[AutoTicket] Queuing error: "_s + requestSummary(failure);
    _pendingErrors.append(failure);
    _errorBatchTimer.start();
}

void AutoErrorTickets::flush()
{
    if (_pendingErrors.isEmpty())
        return;
    const QList<UnexpectedErrorContext> batch = std::exchange(_pendingErrors, {});
    // A lost ticket is not retried: its failures stay remembered for a day either way.
    runForOwner(this, [dataSource = _dataSource, ticket = autoErrorTicket(batch, _clock->now())] {
        return send(dataSource, ticket);
    });
}

QCoro::Task<> AutoErrorTickets::send(
    std::shared_ptr<SupportDataSource> dataSource, NewTicket ticket)
{
    const SupportTicket created = co_await dataSource->createTicket(ticket);
    Q_UNUSED(created);
}
