/*
 * Builds the dashboard's report view and overview straight from small JSON documents, with no
 * server, sign-in or screen around them. Each builder gets the JSON, the texts of one language and
 * a function that writes amounts, and returns a widget that the test owns and deletes. The tests
 * then find child widgets by object name, so renaming one of those names breaks them even when the
 * page looks the same.
 */
#include "presentation/features/integrations/quickbooks/financial_dashboard/financial_overview.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_data_view.h"

#include "l10n/app_localizations.h"

#include "support/wait.h"

#include <gtest/gtest.h>

#include <QLabel>

#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace reportviewstest {

namespace {

QString dollars(double amount)
{
    // Fixed notation with two decimals and no grouping, so 1850 reads "$1850.00" here, not
    // "$1,850.00".
    return u"$"_s + QString::number(amount, 'f', 2);
}

TEST(ReportDataView, ANamelessReportIsCalledSoInTheUsersLanguage)
{
    for (const auto &[language, unnamed] : std::initializer_list<std::pair<const char *, QString>> {
             { "en_US", u"Report"_s }, { "pt_BR", u"Relatório"_s }, { "es_ES", u"Informe"_s } }) {
        // An empty object carries no report name, which is what forces the fallback title.
        const std::unique_ptr<QWidget> view(reportDataView(
            Json::object(), AppLocalizations(QLocale(QString::fromLatin1(language))), dollars));
        EXPECT_EQ(view->findChild<QLabel *>(u"reportName"_s)->text(), unnamed) << language;
    }
}

// What QuickBooks names a report and its period is text, never markup.
TEST(ReportDataView, QuickBooksNamesShowAsTheyStand)
{
    const std::unique_ptr<QWidget> view(reportDataView(Json::parse(R"({
        "report_name": "<b>Profit</b> & Loss", "start_period": "<i>2027-01-01</i>",
        "end_period": "2027-03-15" })"),
        AppLocalizations(QLocale(QLocale::English)), dollars));
    for (const auto &[name, shown] : { std::pair { u"reportName"_s, u"<b>Profit</b> & Loss"_s },
             std::pair { u"reportPeriod"_s, u"<i>2027-01-01</i> — 2027-03-15"_s } }) {
        const QLabel *label = view->findChild<QLabel *>(name);
        ASSERT_NE(label, nullptr) << name.toStdString();
        EXPECT_EQ(label->text(), shown);
        // QLabel::text() returns the raw string even when the label draws it as markup, so the
        // comparison above can't tell the two apart. The format has to be checked too, as a
        // label's default is to guess from the content.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << name.toStdString();
    }
}

TEST(FinancialOverview, ShowsASectionForEachPartTheSummaryHolds)
{
    const QStringList everyPart { u"overviewProfitAndLoss"_s, u"overviewBalanceSheet"_s,
        u"overviewAging"_s, u"agingReceivable"_s, u"agingPayable"_s };
    // An empty object counts as a part that is there, so "{}" still gives its section. The aging
    // section appears when either side exists: with "ar_aging" alone, overviewAging and
    // agingReceivable are expected but agingPayable is not.
    for (const auto &[summary, shown] :
        std::initializer_list<std::pair<const char *, QStringList>> {
            { R"({ "profit_and_loss": {}, "balance_sheet": {}, "ar_aging": {}, "ap_aging": {} })",
                everyPart },
            { R"({ "profit_and_loss": { "net_income": 5 }, "ar_aging": { "total": 5 } })",
                { u"overviewProfitAndLoss"_s, u"overviewAging"_s, u"agingReceivable"_s } },
            { R"({ "balance_sheet": {}, "ap_aging": { "buckets": [] } })",
                { u"overviewBalanceSheet"_s, u"overviewAging"_s, u"agingPayable"_s } },
            // Parts that are no objects are as good as absent.
            { R"({ "profit_and_loss": null, "balance_sheet": [1], "ar_aging": "none" })", {} },
        }) {
        SCOPED_TRACE(summary);
        const std::unique_ptr<QWidget> overview(financialOverview(
            Json::parse(summary), AppLocalizations(QLocale(QLocale::English)), dollars));
        // Goes through every part rather than the expected ones, so a section that should be
        // absent fails the test as well.
        for (const QString &part : everyPart)
            EXPECT_EQ(overview->findChild<QWidget *>(part) != nullptr, shown.contains(part))
                << part.toStdString();
    }
}

TEST(FinancialOverview, ABucketLabelTooLongForItsCardEndsInAnEllipsis)
{
    const Json summary = Json::parse(R"({ "ar_aging": { "total": 1850, "buckets": [
        { "label": "Over 90 days past due, disputed by the customer and sent to collections",
          "amount": 1850 } ] } })");
    const std::unique_ptr<QWidget> overview(
        financialOverview(summary, AppLocalizations(QLocale(QLocale::English)), dollars));
    // Narrow enough that the long label can't fit on one line beside its amount; showing the
    // widget makes the layout give the label its real width.
    overview->resize(320, 600);
    overview->show();
    const QLabel *label = overview->findChild<QLabel *>(u"agingBucketLabel"_s);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(testsupport::waitUntil([label] { return label->text().endsWith(u'…'); }))
        << label->text().toStdString();
    EXPECT_TRUE(label->text().startsWith(u"Over 90 days"_s));
    EXPECT_LE(label->x() + label->width(), overview->width());
}

} // namespace

} // namespace reportviewstest
