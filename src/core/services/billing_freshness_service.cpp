/*
 * Gathers bursts of change notices into one refresh of the money views. Once start() has
 * connected, a notice whose path concerns money restarts a single-shot timer, and its expiry tells
 * the container that the money resources changed. dispose() cuts both halves, the subscription and
 * the waiting timer, and the destructor runs it too.
 */
#include "core/services/billing_freshness_service.h"

#include "core/network/api_mutation_events.h"
#include "core/network/backend_resources.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

const QStringList &moneyResources()
{
    static const QStringList resources { backendresource::quotes, backendresource::orders,
        backendresource::invoices, backendresource::payments, backendresource::projects };
    return resources;
}

bool isMoneyPath(const QString &path)
{
    static const QStringList fragments { u"/quotes"_s, u"/orders"_s, u"/invoices"_s, u"/payments"_s,
        u"/payment-plans"_s, u"/record-deposit"_s, u"/deposit"_s, u"/refund"_s };
    for (const QString &fragment : fragments) {
        // A match anywhere in the path counts, so "/api/orders/12/notes" is a money path through
        // "/orders".
        if (path.contains(fragment))
            return true;
    }
    return false;
}

BillingFreshnessService::BillingFreshnessService(
    state::Container &container, std::shared_ptr<ApiMutationEvents> events)
    : _container(container)
    , _events(std::move(events))
{
    _pending.setSingleShot(true);
    _pending.setInterval(kDelay);
    // A coarse timer may fire up to 5% early; the refresh must come no sooner than the delay.
    _pending.setTimerType(Qt::PreciseTimer);
    QObject::connect(&_pending, &QTimer::timeout, &_pending,
        [this] { _container.resourcesChanged(moneyResources()); });
}

BillingFreshnessService::~BillingFreshnessService()
{
    dispose();
}

void BillingFreshnessService::start()
{
    if (_subscription)
        return;
    _subscription = QObject::connect(_events.get(), &ApiMutationEvents::changed, &_pending,
        [this](const QString &path) { onChange(path); });
}

void BillingFreshnessService::dispose()
{
    // A refresh still waiting is dropped, not sent early. Clearing the handle below lets start()
    // connect again.
    _pending.stop();
    QObject::disconnect(_subscription);
    _subscription = {};
}

void BillingFreshnessService::onChange(const QString &path)
{
    // Starting a running timer restarts it: notices at 0 ms and 200 ms give one refresh at about
    // 500 ms.
    if (isMoneyPath(path))
        _pending.start();
}
