#pragma once

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

class ApiMutationEvents;

namespace state {
class Container;
}

/// The backend resources whose views show amounts: refreshed again once money changes settle.
const QStringList &moneyResources();
/// Whether a changed path concerns money (quotes, orders, invoices, payments, deposits, refunds).
bool isMoneyPath(const QString &path);

/// Refreshes the money views once a burst of money changes has settled, so amounts shown
/// elsewhere catch up with what the backend worked out from the change (a payment settles an
/// invoice, a quote's total moves its project's).
class BillingFreshnessService {
public:
    static constexpr std::chrono::milliseconds kDelay { 300 };

    /// Refreshes the views of `container` after the money changes that `events` tells.
    BillingFreshnessService(state::Container &container, std::shared_ptr<ApiMutationEvents> events);
    ~BillingFreshnessService();
    BillingFreshnessService(const BillingFreshnessService &) = delete;
    BillingFreshnessService &operator=(const BillingFreshnessService &) = delete;

    /// Starts listening to the change notices; a second call changes nothing.
    void start();
    void dispose();

private:
    void onChange(const QString &path);

    state::Container &_container;
    std::shared_ptr<ApiMutationEvents> _events;
    QMetaObject::Connection _subscription;
    QTimer _pending;
};
