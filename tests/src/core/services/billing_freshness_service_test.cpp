#include "core/services/billing_freshness_service.h"

#include "core/network/api_mutation_events.h"
#include "core/services/billing_freshness_service_provider.h"
#include "core/utils/provider_registry.h"

#include "support/printers.h"
#include "support/wait.h"

#include "state/state.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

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

// The first names of `names` that no holder of the application has registered yet.
QStringList unregistered(const QStringList &names, qsizetype count)
{
    QStringList free;
    for (const QString &name : names) {
        if (free.size() < count && !ProviderRegistry::contains(name))
            free.append(name);
    }
    return free;
}

// Two money views that record when they are invalidated.
class BillingFreshness : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(kRecorded.size(), 2);
        for (const QString &name : kRecorded)
            ProviderRegistry::add(
                name, [this, name](state::Container &) { invalidated.append(name); });
    }
    void TearDown() override
    {
        for (const QString &name : kRecorded)
            ProviderRegistry::remove(name);
    }

    bool swept(std::chrono::milliseconds within = 2s)
    {
        return testsupport::waitUntil([&] { return !invalidated.isEmpty(); }, within);
    }

    const QStringList kRecorded = unregistered(moneyViewProviderNames(), 2);
    QStringList invalidated;
    state::Container container;
    std::shared_ptr<ApiMutationEvents> events = std::make_shared<ApiMutationEvents>();
};

TEST_F(BillingFreshness, ABurstOfChangesRefreshesOnceAfterTheLastOne)
{
    BillingFreshnessService service(container, events);
    service.start();
    QElapsedTimer sinceLast;
    qint64 longestGap = 0;
    for (const QString &path : { u"/quotes/1"_s, u"/quotes/1/items"_s, u"/quotes/1/approve"_s }) {
        if (sinceLast.isValid()) {
            // The burst itself: notices closer than the quiet period, which sweeps nothing yet.
            testsupport::holdsFor([&] { return invalidated.isEmpty(); }, 100ms);
            longestGap = std::max(longestGap, sinceLast.elapsed());
        }
        events->emitChange(path);
        sinceLast.start();
    }

    ASSERT_TRUE(swept());
    EXPECT_GE(sinceLast.elapsed(), 290);
    // No second sweep may follow: a bounded wait of one quiet period and a little more.
    testsupport::holdsFor([&] { return invalidated.size() <= 2; }, 350ms);
    // A machine too busy to keep the notices under 300 ms apart makes two bursts of them.
    if (longestGap < 280) {
        EXPECT_EQ(invalidated, kRecorded) << "one sweep, in the views' order";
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
    testsupport::runQueuedWork();
    service.dispose();
    EXPECT_FALSE(swept(500ms));
}

TEST_F(BillingFreshness, TheContainersServiceLivesAndEndsWithIt)
{
    std::optional<state::Container> owner(std::in_place);
    owner->read(billingFreshnessServiceProvider);
    const std::shared_ptr<ApiMutationEvents> ownersEvents = owner->read(apiMutationEventsProvider);
    ownersEvents->emitChange(u"/orders"_s);
    EXPECT_TRUE(swept());

    invalidated.clear();
    owner.reset();
    ownersEvents->emitChange(u"/orders"_s);
    EXPECT_FALSE(swept(500ms));
}

} // namespace
