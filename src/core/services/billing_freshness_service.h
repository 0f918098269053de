#pragma once

#include "state/providers.h"

#include <QMetaObject>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <memory>

namespace state {
class Container;
}

/// The views that show amounts, in the order they are refreshed after a money change.
const QStringList &moneyViewProviderNames();
/// Whether a changed path concerns money (quotes, orders, invoices, payments, deposits, refunds).
bool isMoneyPath(const QString &path);

/// Refreshes the money views once a burst of money changes has settled, so amounts shown
/// elsewhere catch up with what the user just changed.
class BillingFreshnessService {
public:
    static constexpr std::chrono::milliseconds kDelay { 300 };

    explicit BillingFreshnessService(state::Container &container);
    ~BillingFreshnessService();
    BillingFreshnessService(const BillingFreshnessService &) = delete;
    BillingFreshnessService &operator=(const BillingFreshnessService &) = delete;

    /// Starts listening to the change notices; a second call changes nothing.
    void start();
    void dispose();

private:
    void onChange(const QString &path);

    state::Container &_container;
    QMetaObject::Connection _subscription;
    QTimer _pending;
};

/// Created and started on first read; ends with the container.
inline const auto billingFreshnessServiceProvider = state::provider(
    [](state::Ref &ref) {
        auto service = std::make_shared<BillingFreshnessService>(ref.container());
        service->start();
        ref.onDispose([weak = std::weak_ptr(service)] {
            if (const auto alive = weak.lock())
                alive->dispose();
        });
        return service;
    },
    state::Lifetime::KeepAlive);
