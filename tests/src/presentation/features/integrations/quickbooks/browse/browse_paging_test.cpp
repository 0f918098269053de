/*
 * Pins the paging arithmetic and the filter chips of the QuickBooks browse lists without opening a
 * window. Tables of named cases feed the browsepaging functions: a query becomes a cache key, a
 * page count and a current page become a range of buttons, and a parsed reply becomes rows, a
 * total and a page count. The last tests read the filter options of a tab, first by the value that
 * is sent and then by the label shown in three languages.
 */
#include "presentation/features/integrations/quickbooks/browse/browse_paging.h"
#include "presentation/features/integrations/quickbooks/browse/browse_tabs.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace browsepagingtest {

using browsepaging::BrowseQuery;
using browsepaging::BrowseResult;
using browsepaging::PageRange;
using Json = browsepaging::Json;

struct KeyCase {
    const char *name;
    BrowseQuery query;
    QString key;
};

class BrowseCacheKey : public testing::TestWithParam<KeyCase> { };

TEST_P(BrowseCacheKey, JoinsTabSearchPageAndFilter)
{
    EXPECT_EQ(browsepaging::cacheKey(GetParam().query), GetParam().key);
}

// An absent part keeps its colon, so the positions in the key stay fixed: invoices without a
// search, page 2, filter open gives "invoices::2:open".
INSTANTIATE_TEST_SUITE_P(Browse, BrowseCacheKey,
    testing::Values(KeyCase { "openInvoicesPageTwo", { u"invoices"_s, 2, {}, u"open"_s },
                        u"invoices::2:open"_s },
        KeyCase { "noFilter", { u"customers"_s, 1, {}, std::nullopt }, u"customers::1:"_s },
        // "All" is stored as no filter: both read the same page.
        KeyCase { "emptyFilterAsNone", { u"customers"_s, 1, {}, u""_s }, u"customers::1:"_s },
        KeyCase { "searchAndEstimateStatus",
            { u"estimates"_s, 3, u"maple kitchens"_s, u"Pending"_s },
            u"estimates:maple kitchens:3:Pending"_s }),
    [](const auto &info) { return std::string(info.param.name); });

struct PagerCase {
    const char *name;
    int pages;
    int current;
    // First and last page number offered, both inclusive: { 4, 8 } stands for the buttons 4, 5, 6,
    // 7 and 8.
    PageRange shown;
};

class BrowsePager : public testing::TestWithParam<PagerCase> { };

TEST_P(BrowsePager, ShowsFiveNumbersAroundTheCurrentPage)
{
    EXPECT_EQ(browsepaging::pageButtons(GetParam().pages, GetParam().current), GetParam().shown);
}

