/*
 * Drives the sheet that compares a drawing's price across catalog lines, with the real holder,
 * repository and data sources talking to a scripted server. The fixture scripts the replies, opens
 * the sheet and waits for its lines, so every test starts with the chips in place. Tests then
 * click by object name, wait for the row or button that the reply brings, and check both the texts
 * shown and the requests the server received. The holder outlives a single sheet, which lets a
 * test reopen the sheet and go on with a half-finished quote.
 */
#include "presentation/common/layout_pricing/compare_lines_sheet.h"

#include "core/network/api_client.h"
#include "core/providers/http_client_provider.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "data/datasources/quotes/quotes_datasource.h"
#include "data/repositories/projects/crm_repository.h"
#include "l10n/localization_scope.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/snack_bar.h"

#include "../../../core/network/network_fixture.h"
#include "late_replies.h"

#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedReply;
using testsupport::waitUntil;
using Json = nlohmann::ordered_json;

namespace {

// All lines are active and share a manufacturer, so the starter flag is what decides whether one
// is offered.
Json lineJson(const char *id, const char *name, bool starter)
{
    return { { "id", id }, { "manufacturer_id", "m1" }, { "name", name }, { "is_active", true },
        { "is_starter", starter } };
}

// The current line is a starter line; "Oak" and "Ash" are the company's own; "Pine" is
// another starter line and is never offered.
const Json kLines = Json::array({ lineJson("s1", "Standard sizes", true),
    lineJson("oak", "Oak", false), lineJson("s2", "Pine", true), lineJson("ash", "Ash", false) });

// Totals and quantities come both as numbers and as strings ("1250.5" and 980, 2.0 and "1.5"), so
// the tests also cover reading either form. The two rows differ in everything a row can tell:
// manufacturer, missing SKUs, a suggestion, and a multiplier source of "none".
const Json kComparison = Json::parse(R"([
  {"line_id":"s1","line_name":"Standard sizes","total":"1250.5","unmatched":[],
   "items_mapped":[{"catalog_item_id":"i1","qty":2}],"multiplier_source":"line"},
  {"line_id":"oak","line_name":"Oak","manufacturer":"Ridgeway","total":980,
   "unmatched":[{"sku":"B30R","qty":2.0,"suggestion":{"sku":"B30L"}},
                {"sku":"W3030","qty":"1.5"}],
   "items_mapped":[{"catalog_item_id":"o7","qty":2}],"multiplier_source":"none"}
])");

class CompareLinesSheetTest : public nettest::SharedClientTest {
protected:
    // The lines reply has to be scripted before openSheet, which asks for the lines at once. The
    // override makes code that finds its client through the container use the same one as the data
    // sources.
    CompareLinesSheetTest()
    {
        container.overrideWithValue(apiClientProvider, api);
        server.script(
            "GET", u"/api/v1/catalog/lines"_s, ScriptedReply::json(200, { { "data", kLines } }));
        openSheet();
    }

    // A sheet over the same holder, as the editor opens each time it is asked.
    void openSheet()
    {
        // The scope was built on the old sheet, so it goes before the sheet does.
        scope.reset();
        sheet.reset();
        server.script("POST", u"/api/v1/catalog/price-compare"_s,
            ScriptedReply::json(200, { { "data", kComparison } }));
        sheet = std::make_unique<CompareLinesSheet>(container, catalog,
            CompareLinesArgs { .projectId = u"p1"_s,
                .doc = layout::LayoutDocument({}),
                .lineId = u"s1"_s,
                .request = Json { { "items", Json::array() }, { "labor", Json::array() },
                    { "custom", Json::array() } } });
        // The failure text over the sheet is worded in the sheet's language.
        scope = std::make_unique<LocalizationScope>(sheet.get(), QLocale(QLocale::English));
        sheet->resize(520, 900);
        sheet->show();
        // The chips come from this reply; without the wait a test would click on a chip that is
        // not there yet.
        awaitTask(sheet->loadLines());
    }

    ~CompareLinesSheetTest() override { layoutpricingtest::keepForLateReplies(catalog); }

    template <typename T> T *child(const QString &name) const
    {
        return sheet->findChild<T *>(name);
    }

    // Gives the label texts in the order the row holds them, so comparing the list also checks
    // their order. A row that does not exist gives an empty list, which fails the comparison
    // instead of crashing.
    QStringList texts(const QString &rowName) const
    {
        QStringList shown;
        if (auto *row = child<QWidget>(rowName)) {
            for (QLabel *label : row->findChildren<QLabel *>())
                shown.append(label->text());
        }
        return shown;
    }

