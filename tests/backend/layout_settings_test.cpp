/*
 * Checks that material prices and countertop sheet settings are stored for one project and read
 * back as they were put. Prices go through the application's data source, the sheet through plain
 * requests as the owner, and each test starts from projects it has just created.
 */
#include "live_client.h"

#include "data/datasources/layout/cut_list_prices_datasource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace layoutsettingstest {

class LayoutSettingsLive : public backendtest::LiveClientTest {
protected:
    QString newProject()
    {
        const Json created
            = backend.json("POST", u"/projects"_s, Json { { "title", "Oak kitchen" } }, ownerToken)
                  .data();
        return QString::fromStdString(created["id"].get<std::string>());
    }
};

TEST_F(LayoutSettingsLive, MaterialPricesAreStoredPerProject)
{
    CutListPricesDataSource prices(apiClient());
    const QString project = newProject();
    const QString other = newProject();
    EXPECT_TRUE(awaitTask(prices.prices(project)).isEmpty());
    awaitTask(prices.remember(project, Json { { "sheet_carcass", 61.5 }, { "banding", 0.4 } }));
    // Of the three keys sent over the two calls, two remain: banding was stored at 0.4 and is
    // taken out again by null, while sheet_carcass survives without being sent again.
    const auto stored
        = awaitTask(prices.remember(project, Json { { "banding", nullptr }, { "hinge", 3 } }));
    EXPECT_EQ(stored.keys(), QStringList({ u"sheet_carcass"_s, u"hinge"_s }));
    EXPECT_EQ(*awaitTask(prices.prices(project)).value(u"sheet_carcass"), 61.5);
    EXPECT_TRUE(awaitTask(prices.prices(other)).isEmpty());
}

TEST_F(LayoutSettingsLive, CountertopSheetSettingsStartEmptyAndKeepWhatIsPut)
{
    const QString project = newProject();
    const QString path = u"/projects/"_s + project + u"/layout/countertop-sheet"_s;
    // A project that never had a sheet still answers 200-style data with null members, so callers
    // need no special case for the first read; an unknown project answers 404.
    const Json fresh = backend.get(path, ownerToken).data();
    EXPECT_TRUE(fresh["fabricator_email"].is_null());
    EXPECT_TRUE(fresh["sink_setback_in"].is_null());
    backend.json("PUT", path,
        Json { { "fabricator_email", "cut@stone.example" }, { "sink_setback_in", 2.5 } },
        ownerToken);
    const Json kept = backend.get(path, ownerToken).data();
    EXPECT_EQ(kept["fabricator_email"], "cut@stone.example");
    EXPECT_EQ(kept["sink_setback_in"], 2.5);
    EXPECT_EQ(backend.get(u"/projects/999999/layout/countertop-sheet"_s, ownerToken).status, 404);
}

} // namespace layoutsettingstest
