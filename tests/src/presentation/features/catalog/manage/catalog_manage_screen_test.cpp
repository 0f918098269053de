/*
 * Drives the catalog management screen with its three tabs, from the route that picks a tab to
 * creating, refusing and deleting makers and adding the starter catalog. Tests act on the widgets,
 * wait for the answer to arrive, and then compare the screen with what the API returns. The
 * signed-in user is the owner unless a test switches to a member, so data that needs the right is
 * created before the switch. Opening the catalog again with another route, language or size is how
 * a test moves between tabs and layouts.
 */
#include "../catalog_screen_fixture.h"

#include "presentation/features/catalog/manage/manufacturers_tab.h"

#include "../../auth/screens/shop_measures.h"

using namespace Qt::StringLiterals;

namespace catalogmanagetest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

using CatalogManageScreenTest = catalogfixture::CatalogScreenTest;

// The tab is the index expected on the page: 0 for makers, 1 for multipliers, 2 for labor.
struct RouteCase {
    QString location;
    int tab;
};

// The screen fixture is already a gtest fixture, so just the parameter interface is added.
// TestWithParam would bring in the test base class a second time.
class CatalogRoutes : public CatalogManageScreenTest,
                      public testing::WithParamInterface<RouteCase> { };

TEST_P(CatalogRoutes, TheTabQueryChoosesTheFirstTabAndTheOldPathAlwaysOpensTheFirst)
{
    CatalogManageScreen *page = openCatalog(GetParam().location);
    ASSERT_TRUE(page) << GetParam().location.toStdString();
    EXPECT_EQ(page->currentTab(), GetParam().tab) << GetParam().location.toStdString();
}

// "%20Labor%20" decodes to " Labor " and still matches after trimming and ignoring case. The
// number 9 is past the end and is held at the last tab, 2. The old manage path ignores its query,
// so even tab=labor gives 0.
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogRoutes,
    testing::Values(RouteCase { u"/catalog?tab=multipliers"_s, 1 },
        RouteCase { u"/catalog?tab=%20Labor%20"_s, 2 }, RouteCase { u"/catalog?tab=9"_s, 2 },
        RouteCase { u"/catalog/manage?tab=labor"_s, 0 }, RouteCase { u"/catalog"_s, 0 }));

TEST_F(CatalogManageScreenTest, AManufacturerIsCreatedFromTheEmptyListThenEditedAndDeleted)
{
    ASSERT_TRUE(openCatalog());
    ASSERT_TRUE(waitUntil([&] { return shows(u"manufacturersEmpty"_s); }));
    // The starter row follows its own read, which may answer after the makers'.
    EXPECT_TRUE(waitUntil([&] { return shows(u"catalog-add-starter"_s); }))
        << "no starter line yet";
    clickShown(u"new-manufacturer"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    // Saves with the name still empty. The error is expected at once, so this check cannot depend
    // on an answer from the server.
    clickShown(u"catalog-form-save"_s);
    EXPECT_EQ(shown<ui::TextField>(u"manufacturer-name"_s)->errorText(), u"Required"_s);
    EXPECT_TRUE(shows(u"catalog-form"_s)) << "an unnamed maker is not sent";
    type(u"manufacturer-name"_s, u"  TSG "_s);
    type(u"manufacturer-website"_s, u"www.tsgcabinetry.com"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    ASSERT_EQ(manufacturers().size(), 1);
    const Json made = manufacturers()[0];
    EXPECT_EQ(made["name"], "TSG");
    EXPECT_EQ(made["website"], "https://www.tsgcabinetry.com");
    EXPECT_TRUE(made["notes"].is_null());
    const QString id = QString::fromStdString(made["id"].dump()).remove(u'"');
    ui::ListTile *row = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (row = shown<ui::ListTile>(u"manufacturer-"_s + id)); }));
    // The stored site has both a scheme and www, and the row drops the two for display.
    EXPECT_EQ(row->subtitle(), u"0 lines · tsgcabinetry.com"_s);
    EXPECT_TRUE(shows(u"manufacturer-menu-"_s + id));

    auto *tab = window->findChild<ManufacturersTab *>();
    ASSERT_TRUE(tab);
    // Calls the tab directly instead of going through the row's menu. Taking the first maker is
    // fine because the list was just found to hold exactly one.
    tab->deleteManufacturer(
        awaitTask(container.read(catalogDataSourceProvider)->getManufacturers())[0]);
    // Deletion waits for this confirmation, so nothing is removed before the click.
    clickShown(u"catalog-delete-confirm-button"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"manufacturersEmpty"_s); }));
    EXPECT_TRUE(manufacturers().empty());
}

