/*
 * Drives the real KPI card widget through a failed load and a successful retry. The fixture
 * replaces the signed-in company and the summary provider in a scratch container, then shows the
 * card on top of it. The test flips a flag the fake provider reads on each fetch, clicks the retry
 * button and waits for the figures to change.
 */
#include "presentation/common/session/signed_in_company_provider.h"
#include "presentation/features/dashboard/kpi/dashboard_kpi_cards.h"
#include "presentation/features/dashboard/providers/dashboard_summary_provider.h"

#include "../dashboard_test_users.h"

#include "../../../../core/providers/scratch_container.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace dashboardkpicardstest {

// The summary card over a summary that fails until the test lets it through.
class FailingSummary : public testing::Test {
protected:
    FailingSummary()
    {
        const PermissionMap rights { { u"payments.view"_s, true }, { u"crm.view_quotes"_s, true },
            { u"invoices.view"_s, true }, { u"projects.view"_s, true },
            { u"pricing.view_prices"_s, true } };
        scratch.container.overrideWithValue(
            signedInCompanyProvider, dashboardtest::companyUser(rights).company);
        scratch.container.overrideWith(
            dashboardSummaryProvider, [this](state::Ref &) -> QCoro::Task<DashboardSummary> {
                // Counted before the possible throw, so failed fetches are included.
                ++fetches;
                // The co_return below makes this lambda a coroutine, so the exception is held by
                // the returned task instead of leaving the call.
                if (failing)
                    throw std::runtime_error("the summary is unavailable");
                DashboardSummary summary;
                summary.activeProjectsCount = 4;
                co_return summary;
            });
        card = std::make_unique<DashboardKpiCards>(scratch.container);
        card->resize(700, 300);
        // A child widget reports itself visible only once its parents are shown, and the test
        // waits on the retry button's visibility.
        card->show();
    }

    bool reads(KpiFigure figure, const QString &value)
    {
        return testsupport::waitUntil([&] { return card->shownValue(figure) == value; });
    }

    providertest::ScratchContainer scratch;
    bool failing = true;
    int fetches = 0;
    // Declared last so that it is destroyed first, while the container it was built on still
    // exists.
    std::unique_ptr<DashboardKpiCards> card;
};

TEST_F(FailingSummary, ReadsAsDashesWithARetryThatFetchesAgain)
{
    // The expected text is an en dash, distinct from the plain hyphen that marks a figure the user
    // has no permission for.
    for (const KpiFigure figure : { KpiFigure::revenue, KpiFigure::openQuotes,
             KpiFigure::overdueInvoices, KpiFigure::activeProjects })
        EXPECT_TRUE(reads(figure, u"–"_s)) << card->shownValue(figure).toStdString();
    auto *retry = card->findChild<QAbstractButton *>(u"kpiRetry"_s);
    ASSERT_NE(retry, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([retry] { return retry->isVisible(); }));
    const int before = fetches;

    // Must change before the click, or the new fetch would throw again.
    failing = false;
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_TRUE(reads(KpiFigure::activeProjects, u"4"_s));
    // The fetched summary sets only the project count, so revenue is now a real zero and no longer
    // a dash.
    EXPECT_TRUE(reads(KpiFigure::revenue, u"$0.00"_s));
    EXPECT_EQ(fetches, before + 1);
    EXPECT_TRUE(testsupport::waitUntil([retry] { return !retry->isVisible(); }));
}

} // namespace dashboardkpicardstest
