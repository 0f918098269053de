/*
 * Draws the look sheet, the line comparison, the ready catalog and the starter rates dialog in two
 * themes and three languages, saves a picture of each and fails where a text is found unreadable.
 * The fixture sets the theme and scripts the replies before any widget is made, and each test
 * opens one widget over a shared window. Where the content comes from the server, the test waits
 * until it is visible, because the picture and the contrast check cover only what is on screen at
 * that moment.
 */
#include "presentation/common/layout_pricing/compare_lines_sheet.h"
#include "presentation/common/layout_pricing/kitchen_look_sheet.h"
#include "presentation/common/layout_pricing/ready_catalog_sheet.h"
#include "presentation/common/layout_pricing/starter_rates_dialog.h"

#include "core/network/api_client.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/repositories/projects/crm_repository.h"
#include "l10n/localization_scope.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"

#include "ui/buttons/chip.h"
#include "ui/theme_controller.h"

#include "../../../core/network/network_fixture.h"
#include "late_replies.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// The name ends up in both the picture's file name and the test's name, so it has to be unique and
// contain exactly one hyphen.
struct PricingLook {
    const char *name;
    bool dark;
    QLocale locale;
};

// Used in two ways: served as the catalog reply, and read directly into CatalogLine values for the
// look sheet. The starter line has no manufacturer object, so a line without one is drawn too.
const Json kShownLines = Json::parse(R"([
  {"id":"s1","manufacturer_id":"m0","name":"Standard US sizes","is_active":true,"is_starter":true,
   "swatch_hex":"#D9D6CF"},
  {"id":"oak","manufacturer_id":"m1","name":"Heritage Oak","is_active":true,"is_starter":false,
   "swatch_hex":"#B8875A","manufacturer":{"id":"m1","name":"Ridgeway Woodworks"}},
  {"id":"navy","manufacturer_id":"m1","name":"Coastal Navy","is_active":true,"is_starter":false,
   "swatch_hex":"#22384F","manufacturer":{"id":"m1","name":"Ridgeway Woodworks"}}
])");

// One row has every match, the other has missing SKUs with and without a suggestion and no
// multiplier, so both the shortest and the longest form of a row get into the picture.
const Json kShownComparison = Json::parse(R"([
  {"line_id":"s1","line_name":"Standard US sizes","total":4210,"unmatched":[],
   "items_mapped":[],"multiplier_source":"line"},
  {"line_id":"oak","line_name":"Heritage Oak","manufacturer":"Ridgeway Woodworks","total":5875.5,
   "unmatched":[{"sku":"SB36","qty":1,"suggestion":{"sku":"B36"}},{"sku":"DB18","qty":2}],
   "items_mapped":[],"multiplier_source":"none"}
])");

// The lines are fully priced (16 of 16), barely priced (1 of 500) and not priced at all (0 of 16),
// and some lack a door style or swatch, so the uneven cases are drawn as well.
const Json kShownLibrary = Json::parse(R"([
  {"id":"m1","name":"Northfield Cabinetry","activated":false,"lines":[
    {"id":"l1","name":"Shaker White","door_style":"Shaker","swatch_hex":"#F4F1EA",
     "items_count":16,"priced_items_count":16},
    {"id":"l2","name":"Slab Walnut","swatch_hex":"#6B4A2F","items_count":500,
     "priced_items_count":1}]},
  {"id":"m2","name":"Ridgeway Woodworks","activated":false,"lines":[
    {"id":"l3","name":"Coastal Navy","items_count":16,"priced_items_count":0}]}
])");

