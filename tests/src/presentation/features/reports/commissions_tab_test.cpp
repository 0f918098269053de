/*
 * Checks the commissions report tab, which reads its own summary from the server, unlike a tab
 * that is handed its figures. A test signs a member in, scripts the replies and only then shows
 * the tab, whose answer is a denied, error, empty or filled view. The filled view is checked down
 * to the recipients, and again after the amounts are hidden. The status lines and the paid share
 * are also tested without a window.
 */
#include "report_tabs_fixture.h"

#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/features/reports/reports_page/commissions/commissions_tab.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"

#include "ui/progress/linear_progress.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace commissionstabtest {

using reporttest::Json;
using reporttest::ScriptedReply;

const QString kSummary = u"/api/v1/commissions/summary"_s;

// The report set a preset's commissions take their days from.
void scriptPeriod(testsupport::ScriptedServer &server)
{
    // The tests pass empty filters, so the days have to come from this reply; it carries nothing
    // but the period, the whole of March 2027.
    server.script("GET", u"/api/v1/analytics/reports"_s,
        ScriptedReply::json(200,
            authtest::envelope({ { "period",
                { { "start", "2027-03-01T00:00:00Z" }, { "end", "2027-03-31T23:59:59Z" } } } })));
}

Json summary()
{
    return { { "total_commission", 12850.4 }, { "total_paid", 7300.15 },
        { "total_pending", 5550.25 }, { "total_count", 9 }, { "count_pending", 3 },
        { "count_approved", 2 }, { "count_paid", 4 }, { "count_partial", 0 },
        { "count_cancelled", 0 },
        { "by_recipient",
            { { { "recipient_name", "Inês Gonçalves" }, { "recipient_type", "user" },
                  { "total_commission", 9000 }, { "total_paid", 6750 }, { "count", 6 } },
                { { "recipient_name", "Construtora Ipê" }, { "recipient_type", "client" },
                    { "total_commission", 0 }, { "total_paid", 0 }, { "count", 2 } },
                { { "total_commission", 3850.4 }, { "total_paid", 550.15 }, { "count", 1 } } } } };
}

TEST(CommissionStatusLines, PartialAndCancelledShowOnlyWhenThereAreSome)
{
    const AppLocalizations english(u"en"_s);
    // Only the two optional counts are set. Pending, approved and paid are listed without being
    // given any, while the other two need a count above 0.
    const auto labels = [&](qint64 partial, qint64 cancelled) {
        CommissionSummary totals;
        totals.countPartial = partial;
        totals.countCancelled = cancelled;
        QStringList shown;
        for (const CommissionStatusLine &line : commissionStatusLines(totals, english))
            shown.append(line.label);
        return shown;
    };
    EXPECT_EQ(labels(0, 0), (QStringList { u"Pending"_s, u"Approved"_s, u"Paid"_s }));
    EXPECT_EQ(labels(2, 0), (QStringList { u"Pending"_s, u"Approved"_s, u"Paid"_s, u"Partial"_s }));
    EXPECT_EQ(
        labels(0, 1), (QStringList { u"Pending"_s, u"Approved"_s, u"Paid"_s, u"Cancelled"_s }));
    // A total of 0 gives a share of 0 even with 5 paid, so nothing is divided by zero; otherwise
    // it is paid over total, 50 / 200 = 0.25.
    EXPECT_DOUBLE_EQ(commissionPaidShare({ .totalCommission = 0, .totalPaid = 5 }), 0);
    EXPECT_DOUBLE_EQ(commissionPaidShare({ .totalCommission = 200, .totalPaid = 50 }), 0.25);
}

using CommissionsTabTest = reporttest::ReportTabsTest;

TEST_F(CommissionsTabTest, AMemberWhoMayNotSeeCommissionsIsToldSoAndNothingIsAsked)
{
    Json member = authtest::userJson(true);
    member["company"]["user_role"] = "sales";
    // The permission is refused explicitly, beside the member's role.
    member["company"]["user_permissions"] = Json { { "commissions.view", false } };
    signInScriptedAs(member, Json::object());
    // A good answer stands ready, so a tab that asked in spite of the refusal would have figures
    // to show.
    server.script("GET", kSummary, ScriptedReply::json(200, authtest::envelope(summary())));
    showTab([&](QWidget *parent) {
        return new CommissionsTab(container, ReportFilters {}, {}, parent);
    });
    EXPECT_NE(shown(u"commissionsDenied"_s), nullptr);
    EXPECT_EQ(labelText(shown(u"commissionsDenied"_s), u"emptyStateTitle"_s), u"Access Denied"_s);
    // Counted after the denied view is shown, when the tab has already decided what to do.
    EXPECT_EQ(requestsFor(u"/commissions/summary"_s), 0);
}

