/*
 * Checks the helpers behind the sales and overview reports with fixed inputs and exact expected
 * results: stage order and look, shares, conversion rates, drill-down rows, money texts and chart
 * steps. Many of the tests walk a table whose values sit on both sides of a threshold, so a moved
 * limit or a swapped comparison fails on a particular row. The RevenueChart tests are the ones
 * that build a widget; the last of them also shows it and reads its pixels. The tests share no
 * state, so each can run alone and in any order.
 */
#include "l10n/app_localizations.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "presentation/features/reports/reports_page/overview/overview_figures.h"
#include "presentation/features/reports/reports_page/overview/revenue_chart.h"
#include "presentation/features/reports/reports_page/sales/sales_figures.h"
#include "presentation/features/reports/reports_page/shared/report_colors.h"
#include "presentation/features/reports/reports_page/shared/report_drill_sheet.h"
#include "presentation/features/reports/reports_page/shared/report_money.h"
#include "support/render_folder.h"
#include "support/wait.h"
#include "ui/theme.h"

#include <QDir>
#include <QImage>
#include <QtCharts/QLineSeries>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace salesfigurestest {

TEST(StageOrder, FollowsThePipelineWithUnknownKeysFirst)
{
    // The keys arrive shuffled on purpose. on_hold_by_client has no place in the pipeline and must
    // still come out, ahead of lead, rather than being dropped.
    const QList<std::pair<QString, qint64>> received { { u"invoice"_s, 4 }, { u"lost"_s, 1 },
        { u"lead"_s, 12 }, { u"on_hold_by_client"_s, 2 }, { u"installation"_s, 3 },
        { u"design"_s, 7 } };
    QStringList keys;
    for (const auto &[key, count] : sortedStageCounts(received))
        keys.append(key);
    EXPECT_EQ(keys,
        (QStringList { u"on_hold_by_client"_s, u"lead"_s, u"design"_s, u"installation"_s,
            u"invoice"_s, u"lost"_s }));
}

TEST(StageLook, FixedStagesByNameOthersInGreyWithBlanks)
{
    // fixed marks a stage with its own label, colour and icon. The others fall back to the key
    // with its underscores turned into blanks, the unknown grey and the folder icon. invoice is
    // such a case: it has a place in the order tested above, yet no look of its own.
    struct Case {
        QString key;
        QString label;
        bool fixed;
    };
    for (const Case &c :
        { Case { u"lead"_s, u"Lead"_s, true }, Case { u"installation"_s, u"Installation"_s, true },
            Case { u"cancelled"_s, u"Cancelled"_s, true },
            Case { u"invoice"_s, u"invoice"_s, false },
            Case { u"waiting_on_permit"_s, u"waiting on permit"_s, false } }) {
        EXPECT_EQ(reportStageLabel(c.key), c.label) << c.key.toStdString();
        // Comparing with !c.fixed checks both directions: a stage without a look must get the
        // fallback, and a fixed stage must not share it. The icon check below works the same way.
        EXPECT_EQ(reportStageColor(c.key) == kReportUnknownStage, !c.fixed) << c.key.toStdString();
        EXPECT_EQ(reportStageIcon(c.key) == u"folder_open"_s, !c.fixed) << c.key.toStdString();
    }
}

TEST(StageGridColumns, StepAt600_900And1200)
{
    // Each step takes effect at its own width: 599 still gives 2 columns and 600 gives 3. The
    // widths 320 and 2400 show that narrow pages keep two columns and wide ones stop at five.
    for (const auto &[width, columns] : std::vector<std::pair<int, int>> { { 320, 2 }, { 599, 2 },
             { 600, 3 }, { 899, 3 }, { 900, 4 }, { 1199, 4 }, { 1200, 5 }, { 2400, 5 } })
        EXPECT_EQ(stageGridColumns(width), columns) << width;
}

TEST(SalesShares, ComeFromTheTotalRevenueAndAreZeroWithoutIt)
{
    const QList<SalespersonReport> rows {
        { .name = u"Beatriz Lima"_s, .jobs = 3, .revenue = 18450 },
        { .name = u"João Pereira"_s, .jobs = 5, .revenue = 6150 }
    };
    // The jobs add up to 3 + 5 = 8 and the revenue to 18450 + 6150 = 24600, so the first share is
    // 18450 / 24600 = 0.75. Shares are fractions of one, unlike the conversion rates below, which
    // are percentages.
    const SalesTotals totals = salesTotals(rows);
    EXPECT_EQ(totals.jobs, 8);
    EXPECT_DOUBLE_EQ(totals.revenue, 24600);
    EXPECT_DOUBLE_EQ(salesShare(rows[0].revenue, totals.revenue), 0.75);
    EXPECT_DOUBLE_EQ(salesShare(rows[1].revenue, totals.revenue), 0.25);
    // Without any revenue the share is defined as 0; a plain floating-point division would give
    // infinity here and spoil whatever is drawn from it.
    EXPECT_DOUBLE_EQ(salesShare(1200, 0), 0);
    EXPECT_EQ(salesTotals({}).jobs, 0);
}