TEST_F(CatalogManageScreenTest, ARefusedSaveIsToldAndKeepsWhatWasTyped)
{
    ASSERT_TRUE(openCatalog());
    ASSERT_TRUE(waitUntil([&] { return shows(u"manufacturersEmpty"_s); }));
    clickShown(u"new-manufacturer"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"manufacturer-name"_s, u"Fabuwood"_s);
    // The stand-in refuses from now on: the owner's session has ended.
    backend.reset();
    clickShown(u"catalog-form-save"_s);
    // The refusal arrives later than the click, so the notice is what tells that the save has
    // ended. Checking the form earlier would prove nothing, as it is open during the save too.
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_TRUE(shows(u"catalog-form"_s));
    EXPECT_EQ(shown<ui::TextField>(u"manufacturer-name"_s)->text(), u"Fabuwood"_s);
    // The button has to come back on, or the user could not try again with the text that was kept.
    EXPECT_TRUE(waitUntil([&] { return shown<QWidget>(u"catalog-form-save"_s)->isEnabled(); }));
}

TEST_F(CatalogManageScreenTest, PublicAndStarterMakersShowSoAndTheStarterRowGoesOnceAdded)
{
    ASSERT_TRUE(openCatalog());
    clickShown(u"catalog-add-starter"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Starter catalog added"_s; }));
    // A separate wait from the notice: the offer disappears after the starter has been read again,
    // which can come later.
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-add-starter"_s); }));
    const Json makers = manufacturers();
    ASSERT_FALSE(makers.empty());
    const QString id = QString::fromStdString(makers[0]["id"].dump()).remove(u'"');
    ui::ListTile *row = nullptr;
    // The makers' list also has to be read again before the new row exists.
    ASSERT_TRUE(waitUntil([&] { return (row = shown<ui::ListTile>(u"manufacturer-"_s + id)); }));
    EXPECT_TRUE(row->subtitle().contains(u"Starter sizes"_s)) << row->subtitle().toStdString();
    QTest::mouseClick(row, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return location() == u"/catalog/manufacturers/"_s + id; }));
}

// A shop that measures in metres is offered the metric starter, and gets it: a Lisbon shop's
// maker order must not read "Base 36 in, Standard US sizes".
TEST_F(CatalogManageScreenTest, AMetricShopIsOfferedAndGivenTheStarterInCentimetres)
{
    // Has a name so that it lives until the test ends; an unnamed object would be destroyed on
    // this same line.
    const authtest::ImperialAfterwards imperialAfterwards;
    // The language is set on the account as well as on the opened screen, since the starter's
    // names are stored as data and are expected in Portuguese below.
    awaitTask(container.read(apiClientProvider)
                  ->put(u"/auth/settings"_s, Json { { "locale", "pt-BR" } }));
    authtest::measureIn(container, true);
    ASSERT_TRUE(openCatalog(u"/catalog"_s, QLocale(QLocale::Portuguese, QLocale::Brazil)));
    ui::ListTile *offer = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (offer = shown<ui::ListTile>(u"catalog-add-starter"_s)); }));
    EXPECT_TRUE(offer->subtitle().startsWith(u"Tamanhos padrão métricos, em centímetros"_s))
        << offer->subtitle().toStdString();
    clickShown(u"catalog-add-starter"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-add-starter"_s); }));
    const QList<CatalogLine> lines
        = awaitTask(container.read(catalogDataSourceProvider)->getLines(true));
    // Searches by the starter flag, so the test does not depend on where the line stands in the
    // list.
    const auto starter = std::find_if(
        lines.begin(), lines.end(), [](const CatalogLine &line) { return line.isStarter; });
    // Has to stop the test when nothing is found, because the iterator is dereferenced on the next
    // lines.
    ASSERT_NE(starter, lines.end());
    EXPECT_EQ(starter->name, u"Tamanhos padrão métricos"_s);
    QStringList descriptions;
    for (const CatalogItem &item :
        awaitTask(container.read(catalogDataSourceProvider)->allItems(starter->id, {}, {})))
        descriptions << item.description.value_or(QString());
    EXPECT_TRUE(descriptions.contains(u"Balcão 60 cm"_s))
        << descriptions.join(u", "_s).toStdString();
    // The leading space keeps an "in" inside a word from counting as inches, while a text such as
    // "Base 36 in" would be caught.
    EXPECT_TRUE(descriptions.filter(u" in"_s).isEmpty())
        << descriptions.join(u", "_s).toStdString();
}

