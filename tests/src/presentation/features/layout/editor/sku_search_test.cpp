/*
 * Checks the ranking of catalogue items for a typed query and the example sizes used in hints,
 * without any widgets. One shared line of items serves both, and each ranking case compares the
 * whole result in order, so an extra hit fails as well as a missing one.
 */
#include "presentation/features/layout/editor/sku_search.h"

#include "features/layout/domain/shop_units.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
namespace skusearchtest {

using Item = layout::CatalogItem;

Item cabinet(const char *sku, const char *kind, std::optional<double> width)
{
    return { .id = QString::fromLatin1(sku),
        .sku = QString::fromLatin1(sku),
        .kind = QString::fromLatin1(kind),
        .widthIn = width };
}

// The items are deliberately out of order, so a sorted result can't come from the list itself.
// Some contain a searched number but must never be found, such as F3, LS36 and DW24, and V18 has
// no width at all.
const QList<Item> kLine {
    cabinet("SB24", "base", 24),
    cabinet("B24L", "base", 24),
    cabinet("B24", "base", 24),
    cabinet("B15", "base", 15),
    cabinet("W2430", "wall", 24),
    cabinet("W3030", "wall", 30),
    cabinet("U2484", "tall", 24),
    cabinet("LS36", "base", 36),
    cabinet("F3", "filler", 3),
    cabinet("DW24", "appliance", 24),
    cabinet("V18", "vanity", std::nullopt),
};

// The SKUs are the full expected result in order; an empty list means that nothing may match.
struct SearchCase {
    const char *name;
    const char *query;
    bool metric;
    QStringList skus;
};

class SkuSearchRanking : public testing::TestWithParam<SearchCase> { };

TEST_P(SkuSearchRanking, OrdersByMatchThenWidthThenSku)
{
    const SearchCase &c = GetParam();
    layout::ShopUnits units;
    units.metric = c.metric;
    QStringList found;
    for (const Item &item : rankSkuSearch(kLine, QString::fromUtf8(c.query), units))
        found.append(item.sku);
    EXPECT_EQ(found, c.skus);
}

// The query is trimmed and its case ignored. Text also matches the kind, so wa finds the walls, 24
// before 30 wide. In metric 61 finds the 24 inch boxes, as 24 × 2.54 is 60.96. Spaces alone find
// nothing, not the whole line.
INSTANTIATE_TEST_SUITE_P(Queries, SkuSearchRanking,
    testing::Values(SearchCase { "exactFirst", " b24 ", false, { u"B24"_s, u"B24L"_s, u"SB24"_s } },
        SearchCase { "widthAfterSkus", "24", false,
            { u"B24"_s, u"B24L"_s, u"SB24"_s, u"U2484"_s, u"W2430"_s } },
        SearchCase { "byKind", "wa", false, { u"W2430"_s, u"W3030"_s } },
        SearchCase { "centimetresInMetric", "61", true,
            { u"B24"_s, u"B24L"_s, u"SB24"_s, u"U2484"_s, u"W2430"_s } },
        SearchCase { "centimetresNotImperial", "61", false, {} },
        SearchCase { "neverCornersFillersOrAppliances", "3", false, { u"W2430"_s, u"W3030"_s } },
        SearchCase { "onlySpaces", "   ", false, {} }),
    [](const auto &info) { return std::string(info.param.name); });

// The usual B24 and W3030 are named when the line has them or is empty. A line without them gives
// its own, here B15 and W1230. Widths follow the units, so 24 inches read as 61 in metric, a half
// inch is kept, and no box at all reads as 24.
TEST(SkuSearchHints, TakeTheLinesSizesOrTheUsualOnes)
{
    const layout::ShopUnits imperial;
    layout::ShopUnits metric;
    metric.metric = true;
    EXPECT_EQ(emptyWallSkus(kLine), u"B24, W3030"_s);
    EXPECT_EQ(emptyWallSkus({}), u"B24, W3030"_s);
    EXPECT_EQ(emptyWallSkus({ cabinet("B15", "base", 15), cabinet("W1230", "wall", 12) }),
        u"B15, W1230"_s);
    EXPECT_EQ(hintWidth(hintBox(kLine, u"base"_s, u"B24"_s), imperial), u"24"_s);
    EXPECT_EQ(hintWidth(hintBox(kLine, u"base"_s, u"B24"_s), metric), u"61"_s);
    EXPECT_EQ(hintWidth(cabinet("B", "base", 24.5), imperial), u"24.5"_s);
    EXPECT_EQ(hintWidth(std::nullopt, imperial), u"24"_s);
}

} // namespace skusearchtest
