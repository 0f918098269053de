#include "presentation/features/integrations/quickbooks/financial_dashboard/financial_reports_provider.h"
#include "presentation/features/integrations/quickbooks/financial_dashboard/report_tree.h"

#include "core/services/timezone_service.h"

#include "support/wait.h"

#include <gtest/gtest.h>

#include <QTimeZone>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;
using reporttree::ReportLine;

namespace reporttreetest {

namespace {

constexpr auto heading = ReportLine::Kind::heading;
constexpr auto data = ReportLine::Kind::data;
constexpr auto total = ReportLine::Kind::total;

TEST(ReportFigures, KeysReadAsHeadings)
{
    for (const auto &[key, shown] : std::initializer_list<std::pair<QString, QString>> {
             { u"total_income"_s, u"Total Income"_s },
             { u"gross_profit"_s, u"Gross Profit"_s },
             { u"net"_s, u"Net"_s },
             { u"netIncome"_s, u"NetIncome"_s },
             { u"net__income"_s, u"Net  Income"_s },
             { u"_total"_s, u" Total"_s },
             { u""_s, u""_s },
         }) {
        EXPECT_EQ(reporttree::formatKey(key), shown) << key.toStdString();
    }
}

TEST(ReportFigures, AmountsReadFromNumbersAndNumericTextOnly)
{
    for (const auto &[value, read] : std::initializer_list<std::pair<Json, double>> {
             { Json(), 0 },
             { Json(1342.5), 1342.5 },
             { Json(-4721), -4721 },
             { Json("97.33"), 97.33 },
             { Json(" -0.01 "), -0.01 },
             { Json("1,234.50"), 0 },
             { Json("n/a"), 0 },
             { Json(true), 0 },
             { Json::array({ 5 }), 0 },
             { Json { { "value", 5 } }, 0 },
         }) {
        EXPECT_DOUBLE_EQ(reporttree::safeDouble(value), read) << value.dump();
    }
}

TEST(ReportTree, SectionsNestWithTheirRowsAndTotals)
{
    // A profit and loss as QuickBooks sends one: months inside Income, a header-only section,
    // figures as numbers and as text, and entries that are no rows.
    const Json rows = Json::parse(R"([
        { "type": "Section", "group": "Income", "rows": [
            { "type": "Section", "group": "March 2027", "rows": [
                { "type": "Data", "name": "Harbor View Condos", "value": 1342.5 },
                { "type": "Data", "account": "Maple Street Bakery", "amount": "430.90" },
                "stray text",
                { "label": "Discounts given", "value": -12.4 }
            ], "summary": { "value": 1761.0 } }
        ], "summary": { "amount": "1761.00" } },
        { "type": "Section", "header": "Other Income", "rows": [] , "summary": { "value": 0 } },
        { "group": "Expenses", "rows": [ { "type": "Data", "value": 96.42 } ] },
        { "type": "Summary", "name": "Gross Profit", "amount": 1761.0 },
        { "type": "Data", "name": "Net Income" },
        42
    ])");
    // A data row stands one step further in than the section heading beside it.
    const QList<ReportLine> expected {
        { heading, 0, true, u"Income"_s, 0 },
        { heading, 1, false, u"March 2027"_s, 0 },
        { data, 3, false, u"Harbor View Condos"_s, 1342.5 },
        { data, 3, false, u"Maple Street Bakery"_s, 430.90 },
        // Neither "Data" nor a section, yet it has a value.
        { data, 3, false, u"Discounts given"_s, -12.4 },
        { total, 1, false, u"March 2027"_s, 1761.0 },
        { total, 0, false, u"Income"_s, 1761.0 },
        // A section named by its header alone: its total names no group.
        { heading, 0, true, u"Other Income"_s, 0 },
        { total, 0, false, u""_s, 0 },
        // A group makes a section without a type; no summary, no total.
        { heading, 0, true, u"Expenses"_s, 0 },
        { data, 2, false, u""_s, 96.42 },
        // The row of another type with an amount but no value is skipped; a data row without a
        // value counts 0.
        { data, 1, false, u"Net Income"_s, 0 },
    };
    const QList<ReportLine> lines = reporttree::linesOf(rows);
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].kind, expected[i].kind);
        EXPECT_EQ(lines[i].indent, expected[i].indent);
        EXPECT_EQ(lines[i].topLevel, expected[i].topLevel);
        EXPECT_EQ(lines[i].label, expected[i].label);
        EXPECT_DOUBLE_EQ(lines[i].amount, expected[i].amount);
    }
}

TEST(ReportTree, EmptyOrMissingPartsGiveNothingToDraw)
{
    for (const Json &rows : { Json(), Json::array(), Json::object(), Json("rows"),
             Json::array({ Json::object() }), Json::array({ 1, "two", nullptr }) })
        EXPECT_TRUE(reporttree::linesOf(rows).isEmpty()) << rows.dump();

    const reporttree::ReportHeading bare = reporttree::headingOf(Json::object());
    EXPECT_TRUE(bare.name.isEmpty());
    EXPECT_TRUE(bare.startPeriod.isEmpty());
    EXPECT_TRUE(bare.endPeriod.isEmpty());
    EXPECT_TRUE(bare.figures.isEmpty());

    // The summary's figures keep the report's order, whatever their form.
    const reporttree::ReportHeading full = reporttree::headingOf(Json::parse(R"({
        "report_name": "Profit and Loss", "start_period": "2027-01-01", "end_period": "2027-03-15",
        "summary": { "total_income": 1773.4, "total_expenses": "6495.08", "net_income": null }
    })"));
    EXPECT_EQ(full.name, u"Profit and Loss"_s);
    EXPECT_EQ(full.endPeriod, u"2027-03-15"_s);
    const QList<std::pair<QString, double>> figures { { u"total_income"_s, 1773.4 },
        { u"total_expenses"_s, 6495.08 }, { u"net_income"_s, 0 } };
    EXPECT_EQ(full.figures, figures);
}

TEST(DashboardRange, OpensOnTheFirstOfJanuaryOfTheCompanysYear)
{
    testsupport::awaitTask(TimezoneService::initialize());
    struct Case {
        QDateTime now;
        const char *zone;
        QDate start, end;
    };
    for (const Case &each : {
             Case { QDateTime(QDate(2027, 3, 15), QTime(14, 30), Qt::UTC), "America/New_York",
                 QDate(2027, 1, 1), QDate(2027, 3, 15) },
             // Past midnight in UTC the company in São Paulo is still in the old year...
             Case { QDateTime(QDate(2027, 1, 1), QTime(1, 30), Qt::UTC), "America/Sao_Paulo",
                 QDate(2026, 1, 1), QDate(2026, 12, 31) },
             // ...and before it in UTC one in Auckland is already in the new one.
             Case { QDateTime(QDate(2026, 12, 31), QTime(20, 0), Qt::UTC), "Pacific/Auckland",
                 QDate(2027, 1, 1), QDate(2027, 1, 1) },
         }) {
        SCOPED_TRACE(each.zone);
        const DashboardRange range
            = defaultDashboardRange(each.now, QString::fromLatin1(each.zone));
        EXPECT_EQ(range.start, each.start);
        EXPECT_EQ(range.end, each.end);
    }
}

} // namespace

} // namespace reporttreetest