TEST_F(CatalogManageScreenTest, AMemberWithoutThePriceListsRightIsOfferedNoChangeAndIsRefused)
{
    // Made as the owner, so that the member has a row on which a menu could appear.
    makeManufacturer(Json { { "name", "TSG" } });
    ASSERT_NO_FATAL_FAILURE(signInAsMember("sales"));
    ASSERT_TRUE(openCatalog());
    // The list must be there before looking for what is missing, as a page still loading has no
    // buttons either.
    ASSERT_TRUE(waitUntil([&] { return shows(u"manufacturersList"_s); }));
    EXPECT_FALSE(shows(u"new-manufacturer"_s));
    EXPECT_FALSE(shows(u"catalog-add-starter"_s));
    const QString id = QString::fromStdString(manufacturers()[0]["id"].dump()).remove(u'"');
    EXPECT_FALSE(shows(u"manufacturer-menu-"_s + id));
    // Hiding the buttons is one half of the rule. The same change sent without the screen must be
    // refused as well, and the refusal reaches the caller as an AppException.
    EXPECT_THROW(awaitTask(container.read(catalogDataSourceProvider)
                               ->saveManufacturer(std::nullopt, Json { { "name", "Mine" } })),
        AppException);
}

TEST_F(CatalogManageScreenTest, TheTabsRenderInEveryLanguageAndWidth)
{
    const QString maker
        = makeManufacturer(Json { { "name", "TSG" }, { "website", "https://www.tsg.com" } });
    // The first multiplier names no maker and the second names one and leaves out its last number,
    // so the picture shows both a general row and a partly filled one.
    awaitTask(container.read(catalogDataSourceProvider)
                  ->saveMultiplier(std::nullopt, std::nullopt, 0.42, 2.5));
    awaitTask(container.read(catalogDataSourceProvider)
                  ->saveMultiplier(maker, std::nullopt, 0.5, std::nullopt));
    post(u"/catalog/labor-rates"_s,
        Json { { "name", "Install base cabinets" }, { "kind", "per_lf_base" }, { "unit", "lf" },
            { "rate", 1250.5 }, { "is_taxable", true } });
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        for (const int width : { 1280, 500 }) {
            ASSERT_TRUE(openCatalog(u"/catalog"_s, locale, QSize(width, 800)));
            // Each tab reads its own data, so its list is awaited before the picture is taken.
            // Otherwise the picture could show the loading state.
            ASSERT_TRUE(waitUntil([&] { return shows(u"manufacturersList"_s); }));
            render(u"catalog-manufacturers-"_s + locale.name() + u"-"_s + QString::number(width));
            ASSERT_TRUE(openCatalog(u"/catalog?tab=multipliers"_s, locale, QSize(width, 800)));
            ASSERT_TRUE(waitUntil([&] { return shows(u"multipliersList"_s); }));
            render(u"catalog-multipliers-"_s + locale.name() + u"-"_s + QString::number(width));
            ASSERT_TRUE(openCatalog(u"/catalog?tab=labor"_s, locale, QSize(width, 800)));
            ASSERT_TRUE(waitUntil([&] { return shows(u"laborRatesList"_s); }));
            render(u"catalog-labor-"_s + locale.name() + u"-"_s + QString::number(width));
        }
    }
}

} // namespace catalogmanagetest