class LayoutPricingRender : public nettest::SharedClientTest,
                            public testing::WithParamInterface<PricingLook> {
protected:
    LayoutPricingRender()
    {
        // Set before the widgets exist, so that they are built in the theme under test.
        ui::applyTheme(GetParam().dark ? ui::Theme::dark() : ui::Theme::light());
        server.script("GET", u"/api/v1/catalog/lines"_s,
            ScriptedReply::json(200, { { "data", kShownLines } }));
        server.script("POST", u"/api/v1/catalog/price-compare"_s,
            ScriptedReply::json(200, { { "data", kShownComparison } }));
        server.script("GET", u"/api/v1/catalog/library"_s,
            ScriptedReply::json(200, { { "data", kShownLibrary } }));
        server.script("GET", u"/api/v1/catalog/starter/rates"_s,
            ScriptedReply::json(200,
                { { "data",
                    { { "typical",
                        { { "base", 317 }, { "wall", 247 }, { "tall", 537 },
                            { "lines", 3 } } } } } }));
        window.resize(900, 900);
        // A child widget counts as visible only when its window is shown, and the tests wait on
        // isVisible().
        window.show();
    }
    ~LayoutPricingRender() override
    {
        layoutpricingtest::keepForLateReplies(catalog);
        // The theme belongs to the whole application, so a dark look would otherwise carry over
        // into the tests that follow.
        ui::applyTheme(ui::Theme::light());
    }

    // The picture is saved before the check, so a look that fails still leaves one to examine.
    // "look" with "light-en" gives layout-pricing-look-light-en.png.
    void picture(QWidget *widget, const QString &what)
    {
        widget->grab().save(testsupport::renderFolder() + u"/layout-pricing-"_s + what + u'-'
            + QString::fromLatin1(GetParam().name) + u".png"_s);
        EXPECT_EQ(testsupport::unreadableTexts(widget), QStringList()) << what.toStdString();
    }

    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    std::shared_ptr<LayoutPricingHolder> catalog
        = std::make_shared<LayoutPricingHolder>(std::make_shared<CatalogDataSource>(api),
            std::make_shared<CrmRepository>(
                CrmDataSources { .quotes = std::make_shared<QuotesDataSource>(api) }));
    // Owns the sheets made with new, which are its children. It is declared after the holder, so
    // they are destroyed while this fixture still holds its catalog, and before the scope, which
    // is built on it and goes first.
    QWidget window;
    LocalizationScope scope { &window, GetParam().locale };
};

TEST_P(LayoutPricingRender, TheLookSheetReads)
{
    // This sheet takes its lines as arguments, so it needs neither the server nor a wait.
    QList<CatalogLine> lines;
    for (const Json &line : kShownLines)
        lines.append(CatalogLine::fromJson(line));
    auto *sheet = new KitchenLookSheet(
        { .lines = lines, .lineId = u"oak"_s, .hex = u"#22384F"_s }, &window);
    sheet->resize(480, 640);
    sheet->show();
    picture(sheet, u"look"_s);
}

TEST_P(LayoutPricingRender, TheComparisonReads)
{
    layoutpricingtest::keepForLateReplies(catalog);
    auto *sheet = new CompareLinesSheet(container, catalog,
        { .projectId = u"p1"_s,
            .doc = layout::LayoutDocument({}),
            .lineId = u"s1"_s,
            .request = Json::object(),
            .runLines = { u"walnut"_s },
            .clientDiscount = 7.5 },
        &window);
    sheet->resize(560, 820);
    sheet->show();
    awaitTask(sheet->loadLines());
    // Picked by call rather than by click, as only the resulting look matters here. The lines have
    // to be loaded first.
    sheet->toggle(u"oak"_s, true);
    // Until the reply is in there is no row for this line, and the picture would miss the part
    // worth checking.
    ASSERT_TRUE(waitUntil([&] {
        auto *row = sheet->findChild<QWidget *>(u"compare-line-oak"_s);
        return row && row->isVisible();
    }));
    picture(sheet, u"compare"_s);
}

TEST_P(LayoutPricingRender, TheReadyCatalogReads)
{
    auto *sheet = new ReadyCatalogSheet(catalog, false, &window);
    sheet->resize(560, 600);
    sheet->show();
    awaitTask(sheet->load());
    // Waits for the first line's row as the sign that the library reply has been laid out, not
    // just received.
    ASSERT_TRUE(waitUntil([&] {
        auto *row = sheet->findChild<QWidget *>(u"ready-catalog-l1"_s);
        return row && row->isVisible();
    }));
    picture(sheet, u"ready-catalog"_s);
}

TEST_P(LayoutPricingRender, TheStarterRatesDialogReads)
{
    auto *dialog = new StarterRatesDialog(catalog, std::nullopt, true, &window);
    // open() returns at once, whereas exec() would hold the test in the dialog's own event loop.
    dialog->open();
    // The offer of typical rates appears only after their reply; without the wait it would be
    // missing from the picture.
    ASSERT_TRUE(waitUntil([&] {
        auto *typical = dialog->findChild<QWidget *>(u"starter-rates-use-typical"_s);
        return typical && typical->isVisible();
    }));
    picture(dialog, u"starter-rates"_s);
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(Looks, LayoutPricingRender,
    testing::Values(PricingLook { "light-en", false, QLocale(QLocale::English) },
        PricingLook { "dark-en", true, QLocale(QLocale::English) },
        PricingLook { "light-pt", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        PricingLook { "dark-pt", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        PricingLook { "light-es", false, QLocale(QLocale::Spanish) },
        PricingLook { "dark-es", true, QLocale(QLocale::Spanish) }),
    [](const auto &info) {
        // GoogleTest allows no hyphen in a parameter's name, so "light-en" becomes "light_en".
        // Only the first hyphen is replaced, and a name without one would make replace throw
        // out_of_range.
        return std::string(info.param.name).replace(std::string(info.param.name).find('-'), 1, "_");
    });

} // namespace