    // Counts over the whole test, requests of an earlier sheet included. The path must match
    // exactly once "/api/v1" is put before it, so "/quotes" does not count
    // "/quotes/q7/catalog-pricing".
    qsizetype requestsTo(const QByteArray &method, const QString &path) const
    {
        return std::ranges::count_if(server.requests(), [&](const auto &request) {
            return request.method == method && request.path == u"/api/v1"_s + path;
        });
    }

    // Returns once the reply has been turned into a row, so the price-compare request is then on
    // record. A failed ASSERT leaves only this helper, not the test that called it.
    void compareWithOak()
    {
        QTest::mouseClick(child<ui::Chip>(u"compare-pick-oak"_s), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return child<QWidget>(u"compare-line-oak"_s) != nullptr; }));
    }

    std::shared_ptr<ApiClient> api = std::make_shared<ApiClient>(client, context);
    std::shared_ptr<LayoutPricingHolder> catalog
        = std::make_shared<LayoutPricingHolder>(std::make_shared<CatalogDataSource>(api),
            std::make_shared<CrmRepository>(
                CrmDataSources { .quotes = std::make_shared<QuotesDataSource>(api) }));
    std::unique_ptr<CompareLinesSheet> sheet;
    // Declared after the sheet and therefore destroyed before it, the same order openSheet keeps.
    std::unique_ptr<LocalizationScope> scope;
};

// Four lines are served and three chips appear: "Pine" is a starter line other than the current
// one and drops out.
TEST_F(CompareLinesSheetTest, OffersTheCurrentLineFirstAndNoOtherStarterLine)
{
    QStringList chips;
    for (ui::Chip *chip : sheet->findChildren<ui::Chip *>())
        chips.append(chip->objectName() + u'=' + chip->text());
    EXPECT_EQ(chips,
        (QStringList { u"compare-pick-s1=Standard sizes (current)"_s, u"compare-pick-oak=Oak"_s,
            u"compare-pick-ash=Ash"_s }));
    // The current line is the base of the comparison, so its chip cannot be unpicked.
    EXPECT_FALSE(child<ui::Chip>(u"compare-pick-s1"_s)->isEnabled());
    EXPECT_EQ(child<QLabel>(u"compareHint"_s)->text(), u"Pick another line to compare."_s);
    // One line alone is nothing to compare, so no request goes out until a second one is picked.
    EXPECT_EQ(requestsTo("POST", u"/catalog/price-compare"_s), 0);
}

TEST_F(CompareLinesSheetTest, ReadsEachLinesTotalsAndMissingSkus)
{
    compareWithOak();
    const Json sent = Json::parse(server.requests().last().body.toStdString());
    EXPECT_EQ(sent["line_ids"], Json::array({ "s1", "oak" }));
    // The key is absent when there is nothing to put in it, rather than sent as an empty list.
    EXPECT_FALSE(sent.contains("keep_line_ids"));
    EXPECT_EQ(child<QLabel>(u"compare-total-s1"_s)->text(), u"$1,250.50"_s);
    EXPECT_EQ(child<QLabel>(u"compare-total-oak"_s)->text(), u"$980.00"_s);
    EXPECT_EQ(texts(u"compare-line-s1"_s),
        (QStringList {
            u"Standard sizes (current)"_s, u"$1,250.50"_s, u"Every SKU has a match"_s }));
    // "2 SKUs" counts the unmatched entries, not their quantities, which would add up to 3.5. The
    // 2.0 is written as 2 and the string "1.5" as 1.5, and only the first entry has a suggestion
    // to append.
    EXPECT_EQ(texts(u"compare-line-oak"_s),
        (QStringList { u"Oak"_s, u"$980.00"_s, u"Ridgeway"_s, u"2 SKUs without a match"_s,
            u"2 × B30R · try B30L"_s, u"1.5 × W3030"_s,
            u"No multiplier for this line: priced at list."_s }));
    // The current line is already in use, so its row has no button to switch to it.
    EXPECT_EQ(child<QWidget>(u"compare-use-s1"_s), nullptr);
    EXPECT_TRUE(child<QWidget>(u"compare-use-oak"_s));
}

