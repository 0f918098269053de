#include "core/services/billing_freshness_service.h"

#include "core/network/api_mutation_events.h"
#include "core/utils/provider_registry.h"

using namespace Qt::StringLiterals;

const QStringList &moneyViewProviderNames()
{
    static const QStringList names {
        u"projectDetailsBundleProvider"_s,
        u"projectDetailProvider"_s,
        u"projectsKanbanProvider"_s,
        u"quotesProvider"_s,
        u"quotesListProvider"_s,
        u"quoteDetailProvider"_s,
        u"projectQuotesOnlyProvider"_s,
        u"projectDocumentsProvider"_s,
        u"ordersListProvider"_s,
        u"orderDetailProvider"_s,
        u"projectOrdersProvider"_s,
        u"invoicesProvider"_s,
        u"invoiceProvider"_s,
        u"invoiceStatsProvider"_s,
        u"projectInvoicesProvider"_s,
        u"paymentsProvider"_s,
        u"paymentProvider"_s,
        u"invoicePaymentsProvider"_s,
        u"projectPaymentsProvider"_s,
        u"clientPaymentsProvider"_s,
        u"paymentStatsProvider"_s,
    };
    return names;
}

bool isMoneyPath(const QString &path)
{
    static const QStringList fragments { u"/quotes"_s, u"/orders"_s, u"/invoices"_s, u"/payments"_s,
        u"/payment-plans"_s, u"/record-deposit"_s, u"/deposit"_s, u"/refund"_s };
    for (const QString &fragment : fragments) {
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
        [this] { ProviderRegistry::invalidate(moneyViewProviderNames(), _container); });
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
    _pending.stop();
    QObject::disconnect(_subscription);
    _subscription = {};
}

void BillingFreshnessService::onChange(const QString &path)
{
    if (isMoneyPath(path))
        _pending.start();
}