TEST(ConversionBadge, GreenFrom50AmberFrom25NeutralBelow)
{
    struct Case {
        double rate;
        QString text;
        // No value means that the rate gets no colour of its own, which is the neutral badge.
        std::optional<QRgb> colour;
    };
    // Both limits belong to the upper colour: 50 is green and 49.9 amber, 25 is amber and 24.9
    // neutral. The text keeps one decimal even for whole rates.
    for (const Case &c :
        { Case { 100, u"100.0%"_s, kReportGreen }, Case { 50, u"50.0%"_s, kReportGreen },
            Case { 49.9, u"49.9%"_s, kReportAmber }, Case { 25, u"25.0%"_s, kReportAmber },
            Case { 24.9, u"24.9%"_s, std::nullopt }, Case { 0, u"0.0%"_s, std::nullopt } }) {
        EXPECT_EQ(conversionRateText(c.rate), c.text);
        EXPECT_EQ(conversionRateColor(c.rate), c.colour) << c.rate;
    }
}

TEST(ConversionTotals, RateIsApprovedOverOpenedNotTheRowsAverage)
{
    // The rows are chosen so that the two ways of counting disagree. Averaging their own rates
    // gives (100 + 14.3) / 2 = 57.15, while 2 approved quotes over 1 + 7 = 8 opened projects give
    // 25.
    const QList<QuoteConversionReport> rows {
        { .name = u"Beatriz Lima"_s,
            .projectsOpened = 1,
            .quotesCreated = 2,
            .quotesCreatedValue = 4200.5,
            .quotesApproved = 1,
            .quotesApprovedValue = 2100.25,
            .conversionRate = 100 },
        { .name = u"João Pereira"_s,
            .projectsOpened = 7,
            .quotesCreated = 9,
            .quotesCreatedValue = 31999.99,
            .quotesApproved = 1,
            .quotesApprovedValue = 999.99,
            .conversionRate = 14.3 },
    };
    const ConversionTotals totals = conversionTotals(rows);
    EXPECT_EQ(totals.projectsOpened, 8);
    EXPECT_EQ(totals.quotesCreated, 11);
    // Sums of decimal fractions are not exact in binary, so the values are compared with
    // EXPECT_DOUBLE_EQ, which allows for the last bits.
    EXPECT_DOUBLE_EQ(totals.quotesCreatedValue, 36200.49);
    EXPECT_EQ(totals.quotesApproved, 2);
    EXPECT_DOUBLE_EQ(totals.quotesApprovedValue, 3100.24);
    EXPECT_DOUBLE_EQ(totals.rate, 25);
    // Quotes without an opened project leave nothing to divide by; the rate must then be 0 and not
    // a NaN that would reach the text.
    EXPECT_EQ(
        conversionRateText(conversionTotals({ { .name = u"Ana"_s, .quotesCreated = 3 } }).rate),
        u"0.0%"_s);
}

TEST(JobRows, TitleSubtitleAndAmountFollowWhatTheJobHas)
{
    struct Case {
        AnalyticsJobLine job;
        QString title;
        QString subtitle;
        std::optional<QString> amount;
    };
    const ReportMoney money;
    // The title is the code, else the name, else a bare "#". The subtitle joins client and name,
    // but leaves the name out once it has become the title, as for job 42. An amount appears only
    // for a value other than zero, rounded to whole units: 18450.75 reads $18,451 and 2.6 reads
    // $3.
    const QList<Case> cases {
        { { .id = u"41"_s,
              .code = u"PRJ-0041"_s,
              .name = u"Cozinha Gourmet"_s,
              .clientName = u"Família Araújo"_s,
              .value = 18450.75 },
            u"PRJ-0041"_s, u"Família Araújo · Cozinha Gourmet"_s, u"$18,451"_s },
        { { .id = u"42"_s, .name = u"Pantry refit"_s, .clientName = u"Chloé Dubois"_s },
            u"Pantry refit"_s, u"Chloé Dubois"_s, std::nullopt },
        { { .id = u"43"_s, .clientName = u"Müller GmbH"_s, .value = 0 }, u"#"_s, u"Müller GmbH"_s,
            std::nullopt },
        { { .id = u"44"_s, .code = u"PRJ-0044"_s, .value = 2.6 }, u"PRJ-0044"_s, QString(),
            u"$3"_s },
    };
    QList<AnalyticsJobLine> jobs;
    for (const Case &c : cases)
        jobs.append(c.job);
    QStringList opened;
    // The callback holds a reference to opened, so the rows' actions may only run while that list
    // is alive.
    const QList<ReportDrillRow> rows
        = reportJobRows(jobs, money, [&opened](const QString &id) { opened.append(id); });
    // The loop below uses one index for both lists, so a difference in size has to stop the test
    // here.
    ASSERT_EQ(rows.size(), cases.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].title, cases[i].title) << i;
        EXPECT_EQ(rows[i].subtitle, cases[i].subtitle) << i;
        EXPECT_EQ(rows[i].amount, cases[i].amount) << i;
        rows[i].action();
    }
    // Each action must carry the id of its own job; a list in the order of the rows shows that
    // none was mixed up or called twice.
    EXPECT_EQ(opened, (QStringList { u"41"_s, u"42"_s, u"43"_s, u"44"_s }));
    // The callback can stay empty because no action is run on these rows. Hiding replaces the
    // amount with stars but does not remove it, so the row keeps its shape.
    EXPECT_EQ(reportJobRows(jobs, ReportMoney { .hidden = true }, {})[0].amount, u"***"_s);
}

