/*
 * Checks the back office's metric tiles without building a widget: the grid's shape for a width,
 * the items read from a dashboard's JSON, and the texts and arrows derived from them. JSON goes
 * through metricItemsOf first, and the trend and foot functions then work on a single item.
 * Missing numbers are part of the contract, so several cases leave keys out on purpose.
 */
#include "presentation/features/administration/backoffice/metrics_grid.h"

#include "l10n/app_localizations.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace backofficemetricstest {

using Json = nlohmann::ordered_json;

TEST(MetricsGrid, TakesItsColumnsAndRatioFromTheWidth)
{
    struct Case {
        int width;
        int columns;
        qreal ratio;
    };
    // The widths sit on both sides of each step: 500 and 501, 899 and 900, 1199 and 1200. At 900
    // only the ratio changes, from 2.2 to 2.6, while the columns stay at 3.
    for (const Case &c :
        { Case { 320, 2, 1.6 }, Case { 500, 2, 1.6 }, Case { 501, 3, 2.2 }, Case { 899, 3, 2.2 },
            Case { 900, 3, 2.6 }, Case { 1199, 3, 2.6 }, Case { 1200, 6, 1.4 } }) {
        const TileGridShape shape = metricsShape(c.width);
        EXPECT_EQ(shape.columns, c.columns) << c.width;
        EXPECT_DOUBLE_EQ(shape.ratio, c.ratio) << c.width;
    }
}

struct TileCase {
    const char *name;
    const char *metrics;
    // Position in the item list, where 0 is users, 1 companies and 4 quotes; reordering the tiles
    // breaks these cases.
    int tile;
    MonthTrend trend;
    const char *foot;
    qint64 pending;
};

class MetricTile : public testing::TestWithParam<TileCase> { };

TEST_P(MetricTile, ShowsTheMonthsArrowFootAndPendingBadge)
{
    const TileCase &c = GetParam();
    const AppLocalizations l10n(u"en"_s);
    const QList<MetricItem> items
        = metricItemsOf(Json { { "metrics", Json::parse(c.metrics) } }, l10n);
    // Asserted before indexing. Five items are expected even from an empty object, so a missing
    // metric still has its tile.
    ASSERT_EQ(items.size(), 5);
    const MetricItem &item = items[c.tile];
    EXPECT_EQ(monthTrendOf(item), c.trend);
    EXPECT_EQ(metricFootOf(item, l10n), QString::fromUtf8(c.foot));
    EXPECT_EQ(item.pendingApproval, c.pending);
}

// An arrow needs a last month that is present and not negative: 5 against 5 points up, 2 against 9
// down. Companies show their verified count as the foot, even at 0, in place of the month's
// number.
INSTANTIATE_TEST_SUITE_P(Dashboards, MetricTile,
    testing::Values(
        TileCase { "usersWithoutLastMonthHaveNoArrow", R"({"users":{"total":1234,"this_month":5}})",
            0, MonthTrend::none, "This month: 5", 0 },
        TileCase { "usersEqualToLastMonthPointUp",
            R"({"users":{"total":30,"this_month":5,"last_month":5}})", 0, MonthTrend::up,
            "This month: 5", 0 },
        TileCase { "usersBehindLastMonthPointDown",
            R"({"users":{"total":30,"this_month":2,"last_month":9}})", 0, MonthTrend::down,
            "This month: 2", 0 },
        TileCase { "aNegativeLastMonthGivesNoArrow",
            R"({"users":{"total":30,"this_month":2,"last_month":-1}})", 0, MonthTrend::none,
            "This month: 2", 0 },
        TileCase { "companiesShowTheVerifiedEvenAtZero",
            R"({"companies":{"total":3,"this_month":1,"pending_approval":0}})", 1, MonthTrend::none,
            "0 verified", 0 },
        TileCase { "companiesCarryTheirPendingCount",
            R"({"companies":{"total":14,"pending_approval":2,"verified":12}})", 1, MonthTrend::none,
            "12 verified", 2 },
        TileCase { "aTileWithoutAnythingThisMonthHasNoFoot",
            R"({"quotes":{"total":88,"this_month":0}})", 4, MonthTrend::none, "", 0 },
        TileCase { "aMissingMetricReadsZero", R"({})", 2, MonthTrend::none, "", 0 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MetricTile, WritesTheTotalInTheLanguagesCompactForm)
{
    EXPECT_EQ(compactCount(1234, AppLocalizations(u"en"_s)), u"1.2K"_s);
    EXPECT_EQ(compactCount(987, AppLocalizations(u"en"_s)), u"987"_s);
    // Portuguese takes a decimal comma and a no-break space before "mil", so an ordinary space
    // would not compare equal.
    EXPECT_EQ(compactCount(1234, AppLocalizations(u"pt"_s, u"BR"_s)), u"1,2\u00A0mil"_s);
}

} // namespace backofficemetricstest