TEST_F(CommissionsTabTest, AFailedReadShowsItsErrorAndTryAgainReadsTheFigures)
{
    signInSeeingPrices();
    scriptPeriod(server);
    // Two replies are scripted for one path and used in order: the first read gets the 400 and the
    // retry gets the figures.
    server.script("GET", kSummary,
        ScriptedReply::json(400, Json { { "success", false }, { "message", "Período inválido" } }));
    server.script("GET", kSummary, ScriptedReply::json(200, authtest::envelope(summary())));
    showTab([&](QWidget *parent) {
        return new CommissionsTab(container, ReportFilters {}, {}, parent);
    });
    QWidget *error = shown(u"commissionsError"_s);
    ASSERT_NE(error, nullptr);
    // The server's own message has to reach the title, so the member reads the reason for the
    // failure.
    EXPECT_TRUE(labelText(error, u"errorStateTitle"_s).contains(u"Período inválido"_s));
    EXPECT_EQ(shownNow(u"commissionsTotal"_s), nullptr) << "a failed read shows no zeros";
    click(error->findChild<QAbstractButton *>(u"errorStateRetry"_s));

    ASSERT_NE(shown(u"commissionsTotal"_s), nullptr);
    EXPECT_EQ(kpiValue(u"commissionsCount"_s), u"9"_s);
    // The expected text comes from the tab's own money format, so currency and locale need not be
    // spelled out. If that format were hiding amounts, both sides could match as hidden; the check
    // for "12" rules this out.
    EXPECT_EQ(kpiValue(u"commissionsTotal"_s), reportMoney(container).format(12850.4));
    EXPECT_TRUE(kpiValue(u"commissionsTotal"_s).contains(u"12"_s)) << "amounts are shown at first";
    // Three lines, since the summary has no partial and no cancelled commissions.
    EXPECT_EQ(allShown(u"commissionStatus"_s).size(), 3);
    const QList<QWidget *> recipients = allShown(u"commissionRecipient"_s);
    ASSERT_EQ(recipients.size(), 3);
    // 6750 paid of 9000 is 75%. The second recipient's 0 of 0 must read as 0%.
    EXPECT_EQ(labelText(recipients[0], u"commissionRecipientPaid"_s), u"75% paid"_s);
    EXPECT_EQ(labelText(recipients[0], u"commissionRecipientType"_s), u"Team Member"_s);
    EXPECT_EQ(labelText(recipients[1], u"commissionRecipientType"_s), u"Client"_s);
    EXPECT_EQ(labelText(recipients[1], u"commissionRecipientPaid"_s), u"0% paid"_s);
    EXPECT_EQ(labelText(recipients[1], u"commissionRecipientCount"_s), u"2 commissions"_s);
    EXPECT_EQ(labelText(recipients[2], u"commissionRecipientName"_s), u"Unknown"_s);
    EXPECT_EQ(labelText(recipients[2], u"commissionRecipientType"_s), u"Team Member"_s)
        << "a recipient without a type is a team member";

    // Hiding covers amounts only: the totals turn to asterisks, while the count of 9 and the paid
    // percentage stay readable.
    container.notifier(financialVisibilityProvider)->toggle();
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return kpiValue(u"commissionsTotal"_s) == u"***"_s; }));
    EXPECT_EQ(kpiValue(u"commissionsPaid"_s), u"***"_s);
    EXPECT_EQ(kpiValue(u"commissionsPending"_s), u"***"_s);
    EXPECT_EQ(kpiValue(u"commissionsCount"_s), u"9"_s);
    // The recipients are looked up again, as the widgets found before the toggle may have been
    // replaced. On an empty list value(0) gives null, where an index would read out of range.
    EXPECT_EQ(labelText(allShown(u"commissionRecipient"_s).value(0), u"commissionRecipientTotal"_s),
        u"***"_s);
    EXPECT_EQ(labelText(allShown(u"commissionRecipient"_s).value(0), u"commissionRecipientPaid"_s),
        u"75% paid"_s);
}

TEST_F(CommissionsTabTest, NoCommissionsCountedIsTheEmptyViewWhateverTheAmounts)
{
    signInSeeingPrices();
    scriptPeriod(server);
    Json none = summary();
    // Only the total count is cleared. The amounts, the status counts and the three recipients
    // stay, so the empty view must follow from this one figure.
    none["total_count"] = 0;
    server.script("GET", kSummary, ScriptedReply::json(200, authtest::envelope(none)));
    showTab(
        [&](QWidget *parent) {
            return new CommissionsTab(container, ReportFilters {}, {}, parent);
        },
        QLocale(QLocale::Spanish, QLocale::Spain));
    QWidget *empty = shown(u"commissionsEmpty"_s);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(labelText(empty, u"emptyStateTitle"_s), u"No se encontraron comisiones"_s);
}

} // namespace commissionstabtest