TEST(ReportMoneyDisplay, UsesTheSettingsCurrencyAndLocaleOrHidesAmounts)
{
    struct Case {
        ReportMoney money;
        double amount;
        QString text;
    };
    for (const Case &c :
        { Case { {}, 1234.56, u"$1,235"_s },
            Case { { .currencyCode = u"BRL"_s, .localeTag = u"pt-BR"_s }, 1234.56,
                u"R$\u00a01.235"_s },
            Case { { .currencyCode = u"EUR"_s, .localeTag = u"es"_s }, 1234.56, u"1.235\u00a0€"_s },
            Case { { .currencyCode = u"BRL"_s, .localeTag = u"pt-BR"_s, .decimals = 2 }, 0.5,
                u"R$\u00a00,50"_s },
            Case { { .currencyCode = u"BRL"_s,
                     .localeTag = u"pt-BR"_s,
                     .decimals = kCurrencyDecimals },
                131328.75, u"R$\u00a0131.328,75"_s },
            Case { { .currencyCode = u"CLP"_s,
                     .localeTag = u"es-CL"_s,
                     .decimals = kCurrencyDecimals },
                1234.56, u"$1.235"_s },
            Case { { .hidden = true }, 1234.56, u"***"_s } })
        EXPECT_EQ(c.money.format(c.amount), c.text) << c.text.toStdString();
    EXPECT_EQ(ReportMoney { .hidden = true }.formatCompact(98000), u"***"_s);
    // shown() gives the same money with its amounts visible, for places that must print figures
    // although the user hides them.
    EXPECT_EQ(ReportMoney { .hidden = true }.shown().formatCompact(98000), u"$98K"_s);
}

// The count under a salesperson's or a stage's jobs, in each language with its own plural.
TEST(JobsCount, ReadsInTheLanguageWithItsPlural)
{
    struct Case {
        AppLocalizations l10n;
        int count;
        QString text;
    };
    for (const Case &c : { Case { AppLocalizations(u"en"_s), 1, u"1 job"_s },
             Case { AppLocalizations(u"en"_s), 14, u"14 jobs"_s },
             Case { AppLocalizations(u"pt"_s, u"BR"_s), 1, u"1 trabalho"_s },
             Case { AppLocalizations(u"pt"_s, u"BR"_s), 14, u"14 trabalhos"_s },
             Case { AppLocalizations(u"es"_s), 1, u"1 trabajo"_s },
             Case { AppLocalizations(u"es"_s), 14, u"14 trabajos"_s } })
        EXPECT_EQ(texts::jobsCount(c.l10n, c.count), c.text) << c.text.toStdString();
}

TEST(OverviewColours, PendingAndBalanceTurnAmberWhenSomethingIsLate)
{
    EXPECT_EQ(pendingActivitiesColor(0), kReportTeal);
    // One pending activity is enough for amber; the colour does not depend on how many there are.
    EXPECT_EQ(pendingActivitiesColor(1), kReportAmber);
    EXPECT_EQ(pendingActivitiesColor(12), kReportAmber);
    EXPECT_EQ(balanceDueColor(0), kReportGreen);
    // A balance below zero counts as settled, so green covers everything up to and including 0,
    // and a single cent above it turns amber.
    EXPECT_EQ(balanceDueColor(-15.5), kReportGreen);
    EXPECT_EQ(balanceDueColor(0.01), kReportAmber);
}

