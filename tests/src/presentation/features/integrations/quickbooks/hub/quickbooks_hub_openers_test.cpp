/*
 * Clicks through to the QuickBooks hub from the sidebar and from the settings home, then clicks
 * the hub's own tiles, and checks the router's location after each click. Backend answers are
 * scripted before a page opens, so its first status read already finds them. The two entry tests
 * also check the view the hub ends in, which follows the scripted status: an active connection or
 * a 404.
 */
#include "quickbooks_hub_fixture.h"

#include "../../../settings/home_row_click.h"
#include "core/route_ids/workspace_route_ids.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace quickbookshubtest {

TEST_F(QuickBooksHubTest, TheSidebarsQuickBooksOpensTheHub)
{
    answerStatus(activeConnection());
    open(u"/dashboard"_s, QLocale(QLocale::English), QSize(1280, 900));
    QWidget *tile = shown(u"sidebarTile:/quickbooks"_s);
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton);
    // Navigation may finish after the click returns, so the location is polled; on a failure the
    // message shows where the router stopped.
    ASSERT_TRUE(waitUntil([&] { return location() == routeids::quickbooks.path.toString(); }))
        << location().toStdString();
    EXPECT_NE(shown(u"quickbooksConnected"_s), nullptr);
}

TEST_F(QuickBooksHubTest, TheSettingsHomeOpensTheHub)
{
    answerStatus(nullptr, 404);
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_NO_FATAL_FAILURE(settingstest::clickHomeRow(window, u"QuickBooks"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == routeids::quickbooks.path.toString(); }))
        << location().toStdString();
    EXPECT_NE(shown(u"quickbooksNotConnected"_s), nullptr);
}

struct TileCase {
    // Serves twice: as the object name the tile is looked up by, and as the test's name suffix, so
    // it may hold only letters, digits and underscores.
    const char *tile;
    QString location;
};

class QuickBooksHubTiles : public QuickBooksHubTest,
                           public testing::WithParamInterface<TileCase> { };

TEST_P(QuickBooksHubTiles, LeadToTheirPages)
{
    // An empty gateway list still gives the hub its environment banner, which the last case
    // clicks.
    answer("GET", u"/payment-gateways"_s, Json::array());
    answerStatus(activeConnection());
    openHub();
    QWidget *tile = shown(QString::fromLatin1(GetParam().tile));
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(tile->width() / 2, tile->height() / 2));
    ASSERT_TRUE(waitUntil([&] { return location() == GetParam().location; }))
        << location().toStdString();
}

// Two tiles, quickbooksViewHistory and quickbooksSyncHistory, share one destination; the banner
// leaves QuickBooks for the payment gateway settings.
INSTANTIATE_TEST_SUITE_P(Hub, QuickBooksHubTiles,
    testing::Values(TileCase { "quickbooksBrowse", routeids::quickbooksBrowse.path.toString() },
        TileCase { "quickbooksFinancialDashboard",
            routeids::quickbooksFinancialDashboard.path.toString() },
        TileCase { "quickbooksSyncPreview", routeids::quickbooksSyncPreview.path.toString() },
        TileCase { "quickbooksExportInvoices", routeids::quickbooksExportQueue.path.toString() },
        TileCase { "quickbooksViewHistory", routeids::quickbooksSyncHistory.path.toString() },
        TileCase { "quickbooksPendingChanges", routeids::quickbooksPending.path.toString() },
        TileCase { "quickbooksSyncHistory", routeids::quickbooksSyncHistory.path.toString() },
        TileCase { "quickbooksMappings", routeids::quickbooksMappings.path.toString() },
        TileCase { "quickbooksSyncSettings", routeids::quickbooksSettings.path.toString() },
        TileCase { "quickbooksTaxMapping", routeids::quickbooksTaxMapping.path.toString() },
        TileCase { "quickbooksEnvironmentBanner", u"/settings/payment-gateways"_s }),
    [](const auto &info) { return std::string(info.param.tile); });

} // namespace quickbookshubtest
