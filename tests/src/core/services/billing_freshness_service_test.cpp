/*
 * Checks that a change to a path carrying money refreshes the views of the money resources, once
 * per burst of changes. The fixture listens to one view per resource and notes the name of each
 * that is rebuilt; tests send paths through the mutation events and then look at that list. These
 * tests run on real time, with a quiet period of about 300 ms, so they measure gaps and allow for
 * a slow machine. The last test takes the service from a container instead of building it.
 */
#include "core/services/billing_freshness_service.h"

#include "core/network/api_mutation_events.h"
#include "core/services/billing_freshness_service_provider.h"

#include "support/printers.h"
#include "support/wait.h"

#include "state/state.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct MoneyCase {
    const char *name;
    const char *path;
    bool money;
};

class MoneyPath : public testing::TestWithParam<MoneyCase> { };

TEST_P(MoneyPath, CountsPathsThatCarryAmounts)
{
    EXPECT_EQ(isMoneyPath(QString::fromUtf8(GetParam().path)), GetParam().money);
}

// The word has to start a path segment, so /projectquotes does not count, and money may sit deeper
// in the path, as in /projects/4/quotes. A credit limit does not count.
INSTANTIATE_TEST_SUITE_P(Paths, MoneyPath,
    testing::Values(MoneyCase { "quote", "/quotes/12", true },
        MoneyCase { "projectQuotes", "/projects/4/quotes", true },
        MoneyCase { "order", "/orders/3/cancel", true }, MoneyCase { "invoice", "/invoices", true },
        MoneyCase { "payment", "/payments/9/refund", true },
        MoneyCase { "paymentPlan", "/projects/4/payment-plans", true },
        MoneyCase { "recordDeposit", "/quotes/8/record-deposit", true },
        MoneyCase { "depositRequest", "/quotes/8/deposit-request", true },
        MoneyCase { "refund", "/refund", true },
        MoneyCase { "projectNotes", "/projects/4/notes", false },
        MoneyCase { "creditLimit", "/clients/3/credit-limit", false },
        MoneyCase { "fragmentWithoutSlash", "/projectquotes", false }),
    [](const auto &info) { return std::string(info.param.name); });

// Never reset, so a rebuilt view differs from its last value in any test; an equal value might not
// be reported to the listeners.
int moneyViewBuilds = 0;

// A view of one money resource; each build answers a new value, so that its listeners hear it.
int countBuild(state::Ref &ref, QString resource)
{
    ref.reads({ resource });
    return ++moneyViewBuilds;
}

const auto moneyViewProvider = state::providerFamily<QString>(countBuild);

// A shown view of every money resource, and the resources refreshed since the fixture began.
class BillingFreshness : public testing::Test {
protected:
    void SetUp() override { watchEveryMoneyView(container); }

    void watchEveryMoneyView(state::Container &watched)
    {
        for (const QString &resource : moneyResources()) {
            // The values are ignored, as being called at all is the sign of a refresh. The
            // callback writes to the fixture, and the subscription is kept in the list so that it
            // goes on listening.
            views.push_back(watched.listen(moneyViewProvider(resource),
                [this, resource](const std::optional<int> &, int) { refreshed.append(resource); }));
        }
    }

    bool swept(std::chrono::milliseconds within = 2s)
    {
        // Returns at the first refresh, not at the end of the sweep. Tests that expect silence
        // wait out the whole time, so they pass 500 ms, which is longer than the quiet period.
        return testsupport::waitUntil([&] { return !refreshed.isEmpty(); }, within);
    }

    state::Container container;
    // Declared after the container and so destroyed before it.
    std::vector<state::Subscription> views;
    QStringList refreshed;
    std::shared_ptr<ApiMutationEvents> events = std::make_shared<ApiMutationEvents>();
};

TEST_F(BillingFreshness, ABurstOfChangesRefreshesOnceAfterTheLastOne)
{
    BillingFreshnessService service(container, events);
    service.start();
    QElapsedTimer sinceLast;
    qint64 longestGap = 0;
    for (const QString &path : { u"/quotes/1"_s, u"/quotes/1/items"_s, u"/quotes/1/approve"_s }) {
        // The timer is invalid until the first notice has been sent, so the wait comes between
        // notices and not before the first.
        if (sinceLast.isValid()) {
            // The burst itself: notices closer than the quiet period, which sweeps nothing yet.
            testsupport::holdsFor([&] { return refreshed.isEmpty(); }, 100ms);
            longestGap = std::max(longestGap, sinceLast.elapsed());
        }
        events->emitChange(path);
        // Started again after each notice, so in the end it measures from the last one.
        sinceLast.start();
    }

    ASSERT_TRUE(swept());
    // A little under 300 ms, because the timer starts just after the notice was sent.
    EXPECT_GE(sinceLast.elapsed(), 290);
    // No second sweep may follow: a bounded wait of one quiet period and a little more.
    const qsizetype views = moneyResources().size();
    // One sweep adds at most one entry per resource, so a longer list would mean a second sweep.
    testsupport::holdsFor([&] { return refreshed.size() <= views; }, 350ms);
    // A machine too busy to keep the notices under 300 ms apart makes two bursts of them.
    if (longestGap < 280) {
        // Both lists are sorted, as the order of refreshing is not part of the rule.
        QStringList once = moneyResources();
        std::sort(once.begin(), once.end());
        refreshed.sort();
        EXPECT_EQ(refreshed, once) << "one sweep, every money view once";
    }
}

TEST_F(BillingFreshness, OtherChangesRefreshNothing)
{
    BillingFreshnessService service(container, events);
    service.start();
    events->emitChange(u"/projects/4/notes"_s);
    EXPECT_FALSE(swept(500ms));
}

TEST_F(BillingFreshness, StartingTwiceKeepsOneSubscriptionThatDisposeEnds)
{
    BillingFreshnessService service(container, events);
    service.start();
    // If the second start added a subscription, the single dispose below could leave one behind,
    // and the invoice change would still be heard.
    service.start();
    service.dispose();
    events->emitChange(u"/invoices/2"_s);
    EXPECT_FALSE(swept(500ms));
}

TEST_F(BillingFreshness, DisposingCancelsAPendingRefresh)
{
    BillingFreshnessService service(container, events);
    service.start();
    events->emitChange(u"/payments"_s);
    // Lets the notice reach the service first, so that dispose meets a refresh that is already
    // waiting.
    testsupport::runQueuedWork();
    service.dispose();
    EXPECT_FALSE(swept(500ms));
}

TEST_F(BillingFreshness, TheContainersServiceLivesAndEndsWithIt)
{
    std::optional<state::Container> serviceOwner(std::in_place);
    // Reading the provider is enough to have the service running; there is no call to start here.
    serviceOwner->read(billingFreshnessServiceProvider);
    watchEveryMoneyView(*serviceOwner);
    // Holds its own share of the events, so a change can still be sent once the container is gone.
    const std::shared_ptr<ApiMutationEvents> ownersEvents
        = serviceOwner->read(apiMutationEventsProvider);
    ownersEvents->emitChange(u"/orders"_s);
    EXPECT_TRUE(swept());

    // Emptied because swept would otherwise succeed at once on the earlier names. The views go
    // next, before the container they listen to.
    refreshed.clear();
    views.clear();
    serviceOwner.reset();
    ownersEvents->emitChange(u"/orders"_s);
    EXPECT_FALSE(swept(500ms));
}

} // namespace
