#include "presentation/features/catalog/manage/manufacturer_rules.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace manufacturerrulestest {

using Json = nlohmann::ordered_json;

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

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogTabQuery,
    testing::Values(TabCase { u"  LaBoR "_s, CatalogTab::labor },
        TabCase { u"multipliers"_s, CatalogTab::multipliers },
        TabCase { u"7"_s, CatalogTab::labor }, TabCase { u"1"_s, CatalogTab::multipliers },
        TabCase { u"-3"_s, CatalogTab::manufacturers },
        TabCase { u"rates"_s, CatalogTab::manufacturers },
        TabCase { u""_s, CatalogTab::manufacturers }));

struct BodyCase {
    const char *what;
    ManufacturerInput input;
    Json body;
};

class NewManufacturerBody : public testing::TestWithParam<BodyCase> { };

TEST_P(NewManufacturerBody, TrimsGivesASchemeAndSendsBlanksAsNull)
{
    EXPECT_EQ(manufacturerBody(GetParam().input, std::nullopt), GetParam().body) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(Catalog, NewManufacturerBody,
    testing::Values(BodyCase { "no scheme", { u" TSG "_s, u" tsgcabinetry.com "_s, u""_s },
                        Json { { "name", "TSG" }, { "website", "https://tsgcabinetry.com" },
                            { "notes", nullptr } } },
        BodyCase { "plain http kept", { u"Fabuwood"_s, u"http://fabuwood.com"_s, u" Net 30 "_s },
            Json { { "name", "Fabuwood" }, { "website", "http://fabuwood.com" },
                { "notes", "Net 30" } } },
        BodyCase { "blanks", { u"Oak"_s, u"   "_s, u" \n "_s },
            Json { { "name", "Oak" }, { "website", nullptr }, { "notes", nullptr } } }));

TEST(ManufacturerUpdateBody, SendsOnlyTheFieldsTheUserChanged)
{
    Manufacturer current;
    current.id = u"m1"_s;
    current.companyId = u"c1"_s;
    current.name = u"TSG"_s;
    current.website = u"https://tsg.com"_s;
    current.notes = u"Net 30"_s;
    EXPECT_EQ(manufacturerBody({ u"TSG"_s, u"https://tsg.com"_s, u"Net 30 "_s }, current),
        Json::object());
    EXPECT_EQ(manufacturerBody({ u"TSG Cabinetry"_s, u"tsg.com"_s, u"Net 30"_s }, current),
        Json({ { "name", "TSG Cabinetry" } }));
    EXPECT_EQ(manufacturerBody({ u"TSG"_s, u""_s, u""_s }, current),
        Json({ { "website", nullptr }, { "notes", nullptr } }));
}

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
    EXPECT_EQ(starterManufacturers({ own, starter, starter }), QSet<QString> { u"m1"_s });
    EXPECT_TRUE(starterManufacturers({ own }).isEmpty());
}

} // namespace manufacturerrulestest