// The range centres on the current page and is pushed back inside the pages at either end: page 6
// of 10 gives 4 to 8, while page 9 would reach 11 and so gives 6 to 10. With fewer than five pages
// it covers them all.
INSTANTIATE_TEST_SUITE_P(Browse, BrowsePager,
    testing::Values(PagerCase { "tenAtFirst", 10, 1, { 1, 5 } },
        PagerCase { "tenInTheMiddle", 10, 6, { 4, 8 } },
        PagerCase { "tenAtLast", 10, 10, { 6, 10 } },
        PagerCase { "tenNextToLast", 10, 9, { 6, 10 } },
        PagerCase { "threeEveryPage", 3, 2, { 1, 3 } }, PagerCase { "one", 1, 1, { 1, 1 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BrowsePaging, AsksEachPageFromItsFirstRowCountedFromOne)
{
    // A page holds 25 rows, so the offset is (page - 1) * 25 + 1: page 3 starts at 51.
    EXPECT_EQ(browsepaging::offsetOf(1), 1);
    EXPECT_EQ(browsepaging::offsetOf(2), 26);
    EXPECT_EQ(browsepaging::offsetOf(3), 51);
}

struct TotalCase {
    const char *name;
    const char *reply;
    std::size_t rows;
    // Taken from the reply's meta where it is given, so it can exceed the rows that came with it.
    qint64 total;
    int pages;
};

class BrowseReplyTotal : public testing::TestWithParam<TotalCase> { };

TEST_P(BrowseReplyTotal, CountsTheRowsWhereTheReplyGivesNoTotal)
{
    const TotalCase &c = GetParam();
    const BrowseResult result = browsepaging::resultOf(Json::parse(c.reply));
    EXPECT_EQ(result.rows.size(), c.rows);
    EXPECT_EQ(result.total, c.total);
    EXPECT_EQ(browsepaging::totalPages(&result), c.pages);
}

std::string rowsOf(int count)
{
    Json rows = Json::array();
    for (int index = 1; index <= count; ++index)
        rows.push_back({ { "id", std::to_string(index) }, { "name", "Birch Cabinetry" } });
    return rows.dump();
}

// These texts live at namespace scope because the cases below keep only their c_str() pointers,
// which must stay valid while the tests run.
const std::string kFullPage = R"({"data":)" + rowsOf(25) + "}";
const std::string kTwoRowsOf26 = R"({"data":)" + rowsOf(2) + R"(,"meta":{"total":26}})";
const std::string kMetaWithoutTotal = R"({"data":)" + rowsOf(3) + R"(,"meta":{"limit":25}})";

// A given total wins over the row count: 2 rows with a total of 26 make two pages. Without one the
// rows are counted. Zero rows still make one page, and a reply that is an array reads as empty.
INSTANTIATE_TEST_SUITE_P(Browse, BrowseReplyTotal,
    testing::Values(TotalCase { "fullPageWithoutMeta", kFullPage.c_str(), 25, 25, 1 },
        TotalCase { "metaTotalGivesTwoPages", kTwoRowsOf26.c_str(), 2, 26, 2 },
        TotalCase { "metaWithoutTotal", kMetaWithoutTotal.c_str(), 3, 3, 1 },
        TotalCase { "zeroTotalIsOnePage", R"({"data":[],"meta":{"total":0}})", 0, 0, 1 },
        TotalCase { "noDataIsNoRows", R"({"meta":{"total":4}})", 0, 4, 1 },
        TotalCase { "notAnObject", R"([1,2])", 0, 0, 1 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BrowsePaging, WithoutAResultThereIsOnePage)
{
    EXPECT_EQ(browsepaging::totalPages(nullptr), 1);
}

TEST(BrowseTabs, EstimateStatusesAreSentCapitalisedTheOthersInLowerCase)
{
    const auto values = [](const QString &tab) {
        QStringList sent;
        for (const browsetabs::FilterOption &option : browsetabs::filterOptions(tab))
            sent.append(option.value.value_or(u"<none>"_s));
        return sent;
    };
    EXPECT_EQ(values(u"estimates"_s),
        (QStringList { u"<none>"_s, u"Pending"_s, u"Accepted"_s, u"Closed"_s, u"Rejected"_s }));
    EXPECT_EQ(values(u"invoices"_s), (QStringList { u"<none>"_s, u"open"_s, u"paid"_s }));
    EXPECT_EQ(values(u"vendors"_s), (QStringList { u"<none>"_s, u"active"_s, u"inactive"_s }));
    EXPECT_TRUE(browsetabs::filterOptions(u"payments"_s).isEmpty());
}

TEST(BrowseTabs, TheInvoiceChipsNameAnInvoiceStateInEveryLanguage)
{
    struct Case {
        const char *locale;
        QStringList labels;
    };
    for (const Case &row : { Case { "en", { u"All"_s, u"Open"_s, u"Paid"_s } },
             Case { "pt_BR", { u"Todos"_s, u"Em aberto"_s, u"Pago"_s } },
             Case { "es", { u"Todos"_s, u"Abiertas"_s, u"Pagado"_s } } }) {
        SCOPED_TRACE(row.locale);
        const AppLocalizations l10n(QLocale(QString::fromLatin1(row.locale)));
        QStringList labels;
        for (const browsetabs::FilterOption &option : browsetabs::filterOptions(u"invoices"_s))
            labels.append(browsetabs::filterLabel(l10n, option.labelCode));
        EXPECT_EQ(labels, row.labels);
    }
}

} // namespace browsepagingtest