TEST(RevenueGridInterval, StepsWithTheLargestMonth)
{
    // The labels are all alike because only the amounts matter to the interval.
    const auto months = [](std::initializer_list<double> amounts) {
        QList<RevenueMonth> list;
        for (const double amount : amounts)
            list.append({ .label = u"Jan"_s, .amount = amount });
        return list;
    };
    struct Case {
        QList<RevenueMonth> months;
        double interval;
    };
    // The largest month picks the step, not the sum: 250.5 and 1000 together exceed 1000 but keep
    // 200. Each limit belongs to the smaller step, so 1000 gives 200 and 1000.01 gives 2000. An
    // empty list gives 1000, unlike a single month of zero, which gives 200.
    for (const Case &c :
        { Case { {}, 1000 }, Case { months({ 0 }), 200 }, Case { months({ 250.5, 1000 }), 200 },
            Case { months({ 1000.01 }), 2000 }, Case { months({ 10000 }), 2000 },
            Case { months({ 9999.99, 10000.01 }), 20000 }, Case { months({ 100000 }), 20000 },
            Case { months({ 100000.01 }), 50000 }, Case { months({ 2500000 }), 50000 } })
        EXPECT_EQ(revenueGridInterval(c.months), c.interval) << c.months.size();
}

TEST(RevenueChartAxes, ASingleMonthStandsInTheMiddleAndTheAmountsStepFromZero)
{
    // Months stand at their index on the x axis. A lone month at 0 gets the range -1 to 1 to be
    // centred, while three months fill 0 to 2.
    const QList<RevenueMonth> one { { .label = u"Jan"_s, .amount = 1000 } };
    const RevenueChart single(one, ReportMoney {});
    EXPECT_EQ(single.xRange(), (std::pair<qreal, qreal>(-1, 1)));
    EXPECT_EQ(single.amountLabels(),
        (QStringList { u"$0"_s, u"$200"_s, u"$400"_s, u"$600"_s, u"$800"_s, u"$1K"_s }));

    const QList<RevenueMonth> three { { .label = u"Nov"_s, .amount = 48250.5 },
        { .label = u"Dec"_s, .amount = 91230.75 }, { .label = u"Jan"_s, .amount = 35623.75 } };
    // The axis keeps its figures even when amounts are hidden. The largest month, 91230.75, takes
    // steps of 20000, and the axis ends on the next full step, 100000.
    const RevenueChart hidden(three, ReportMoney { .hidden = true });
    EXPECT_EQ(hidden.xRange(), (std::pair<qreal, qreal>(0, 2)));
    EXPECT_EQ(hidden.amountLabels().first(), u"$0"_s);
    EXPECT_EQ(hidden.amountLabels().last(), u"$100K"_s);
}

// A month of no revenue stands on the plot's foot: its dot is drawn whole, as far below its
// centre as above it (build/ui-renders/revenue-chart-zero-month.png).
TEST(RevenueChartDots, AZeroMonthsDotIsDrawnWholeAtTheFoot)
{
    const QList<RevenueMonth> months { { .label = u"Nov"_s, .amount = 4000.5 },
        { .label = u"Dec"_s, .amount = 0 }, { .label = u"Jan"_s, .amount = 3800.25 } };
    RevenueChart chart(months, ReportMoney {});
    chart.resize(600, 200);
    chart.show();
    // Before it is shown, a chart of three months starts at x = 0, as the test above finds. A
    // start below 0 tells that the shown chart has widened its range, so positions are read only
    // after that.
    ASSERT_TRUE(testsupport::waitUntil([&] { return chart.xRange().first < 0; }));
    auto *line = qobject_cast<QLineSeries *>(chart.chart()->series().last());
    ASSERT_NE(line, nullptr);
    // December has index 1 and amount 0. Its position is brought into the widget's coordinates
    // because the grabbed picture is read in those.
    const QPoint centre = chart.mapFromScene(chart.chart()->mapToPosition(QPointF(1, 0), line));
    const QImage drawn = chart.grab().toImage();
    EXPECT_TRUE(
        drawn.save(QDir(testsupport::renderFolder()).filePath(u"revenue-chart-zero-month.png"_s)));
    const QColor primary = ui::theme().colors.primary;
    // The tolerance of 40 per channel leaves room for blended pixels while still telling the
    // primary colour from the background.
    const auto isDot = [&](int dy) {
        const QColor seen = drawn.pixelColor(centre + QPoint(0, dy));
        return std::abs(seen.red() - primary.red()) < 40
            && std::abs(seen.green() - primary.green()) < 40
            && std::abs(seen.blue() - primary.blue()) < 40;
    };
    EXPECT_TRUE(isDot(-3)) << "above the centre";
    EXPECT_TRUE(isDot(3)) << "below the centre";
}

} // namespace salesfigurestest
