/*
 * Checks the plain rules of the makers' tab without opening a screen: which tab a query text
 * selects, how a maker's subtitle is put together, and which makers count as starters. The first
 * two run from tables of cases, with further tests for language and sets. The starter set is
 * worked out from lines rather than makers, and the subtitle takes the result as a flag of its
 * own.
 */
#include "presentation/features/catalog/manage/manufacturer_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace manufacturerrulestest {

struct TabCase {
    QString query;
    CatalogTab tab;
};

class CatalogTabQuery : public testing::TestWithParam<TabCase> { };

TEST_P(CatalogTabQuery, NamesInAnyCaseAndNumbersClampedElseTheFirstTab)
{
    EXPECT_EQ(catalogTabFromQuery(GetParam().query), GetParam().tab)
        << GetParam().query.toStdString();
}

// Text is trimmed and compared without case. Numbers count from 0 and are held within the range,
// so 7 gives the last tab and -3 the first. An unknown word or an empty text falls back to the
// first tab.
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogTabQuery,
    testing::Values(TabCase { u"  LaBoR "_s, CatalogTab::labor },
        TabCase { u"multipliers"_s, CatalogTab::multipliers },
        TabCase { u"7"_s, CatalogTab::labor }, TabCase { u"1"_s, CatalogTab::multipliers },
        TabCase { u"-3"_s, CatalogTab::manufacturers },
        TabCase { u"rates"_s, CatalogTab::manufacturers },
        TabCase { u""_s, CatalogTab::manufacturers }));

// A missing company id means a maker from the public catalog, and what is the label printed on
// failure.
struct SubtitleCase {
    const char *what;
    std::optional<QString> companyId;
    std::optional<QString> website;
    qint64 lines;
    bool starter;
    QString english;
};

class ManufacturerSubtitle : public testing::TestWithParam<SubtitleCase> { };

TEST_P(ManufacturerSubtitle, CountsLinesAndNamesTheLibraryTheStarterAndTheSite)
{
    Manufacturer maker;
    maker.id = u"m1"_s;
    maker.name = u"TSG"_s;
    maker.companyId = GetParam().companyId;
    maker.website = GetParam().website;
    maker.linesCount = GetParam().lines;
    const AppLocalizations l10n { QLocale(QLocale::English) };
    EXPECT_EQ(manufacturerSubtitle(l10n, maker, GetParam().starter), GetParam().english)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Catalog, ManufacturerSubtitle,
    testing::Values(SubtitleCase { "own, one line", u"c1"_s, std::nullopt, 1, false, u"1 line"_s },
        SubtitleCase { "scheme and www dropped", u"c1"_s, u"https://www.tsg.com/doors"_s, 4, false,
            u"4 lines · tsg.com/doors"_s },
        SubtitleCase { "a later www stays", u"c1"_s, u"http://shop.www.tsg.com"_s, 0, false,
            u"0 lines · shop.www.tsg.com"_s },
        SubtitleCase { "public starter", std::nullopt, std::nullopt, 2, true,
            u"2 lines · Public catalog · Starter sizes — no prices yet; import your "
            u"manufacturer's price list to quote."_s }));

TEST(ManufacturerSubtitle, IsWrittenInTheUsersLanguage)
{
    // With no company id set the maker counts as public, so the mark is expected although the test
    // never asks for it.
    Manufacturer maker;
    maker.linesCount = 3;
    const AppLocalizations pt { QLocale(QLocale::Portuguese, QLocale::Brazil) };
    EXPECT_EQ(manufacturerSubtitle(pt, maker, false), u"3 linhas · Catálogo público"_s);
}

TEST(StarterManufacturers, AreTheMakersOwningAStarterLine)
{
    CatalogLine starter;
    starter.manufacturerId = u"m1"_s;
    starter.isStarter = true;
    CatalogLine own;
    own.manufacturerId = u"m2"_s;
    // Two starter lines of the same maker give one entry, and a maker with ordinary lines is left
    // out.
    EXPECT_EQ(starterManufacturers({ own, starter, starter }), QSet<QString> { u"m1"_s });
    EXPECT_TRUE(starterManufacturers({ own }).isEmpty());
}

} // namespace manufacturerrulestest
