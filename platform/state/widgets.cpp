/*
 * Ties a subscription's life to a QObject by storing it in a child object, which Qt deletes
 * together with its parent.
 */
#include "state/widgets.h"

namespace state {

namespace {

class SubscriptionHolder final : public QObject {
public:
    SubscriptionHolder(QObject *owner, Subscription subscription)
        : QObject(owner)
        , _subscription(std::move(subscription))
    { }

private:
    Subscription _subscription;
};

} // namespace

void keepUntilDestroyed(QObject *owner, Subscription subscription)
{
    new SubscriptionHolder(owner, std::move(subscription));
}

} // namespace state
