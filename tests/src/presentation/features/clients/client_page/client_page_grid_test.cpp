/*
 * Checks the arithmetic of the card grid, meaning how many columns a width holds and which column
 * takes each card, and the text of a client's revenue. All of it works on plain values, without a
 * window.
 */
#include "presentation/common/widgets/page/detail_page_grid.h"

#include "core/utils/numbers/currency_formatter.h"
#include "presentation/features/clients/client_page/client_statistics_card.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace clientpagegridtest {

struct ColumnsCase {
    int width;
    bool rows;
    int columns;
};

class ClientPageColumns : public testing::TestWithParam<ColumnsCase> { };

TEST_P(ClientPageColumns, FitColumnsOfAtLeast380BetweenThePagePadding)
{
    EXPECT_EQ(detailPageColumns(GetParam().width, GetParam().rows), GetParam().columns);
}

// 1615 and 1616 are neighbours at a step: four columns of 380 take 1520, and the remaining 96 go
// to padding and gaps, so one pixel less leaves three. A width of 4000 still gives four, 300 gives
// one, and the rows flag forces one column at any width tried here.
INSTANTIATE_TEST_SUITE_P(Widths, ClientPageColumns,
    testing::Values(ColumnsCase { 900, false, 2 }, ColumnsCase { 1011, false, 2 },
        ColumnsCase { 1615, false, 3 }, ColumnsCase { 1616, false, 4 },
        ColumnsCase { 4000, false, 4 }, ColumnsCase { 300, false, 1 },
        ColumnsCase { 1616, true, 1 }, ColumnsCase { 900, true, 1 }));

struct PlacesCase {
    const char *name;
    QList<int> heights;
    int columns;
    int spacing;
    QList<int> places;
};

class ShortestColumn : public testing::TestWithParam<PlacesCase> { };

TEST_P(ShortestColumn, TakesEachCardInOrder)
{
    EXPECT_EQ(shortestColumnPlaces(GetParam().heights, GetParam().columns, GetParam().spacing),
        GetParam().places);
}

// Equal columns are filled from the left, so the fourth card of 10 returns to column 0. Without
// gaps the second column reaches only 50 + 40 = 90, below 100, and takes the fourth card too. A
// column count of 0 is treated as one.
INSTANTIATE_TEST_SUITE_P(Cards, ShortestColumn,
    testing::Values(
        PlacesCase { "equals_fill_left_to_right", { 10, 10, 10, 10 }, 3, 16, { 0, 1, 2, 0 } },
        // The gap counts: 50 + 16 + 40 reaches past 100, so the fourth card goes left.
        PlacesCase { "gaps_count", { 100, 50, 40, 1 }, 2, 16, { 0, 1, 1, 0 } },
        PlacesCase { "without_gaps", { 100, 50, 40, 1 }, 2, 0, { 0, 1, 1, 1 } },
        PlacesCase { "one_column", { 5, 500, 5 }, 1, 16, { 0, 0, 0 } },
        PlacesCase { "no_columns_is_one", { 5, 5 }, 0, 16, { 0, 0 } }),
    [](const auto &info) { return std::string(info.param.name); });

// 1234.56 is rounded up to 1,235 and 0.4 down to 0. With the flag false the amount gives way to
// asterisks.
TEST(ClientRevenue, ShowsWholeUnitsOrHidesTheAmount)
{
    const CurrencyFormatContext dollars = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s));
    EXPECT_EQ(clientRevenueText(1234.56, true, dollars), u"$1,235"_s);
    EXPECT_EQ(clientRevenueText(0.4, true, dollars), u"$0"_s);
    EXPECT_EQ(clientRevenueText(1234.56, false, dollars), u"***"_s);
}

} // namespace clientpagegridtest