TEST_F(CompareLinesSheetTest, UnpickingDownToOneLineWhileComparingLeavesNoRowsNorProgress)
{
    // The 200 ms delay holds the reply back long enough for the second click to land while the
    // comparison is still running.
    server.script("POST", u"/api/v1/catalog/price-compare"_s,
        ScriptedReply::json(200, { { "data", kComparison } }).withDelay(200));
    QTest::mouseClick(child<ui::Chip>(u"compare-pick-oak"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>(u"compareRunning"_s) != nullptr; }));
    QTest::mouseClick(child<ui::Chip>(u"compare-pick-oak"_s), Qt::LeftButton);
    // With one line left the sheet must drop both the progress and the pending result; a late
    // reply that still filled the rows would show a line no longer picked.
    EXPECT_TRUE(waitUntil([&] { return child<QWidget>(u"compareRunning"_s) == nullptr; }));
    EXPECT_EQ(child<QWidget>(u"compare-line-oak"_s), nullptr);
    EXPECT_EQ(sheet->picked(), QStringList { u"s1"_s });
    EXPECT_EQ(child<QLabel>(u"compareHint"_s)->text(), u"Pick another line to compare."_s);
}

TEST_F(CompareLinesSheetTest, AQuoteWhosePricingFailedIsPricedAgainNotMadeTwiceEvenInALaterSheet)
{
    compareWithOak();
    // Making a quote takes two writes: this POST creates q7, then a PUT prices it. The test breaks
    // the second one, so the quote exists but has no prices.
    server.script("POST", u"/api/v1/quotes"_s,
        ScriptedReply::json(201,
            { { "quote", { { "id", "q7" }, { "company_id", "co1" }, { "project_id", "p1" } } } }));
    const Json priced { { "data",
        { { "pricing", { { "line_items", Json::array() }, { "total", 980 } } } } } };
    server.script("PUT", u"/api/v1/quotes/q7/catalog-pricing"_s,
        ScriptedReply::json(500, { { "message", "Pricing is down" } }));
    // Answers the second try, after the 500 has answered the first.
    server.script("PUT", u"/api/v1/quotes/q7/catalog-pricing"_s, ScriptedReply::json(200, priced));

    QTest::mouseClick(child<ui::Button>(u"compare-quote-oak"_s), Qt::LeftButton);
    // A refused write is told in the one failure text over the sheet, no longer in the sheet's
    // own error line, which stays for the failed reads.
    ASSERT_TRUE(waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(sheet.get());
        return bar && bar->message() == u"Pricing is down"_s;
    }));
    EXPECT_EQ(child<QWidget>(u"compareError"_s), nullptr);
    // A click on a disabled button does nothing, so the retry waits until the failed attempt has
    // released it.
    ASSERT_TRUE(waitUntil([&] {
        auto *again = child<ui::Button>(u"compare-quote-oak"_s);
        return again && again->isEnabled();
    }));
    // The sheet is closed and opened again before the next try.
    openSheet();
    compareWithOak();
    QTest::mouseClick(child<ui::Button>(u"compare-quote-oak"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return child<QWidget>(u"compare-open-oak"_s) != nullptr; }));

    // One POST and two PUTs across both sheets: the second sheet picks up q7 and repeats only the
    // pricing.
    EXPECT_EQ(requestsTo("POST", u"/quotes"_s), 1);
    EXPECT_EQ(requestsTo("PUT", u"/quotes/q7/catalog-pricing"_s), 2);
    const auto createdRequest = std::ranges::find_if(server.requests(), [](const auto &request) {
        return request.method == "POST" && request.path.endsWith(u"/quotes"_s);
    });
    const Json created = Json::parse(createdRequest->body.toStdString());
    EXPECT_EQ(created["name"], "Kitchen – Oak");
    const Json pricing = Json::parse(server.requests().last().body.toStdString());
    // The priced items are the ones the comparison mapped for this line, o7 with quantity 2, not
    // the current line's i1.
    EXPECT_EQ(pricing["items"], Json::parse(R"([{"catalog_item_id":"o7","qty":2}])"));
    EXPECT_EQ(sheet->quotes().value(u"oak"_s), u"q7"_s);
    EXPECT_EQ(child<QWidget>(u"compareError"_s), nullptr);
    // The current line still has no quote: "Create quotes for all" stays on for it.
    EXPECT_TRUE(child<ui::Button>(u"compare-create-all"_s)->isEnabled());
}

} // namespace
