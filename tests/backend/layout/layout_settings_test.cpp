/*
 * Checks what the backend keeps and gathers for a project's layout: material prices, countertop
 * sheet settings and the presentation. The tests mix the application's own data sources, whose
 * calls are awaited, with plain requests where the raw JSON or status matters. The presentation
 * test goes furthest: it saves a drawing, reads the gathered reply, builds the PDF from it and
 * reads that PDF's text back.
 */
#include "live_client.h"

#include "data/datasources/layout/cut_list_prices_datasource.h"
#include "data/datasources/layout/layout_datasource.h"

#include "core/utils/pdf_fonts.h"
#include "data/models/layout/kitchen_presentation.h"
#include "features/layout/drawing/kitchen_scene.h"
#include "features/layout/shop/presentation_pdf.h"
#include "l10n/app_localizations.h"

#include "../src/features/layout/domain/layout_fixtures.h"
#include "../src/features/layout/shop/pdf_reading.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using backendtest::Json;
using testsupport::awaitTask;

namespace layoutsettingstest {

class LayoutSettingsLive : public backendtest::LiveClientTest {
protected:
    // The id is expected as a JSON string: get<std::string>() throws if the reply holds another
    // type, which ends the test here instead of in a later request.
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
    // Stays without prices to the end, so the last check can tell storage per project from storage
    // shared by the company.
    const QString other = newProject();
    EXPECT_TRUE(awaitTask(prices.prices(project)).isEmpty());
    awaitTask(prices.remember(project, Json { { "sheet_carcass", 61.5 }, { "banding", 0.4 } }));
    // The second body is merged into the first: null removes banding, hinge is added, and
    // sheet_carcass, which it does not mention, stays at 61.5.
    const auto stored
        = awaitTask(prices.remember(project, Json { { "banding", nullptr }, { "hinge", 3 } }));
    // Comparing lists also checks the order: sheet_carcass comes before hinge, so keys sorted by
    // name would fail here.
    EXPECT_EQ(stored.keys(), QStringList({ u"sheet_carcass"_s, u"hinge"_s }));
    EXPECT_EQ(*awaitTask(prices.prices(project)).value(u"sheet_carcass"), 61.5);
    EXPECT_TRUE(awaitTask(prices.prices(other)).isEmpty());
}

TEST_F(LayoutSettingsLive, CountertopSheetSettingsStartEmptyAndKeepWhatIsPut)
{
    const QString project = newProject();
    const QString path = u"/projects/"_s + project + u"/layout/countertop-sheet"_s;
    // Before any PUT the route answers with both members null and not with 404; that status is
    // left for a project that does not exist, as the last check shows.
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

TEST_F(LayoutSettingsLive, ThePresentationGathersTheProjectAndItsDrawing)
{
    using namespace layout::testing_support;
    // The client has to exist first, because the project's body refers to it by id.
    const std::string client
        = backend.json("POST", u"/clients"_s, Json { { "name", "Ann Lee" } }, ownerToken)
              .data()["id"]
              .get<std::string>();
    const QString project = QString::fromStdString(
        backend
            .json("POST", u"/projects"_s,
                Json { { "title", "Lee kitchen" }, { "client_id", client } }, ownerToken)
            .data()["id"]
            .get<std::string>());
    const QString path = u"/projects/"_s + project + u"/layout/presentation"_s;
    // Read before any save: the project's title and client are already there, selections is null,
    // and photos is an empty array, not null.
    const Json bare = backend.get(path, ownerToken).data();
    EXPECT_EQ(bare["project"], Json({ { "title", "Lee kitchen" }, { "client", "Ann Lee" } }));
    EXPECT_TRUE(bare["selections"].is_null()); // nothing drawn yet
    EXPECT_EQ(bare["photos"], Json::array());

    // Wall a carries two base boxes, at 0 and 24, and a range at 48, while wall b carries nothing.
    // The island k is addressed by side, k:work and k:seat, with one box on each. Box b2 is given
    // the catalog item item-b1, so it counts together with b1.
    const layout::LayoutDocument doc(layout::LayoutDocument::Fields {
        .walls = { wallOf(u"a"_s, 120), wallOf(u"b"_s, 96) },
        .placements = { baseBox(u"b1"_s, u"a"_s, 0),
            with(baseBox(u"b2"_s, u"a"_s, 24),
                [](layout::BoxPlacement &box) { box.catalogItemId = u"item-b1"_s; }),
            layout::BoxPlacement::makeAppliance(u"range"_s, u"range"_s, u"a"_s, 48, 0, 30, 36, 25),
            baseBox(u"i1"_s, u"k:work"_s, 0), baseBox(u"i2"_s, u"k:seat"_s, 0) },
        .runs = { layout::FreestandingRun::island(u"k"_s, 72, 12, 36, 80) } });
    awaitTask(LayoutDataSource(apiClient()).save(project, doc));
    const Json drawn = backend.get(path, ownerToken).data();
    EXPECT_FALSE(drawn["company"]["name"].get<std::string>().empty());
    const Json areas = drawn["selections"]["areas"];
    // Asserted and not merely expected, because the lines below index areas[1].
    ASSERT_EQ(areas.size(), 2u); // the second wall holds nothing
    EXPECT_EQ(areas[0]["id"], "a");
    // The island's cabinets, from both its sides, are listed as one area.
    EXPECT_EQ(areas[1]["id"], "k");
    EXPECT_EQ(areas[1]["name"], "Island");
    EXPECT_EQ(areas[1]["items"].size(), 2u);

    // The presentation PDF made from this reply lists every cabinet, the island's among them.
    const layout::PresentationInputs inputs { .camera
        = layout::KitchenScene::fromDoc(doc).isoView(),
        .presentation = KitchenPresentation::fromJson(drawn),
        .doc = doc,
        .today = QDate(2026, 12, 31) };
    // The PDF takes the selections from the server's reply and the drawing from the same document
    // that was saved, so the two must describe one kitchen.
    const PdfReading reading = readPdf(layout::buildPresentationPdf(
        inputs, AppLocalizations(u"en"_s), PdfFonts::shared().loadTheme()));
    EXPECT_EQ(reading.checkExit, 0);
    // Three item ids cover the four boxes, since b1 and b2 share item-b1.
    for (const QString &cabinet : { u"item-b1"_s, u"item-i1"_s, u"item-i2"_s })
        EXPECT_TRUE(reading.text.contains(cabinet)) << cabinet.toStdString();
    // The pattern wants Island alone on its line, as a heading stands; the word inside a longer
    // line would not match.
    EXPECT_TRUE(reading.text.contains(QRegularExpression(u"\\n\\s*Island\\s*\\n"_s)));
    ASSERT_EQ(areas[0]["items"].size(), 1u); // both boxes are of one catalog item
    EXPECT_EQ(areas[0]["items"][0]["qty"], 2);
    EXPECT_EQ(areas[0]["appliances"][0]["type"], "range");
    EXPECT_EQ(backend.get(u"/projects/999999/layout/presentation"_s, ownerToken).status, 404);
}

} // namespace layoutsettingstest
