#include "../../auth/screens/shop_measures.h"
#include "catalog_quote_fixture.h"
#include "held_answers.h"

#include "http/request_options.h"
#include "presentation/common/layout_pricing/money_text.h"
#include "presentation/common/widgets/images/icon_view.h"
#include "presentation/common/widgets/labels/fitted_label.h"

#include "data/datasources/quotes/quotes_datasource_provider.h"

#include "ui/theme.h"

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace catalogquotescreentest {

using catalogquotefixture::CatalogQuoteScreenTest;

// Follows a drawing from the layout editor to the priced page and on to a stored quote. The total
// shown before the save is then compared with the one the backend kept.
TEST_F(CatalogQuoteScreenTest, ADrawingIsPricedThenSavedAsANewQuoteOfItsProject)
{
    LayoutEditorScreen *editor = openEditor(projectId);
    ASSERT_TRUE(editor);
    // The wall has to exist before it can be filled. The check on the placements stops the test
    // here if nothing was placed, instead of later at an empty draft.
    editor->state().editWall(std::nullopt, 120);
    editor->state().fillWalls();
    ASSERT_FALSE(editor->state().doc().placements().isEmpty());
    QTest::mouseClick(find<QWidget>("layoutPriceIt"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return quotePage() != nullptr; }));
    CatalogQuoteScreen *page = quotePage();
    EXPECT_TRUE(location().contains(u"projectId="_s + projectId)) << location().toStdString();
    ASSERT_FALSE(page->draft().items().isEmpty()) << "the drawing's boxes come along";
    // Rows are numbered from 0. With five boxes, row 4 must exist and row 5 must not, which
    // catches a missing row as well as one too many.
    const qsizetype rows = page->draft().items().size();
    EXPECT_TRUE(page->findChild<QWidget *>(u"catalog-quote-item-"_s + QString::number(rows - 1)));
    EXPECT_FALSE(page->findChild<QWidget *>(u"catalog-quote-item-"_s + QString::number(rows)));
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    // Copied out before the save, because a successful save leaves this page.
    const double total = page->pricing()->total;
    EXPECT_GT(total, 0);
    // With no quote stored at this point, the single quote found after the save must be the one
    // the save made.
    EXPECT_TRUE(quotesOfProject().empty()) << "pricing stores nothing";
    render(u"catalog-quote-priced"_s);

    QTest::mouseClick(page->findChild<QWidget *>(u"catalogQuoteSave"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }));
    const Json quotes = quotesOfProject();
    ASSERT_EQ(quotes.size(), 1);
    EXPECT_EQ(location(),
        u"/quotes/detail/"_s + QString::fromStdString(quotes[0]["id"].get<std::string>()));
    const Json &stored = quotes[0]["total"];
    // The stored total may come as a JSON string or as a number, and both are read into a double
    // before comparing.
    EXPECT_DOUBLE_EQ(
        stored.is_string() ? std::stod(stored.get<std::string>()) : stored.get<double>(), total);
}

// The backend has no project 987654. The page still opens and prices the box with it, and the
// refusal comes with the save.
TEST_F(CatalogQuoteScreenTest, ASaveTheBackendRefusesIsToldAndKeepsTheDraft)
{
    CatalogQuoteScreen *page = openQuote(u"projectId=987654"_s);
    ASSERT_TRUE(page);
    search(u"B24"_s);
    click(u"catalog-quote-add-B24"_s);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    click(u"catalogQuoteSave"_s);
    ASSERT_TRUE(waitUntil([&] { return notice().contains(u"project does not exist"_s); }))
        << notice().toStdString();
    // The pointers are compared, so a page rebuilt in place of the first one would fail too, even
    // with the same content.
    EXPECT_EQ(quotePage(), page) << "the page stays";
    EXPECT_EQ(page->draft().items().size(), 1);
    auto *save = find<QWidget>("catalogQuoteSave");
    // Polled, because the button may be enabled again a moment after the notice appears. Without
    // it the user could not try the save again.
    EXPECT_TRUE(waitUntil([&] { return save->isEnabled(); }));
}

// Builds a quote with an order straight through the API, opens it on the page, adds a box and
// tries to save. Both sides must keep what they had: the page its two boxes, the backend its
// stored lines.
TEST_F(CatalogQuoteScreenTest, RepricingAQuoteWithAnOrderIsRefusedInTheStandInsWordsAndKeepsIt)
{
    const auto catalog = container.read(catalogDataSourceProvider);
    const QList<CatalogItem> found = awaitTask(catalog->searchItems(
        QString::fromStdString(starterLineId), CatalogItemSearch { .query = u"W3030"_s }));
    ASSERT_FALSE(found.isEmpty());
    // saveToQuote writes to an existing quote, so an empty one is made on the project first and
    // its id kept.
    const QString quote = QString::fromStdString(
        post(u"/quotes"_s, Json { { "project_id", projectId.toStdString() } })["id"]
            .get<std::string>());
    awaitTask(catalog->saveToQuote(quote,
        layout::CatalogQuoteDraft {}.addItem(layoutItemOf(found.first()), 3, u"L"_s).toRequest()));
    // The order of the calls matters: the lines are saved first, then the quote is accepted, and
    // the order is made from it last. By the time the page opens, the quote can no longer be
    // repriced.
    post(u"/quotes/"_s + quote + u"/mark-accepted"_s, Json::object());
    post(u"/orders/from-quote/"_s + quote, Json { { "payment_terms", "net_30" } });
    const auto storedLines = [&] {
        return awaitTask(api()->get(u"/quotes/"_s + quote, {}, http::RequestOptions {}))
            .data["data"]["line_items"];
    };
    // Taken after the order is made, so the comparison at the end covers just what the refused
    // save might have changed.
    const Json ordered = storedLines();

    CatalogQuoteScreen *page = openQuote(u"quoteId="_s + quote);
    ASSERT_TRUE(page);
    // The quote loads after the page opens. Adding the B24 before its box is there would make the
    // count of two below depend on timing.
    ASSERT_TRUE(waitUntil([&] { return !page->draft().items().isEmpty() && page->pricing(); }));
    search(u"B24"_s);
    click(u"catalog-quote-add-B24"_s);
    ASSERT_TRUE(waitUntil([&] { return page->draft().items().size() == 2; }));
    click(u"catalogQuoteSave"_s);
    ASSERT_TRUE(waitUntil([&] { return notice().contains(u"This quote has an order"_s); }))
        << notice().toStdString();
    EXPECT_EQ(quotePage(), page) << "the page stays";
    EXPECT_EQ(page->draft().items().size(), 2);
    // The whole JSON of the lines is compared, so a changed quantity, price or id would show as
    // well as an added line.
    EXPECT_EQ(storedLines(), ordered);
}

// The link names neither a project nor a quote, and a line that does not exist. Boxes can still be
// found and priced, but there is nowhere to save them.
TEST_F(CatalogQuoteScreenTest, WithoutAQuoteOrAProjectNothingCanBeSaved)
{
    CatalogQuoteScreen *page = openQuote(u"lineId=404"_s);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lineId(), QString::fromStdString(starterLineId))
        << "a line the company lacks gives way to its first line";
    // isHidden reads the widget's own flag, whereas isVisible also depends on its parents being
    // shown.
    EXPECT_FALSE(page->findChild<QWidget *>(u"catalogQuoteEmpty"_s)->isHidden());
    EXPECT_FALSE(find<QWidget>("catalog-quote-starter-notice")->isHidden());
    const auto *info = find<QWidget>("catalog-quote-starter-notice")
                           ->findChild<IconView *>(u"catalog-quote-notice-icon"_s);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->iconName(), u"info"_s);
    // The starter notice is information, so its icon takes a neutral colour of the theme. The
    // notice about unpriced boxes uses the error colour instead.
    EXPECT_EQ(info->color(), ui::theme().colors.onSurfaceVariant);
    render(u"catalog-quote-empty"_s);
    // The result's button is named after the catalog's SKU, so the search has to find B24 from
    // b24. The capitals checked below are a property of the font and change how the letters are
    // drawn, not the text typed.
    search(u"b24"_s);
    // Typed in lower case, the SKU reads in capitals on the shown page.
    EXPECT_EQ(find<ui::TextField>("catalog-quote-sku-field")->lineEdit()->font().capitalization(),
        QFont::AllUppercase);
    click(u"catalog-quote-add-B24"_s);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    // Checked once a price is there, so that the button is hidden for want of a place to save and
    // not for want of a price.
    EXPECT_TRUE(page->findChild<QWidget *>(u"catalogQuoteSave"_s)->isHidden());
}

// Counts the page's price requests to show that quick edits are gathered into one, and that an
// empty draft needs none. The price of a single box is kept as the measure for the later totals.
TEST_F(CatalogQuoteScreenTest, BoxesFoundBySkuAreEditedAndABurstOfEditsIsPricedOnce)
{
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    search(u"B24"_s);
    click(u"catalog-quote-add-B24-R"_s);
    ASSERT_EQ(page->draft().items().size(), 1);
    EXPECT_EQ(page->draft().items()[0].hinge, u"R"_s);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    EXPECT_EQ(page->priceRequests(), 1);
    EXPECT_TRUE(find<QWidget>("catalog-quote-starter-notice")->isHidden())
        << "a priced box takes the starter notice away";
    const double one = page->pricing()->total;
    EXPECT_GT(one, 0);

    // Five clicks in a row: the draft follows each, the backend prices the last.
    for (int i = 0; i < 3; ++i)
        click(u"catalog-quote-add-B24"_s);
    // The clicks on B24 without a hinge share one new row, apart from the right-hinged box. Row 0
    // goes from 1 to 2 here, and row 1 from 3 back to 2.
    clickIn(u"catalog-quote-item-0"_s, u"catalog-quote-more"_s);
    clickIn(u"catalog-quote-item-1"_s, u"catalog-quote-less"_s);
    ASSERT_EQ(page->draft().items().size(), 2);
    EXPECT_EQ(page->draft().items()[0].qty, 2);
    EXPECT_EQ(page->draft().items()[1].qty, 2);
    // The count alone could rise when the request is sent, with the old pricing still in place.
    // The larger total shows that its answer has come.
    ASSERT_TRUE(
        waitUntil([&] { return page->priceRequests() == 2 && page->pricing()->total > one; }));
    // Two boxes in each of the two rows make four, and the hinge does not change the price. The
    // cent of tolerance leaves room for rounding.
    EXPECT_NEAR(page->pricing()->total, 4 * one, 0.01);
    EXPECT_EQ(find<QLabel>("catalog-quote-cabinets")->text(), u"Cabinets · 4 boxes"_s);
    render(u"catalog-quote-by-sku"_s);

    // Taking every box out empties the totals without asking the backend.
    for (int i = 0; i < 4; ++i)
        clickIn(u"catalog-quote-item-0"_s, u"catalog-quote-less"_s);
    // The four clicks all went to row 0. Two of them took the first box from 2 to 0 and removed
    // it, so the second box moved up into row 0 for the other two.
    EXPECT_TRUE(page->draft().isEmpty());
    // Read before the wait, so that a request sent while the totals are being emptied would raise
    // the count and fail the check below.
    const int asked = page->priceRequests();
    ASSERT_TRUE(waitUntil([&] { return !page->pricing().has_value(); }));
    EXPECT_EQ(page->priceRequests(), asked);
    EXPECT_TRUE(page->findChild<QWidget *>(u"catalogQuoteSave"_s)->isHidden());
}

// One button does both steps of the dialog: the first click looks the SKUs up, the second adds
// what was found. Its text changes in between to tell how many boxes will be added.
TEST_F(CatalogQuoteScreenTest, APastedListAddsTheBoxesTheLineHasAndNamesTheOthers)
{
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    click(u"catalog-quote-paste"_s);
    BoxListDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window->findChild<BoxListDialog *>()); }));
    auto *primary = dialog->findChild<QWidget *>(u"catalog-quote-paste-primary"_s);
    EXPECT_FALSE(primary->isEnabled()) << "nothing to find in an empty list";
    // The list mixes a quantity in front, a quantity behind and none at all, which counts as 1.
    // The two B24 lines add up to 3 and W3030 gives 2, hence the 5 boxes on the button, while ZZ99
    // is not counted.
    dialog->findChild<ui::TextArea *>(u"catalog-quote-paste-input"_s)
        ->setText(u"2 B24\nW3030 x2\nZZ99\nB24\n"_s);
    click(u"catalog-quote-paste-primary"_s);
    auto *missing = dialog->findChild<QLabel *>(u"catalog-quote-paste-missing"_s);
    ASSERT_TRUE(waitUntil([&] { return missing->isVisible(); }));
    EXPECT_EQ(missing->text(), u"Not on this line, left out: ZZ99"_s);
    EXPECT_EQ(qobject_cast<ui::Button *>(primary)->text(), u"Add 5 boxes"_s);
    render(u"catalog-quote-box-list"_s);
    click(u"catalog-quote-paste-primary"_s);
    // The repeated SKU was merged, so four pasted lines end as two items in the order in which
    // they first appeared.
    ASSERT_TRUE(waitUntil([&] { return page->draft().items().size() == 2; }));
    EXPECT_EQ(page->draft().items()[0].sku, u"B24"_s);
    EXPECT_EQ(page->draft().items()[0].qty, 3);
    EXPECT_EQ(page->draft().items()[1].sku, u"W3030"_s);
    EXPECT_EQ(page->draft().items()[1].qty, 2);
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
}

// Takes an estimate into the draft twice, first as price lines and then as boxes. The second must
// replace the first, or the same kitchen would be charged twice.
TEST_F(CatalogQuoteScreenTest, AQuickEstimateBecomesPriceLinesThenBoxes)
{
    CatalogQuoteScreen *page = openQuote(u"quick=1&base=10&tall=1&projectId="_s + projectId);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->quickMode());
    QuickEstimatePanel *panel = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        panel = window->findChild<QuickEstimatePanel *>();
        return panel && panel->lastEstimate().has_value();
    })) << "feet in the link estimate at once";
    // The link gives a base run and one tall cabinet but no wall run, and the estimate has two
    // price lines.
    EXPECT_EQ(panel->lastEstimate()->custom.size(), 2);
    render(u"catalog-quote-quick"_s);
    click(u"catalog-quote-use-estimate"_s);
    ASSERT_TRUE(waitUntil([&] { return !page->quickMode(); }));
    ASSERT_EQ(page->draft().custom().size(), 2);
    EXPECT_TRUE(page->draft().items().isEmpty());
    // A line that did not come from the estimate. Of the three custom lines now in the draft, this
    // is the one that must still be there after the switch to boxes.
    page->update(page->draft().addCustom({ .name = u"Haul away"_s, .qty = 1, .unitPrice = 80 }));

    find<ui::SegmentedButton>("catalog-quote-mode")->setSelected({ 1 });
    // The panel is looked up again after the change of mode, since the earlier pointer need not be
    // the panel now shown.
    ASSERT_TRUE(waitUntil([&] {
        panel = window->findChild<QuickEstimatePanel *>();
        return panel && panel->lastEstimate().has_value();
    }));
    // Counted before the click, which leaves the quick mode and with it this panel.
    const qsizetype boxes = panel->lastEstimate()->boxes.size();
    click(u"catalog-quote-to-boxes"_s);
    ASSERT_TRUE(waitUntil([&] { return !page->quickMode(); }));
    EXPECT_EQ(page->draft().items().size(), boxes);
    ASSERT_EQ(page->draft().custom().size(), 1) << "the estimate's price lines made way for boxes";
    EXPECT_EQ(page->draft().custom()[0].name, u"Haul away"_s);
    EXPECT_TRUE(notice().contains(u"boxes added"_s)) << notice().toStdString();
}

// Prices one kitchen in feet as the reference, then types it in each language and in both units.
// The price has to stay the same from the estimate through to the saved quote, while the
// quantities stay in the unit typed.
TEST_F(CatalogQuoteScreenTest, AMetricShopEstimatesItsRunsInMetresAtThePriceOfTheirFeet)
{
    // Ten feet of base and eight of wall as the stand-in prices them.
    const QuickEstimate feet = awaitTask(
        container.read(catalogDataSourceProvider)
            ->quickEstimate(10.0, QString::fromStdString(starterLineId), std::nullopt, 8.0));
    ASSERT_EQ(feet.custom.size(), 2);
    // Quantity times unit price is compared because both change with the unit: fewer metres, each
    // at a higher price. A missing field counts as 0 and so fails against the reference.
    const auto amountOf = [](const OpaqueJson &line) {
        return line.json().value("qty", 0.0) * line.json().value("unit_price", 0.0);
    };
    // Ten feet are 3.048 m and eight are 2.4384 m, typed as 3.05 and 2.44. Turned back they make
    // about 10.007 and 8.005 feet, which still has to be priced as the 10 and 8 feet of the
    // reference. Portuguese and Spanish type a decimal comma.
    const struct {
        const char *language;
        bool metric;
        const char *base;
        const char *wall;
        const char *baseLabel;
        const char *wallLabel;
        double baseQty;
        double wallQty;
    } cases[] = {
        { "en", false, "10", "8", "Base cabinets (linear ft)", "Wall cabinets (linear ft)", 10, 8 },
        { "en", true, "3.05", "2.44", "Base cabinets (linear meters)",
            "Wall cabinets (linear meters)", 3.05, 2.44 },
        { "pt_BR", false, "10", "8", "Armários de base (pés lineares)",
            "Armários aéreos (pés lineares)", 10, 8 },
        { "pt_BR", true, "3,05", "2,44", "Armários de base (metros lineares)",
            "Armários aéreos (metros lineares)", 3.05, 2.44 },
        { "es", false, "10", "8", "Gabinetes base (pies lineales)",
            "Gabinetes de pared (pies lineales)", 10, 8 },
        { "es", true, "3,05", "2,44", "Gabinetes base (metros lineales)",
            "Gabinetes de pared (metros lineales)", 3.05, 2.44 },
    };
    // Kept in a variable for the whole test, so that it takes effect on leaving even when an
    // ASSERT returns from the middle of the loop.
    const authtest::ImperialAfterwards restored;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.metric ? " metric" : " imperial"));
        // The unit is set before the page is opened, so that the labels and the estimate are built
        // with it from the start.
        authtest::measureIn(container, c.metric);
        // The page of the previous pass goes with its window. Otherwise the lookups by object name
        // could find a field in the previous language.
        delete window;
        CatalogQuoteScreen *page = openQuote(
            u"quick=1&projectId="_s + projectId, QLocale(QString::fromLatin1(c.language)));
        ASSERT_TRUE(page);
        auto *base = find<ui::TextField>("catalog-quote-quick-base");
        auto *wall = find<ui::TextField>("catalog-quote-quick-wall");
        ASSERT_TRUE(base && wall);
        EXPECT_EQ(base->label(), QString::fromUtf8(c.baseLabel));
        EXPECT_EQ(wall->label(), QString::fromUtf8(c.wallLabel));
        QTest::keyClicks(base->lineEdit(), QString::fromLatin1(c.base));
        QTest::keyClicks(wall->lineEdit(), QString::fromLatin1(c.wall));
        click(u"catalog-quote-estimate"_s);
        QuickEstimatePanel *panel = nullptr;
        ASSERT_TRUE(waitUntil([&] {
            panel = window->findChild<QuickEstimatePanel *>();
            return panel && panel->lastEstimate().has_value();
        }));
        // A reference into the panel's estimate, good only while the panel keeps it. It is not
        // used after the click that takes the estimate into the draft.
        const QuickEstimate &estimate = *panel->lastEstimate();
        // The total must be exactly that of the reference. The single lines are allowed a cent,
        // because a price per metre times 3.05 need not give back the very amount of ten feet.
        EXPECT_EQ(estimate.total, feet.total) << "the same run, the same boxes, the same price";
        EXPECT_EQ(find<QLabel>("catalog-quote-quick-total")->text(), moneyText(panel, feet.total));
        ASSERT_EQ(estimate.custom.size(), 2);
        EXPECT_DOUBLE_EQ(estimate.custom[0].json().value("qty", 0.0), c.baseQty);
        EXPECT_DOUBLE_EQ(estimate.custom[1].json().value("qty", 0.0), c.wallQty);
        for (qsizetype i = 0; i < 2; ++i)
            EXPECT_NEAR(amountOf(estimate.custom[i]), amountOf(feet.custom[i]), 0.01) << i;

        click(u"catalog-quote-use-estimate"_s);
        ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
        click(u"catalogQuoteSave"_s);
        ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }))
            << location().toStdString();
        // The id is the last part of the location: "/quotes/detail/42" gives "42". The quote is
        // read back from the backend, so the checks below are on what was stored.
        const Quote quote = awaitTask(
            container.read(quotesDataSourceProvider)->getQuote(location().section(u'/', -1)));
        // The pointers lead into quote.lineItems, so the quote has to outlive this list.
        QList<const QuoteLineItem *> runs;
        for (const QuoteLineItem &line : quote.lineItems)
            if (line.type == u"custom"_s)
                runs.append(&line);
        ASSERT_EQ(runs.size(), 2);
        EXPECT_DOUBLE_EQ(runs[0]->qty, c.baseQty);
        EXPECT_DOUBLE_EQ(runs[1]->qty, c.wallQty);
        EXPECT_FALSE(runs[0]->unit.has_value()) << "a line priced by hand stands as typed";
        for (qsizetype i = 0; i < 2; ++i)
            EXPECT_NEAR(runs[i]->qty * runs[i]->unitPrice, amountOf(feet.custom[i]), 0.01) << i;
        // Each of the two lines may be off by one cent, hence the 0.02.
        EXPECT_NEAR(quote.subtotal, feet.total, 0.02) << "a cent a line at most";
    }
}

// The missing prices are told inside the panel, next to the way to set them. No passing notice may
// appear as well, because this is not a failed request.
TEST_F(CatalogQuoteScreenTest, ALineWithoutPricesAsksForThemInsteadOfEstimating)
{
    const QString navy = libraryLine(u"Coastal Navy"_s, true);
    CatalogQuoteScreen *page = openQuote(u"quick=1&lineId="_s + navy);
    ASSERT_TRUE(page);
    auto *base = find<ui::TextField>("catalog-quote-quick-base");
    ASSERT_TRUE(base);
    QTest::keyClicks(base->lineEdit(), u"8"_s);
    click(u"catalog-quote-estimate"_s);
    ASSERT_TRUE(
        waitUntil([&] { return find<QWidget>("catalog-quote-quick-unpriced")->isVisible(); }));
    EXPECT_TRUE(notice().isEmpty()) << notice().toStdString();
    render(u"catalog-quote-quick-unpriced"_s);
}

// The three texts that name the unit must follow the shop's setting and the language. Each pass
// opens the page twice: on the unpriced line for the panel's texts, then on the starter line for
// its notice.
TEST_F(CatalogQuoteScreenTest, ALineWithoutPricesIsPricedByTheShopsUnitOfLength)
{
    const QString navy = libraryLine(u"Coastal Navy"_s, true);
    const struct {
        const char *language;
        bool metric;
        const char *asked;
        const char *action;
        const char *starter;
    } cases[] = {
        { "en", false, "Price it by the foot", "Price by the foot", "your price per foot." },
        { "en", true, "Price it by the meter", "Price by the meter", "your price per meter." },
        { "pt_BR", true, "Precifique por metro", "Preço por metro", "seu preço por metro." },
        { "es", true, "Póngale precio por metro", "Precio por metro", "tu precio por metro." },
    };
    const authtest::ImperialAfterwards restored;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + (c.metric ? " metric" : " imperial"));
        authtest::measureIn(container, c.metric);
        delete window;
        ASSERT_TRUE(
            openQuote(u"quick=1&lineId="_s + navy, QLocale(QString::fromLatin1(c.language))));
        // The amount does not matter here. Some run has to be typed for the estimate to ask the
        // backend and learn that the line has no prices.
        QTest::keyClicks(find<ui::TextField>("catalog-quote-quick-base")->lineEdit(), u"3"_s);
        click(u"catalog-quote-estimate"_s);
        ASSERT_TRUE(
            waitUntil([&] { return find<QWidget>("catalog-quote-quick-unpriced")->isVisible(); }));
        EXPECT_TRUE(find<QLabel>("catalog-quote-quick-unpriced-text")
                        ->text()
                        .contains(QString::fromUtf8(c.asked)))
            << find<QLabel>("catalog-quote-quick-unpriced-text")->text().toStdString();
        EXPECT_EQ(
            find<ui::Button>("catalog-quote-quick-rates")->text(), QString::fromUtf8(c.action));

        // The starter line's notice says what the estimate will ask.
        delete window;
        ASSERT_TRUE(openQuote(u"quick=1&lineId="_s + QString::fromStdString(starterLineId),
            QLocale(QString::fromLatin1(c.language))));
        ASSERT_TRUE(
            waitUntil([&] { return find<QWidget>("catalog-quote-starter-notice")->isVisible(); }));
        const QString starter = find<QWidget>("catalog-quote-starter-notice")
                                    ->findChild<QLabel *>(u"catalog-quote-notice-text"_s)
                                    ->text();
        // Just the end of the notice is compared, where the unit stands, so the rest of its
        // wording is free to change.
        EXPECT_TRUE(starter.endsWith(QString::fromUtf8(c.starter))) << starter.toStdString();
    }
}

// The line has no prices, so an accepted count brings up the unpriced notice. That makes the
// notice a sign of whether the estimate was asked for.
TEST_F(CatalogQuoteScreenTest, ATallCountPastWhatAKitchenHoldsIsRefusedInItsField)
{
    const QString navy = libraryLine(u"Coastal Navy"_s, true);
    CatalogQuoteScreen *page = openQuote(u"quick=1&lineId="_s + navy);
    ASSERT_TRUE(page);
    auto *tall = find<ui::TextField>("catalog-quote-quick-tall");
    ASSERT_TRUE(tall);
    // 1e30 is a valid number in exponent form but far too large for an int, 1000 is the first
    // count past the limit, and -2 is below zero. The error is read right after the click, so the
    // check has to happen before anything is asked.
    for (const QString &typed : { u"1e30"_s, u"1000"_s, u"-2"_s }) {
        tall->lineEdit()->clear();
        QTest::keyClicks(tall->lineEdit(), typed);
        click(u"catalog-quote-estimate"_s);
        EXPECT_EQ(tall->errorText(), u"Enter a number of tall cabinets from 0 to 999."_s)
            << typed.toStdString();
    }
    EXPECT_FALSE(find<QWidget>("catalog-quote-quick-unpriced")->isVisible()) << "nothing asked";
    tall->lineEdit()->clear();
    QTest::keyClicks(tall->lineEdit(), u"3"_s);
    click(u"catalog-quote-estimate"_s);
    // The old error must go with the click itself, without waiting for the answer.
    EXPECT_TRUE(tall->errorText().isEmpty());
    EXPECT_TRUE(waitUntil([&] {
        return find<QWidget>("catalog-quote-quick-unpriced")->isVisible();
    })) << "a count in range is asked for";
}

// The discount comes from the client of the project and the tax from the keyboard. Both have to
// reach the draft, and through it the backend's pricing.
TEST_F(CatalogQuoteScreenTest, TheClientsDiscountAndATypedTaxReachThePrice)
{
    const std::string client
        = post(u"/clients"_s, Json { { "name", "Rui Costa" }, { "discount_percentage", 10 } })["id"]
              .get<std::string>();
    const QString project = QString::fromStdString(
        post(u"/projects"_s, Json { { "title", "Costa kitchen" }, { "client_id", client } })["id"]
            .get<std::string>());
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + project);
    ASSERT_TRUE(page);
    // The client's discount is loaded after the page opens, so it is waited for before the field
    // is read.
    ASSERT_TRUE(waitUntil([&] { return page->draft().discountValue() == 10.0; }));
    auto *discount = find<ui::TextField>("discount");
    EXPECT_EQ(discount->text(), u"10"_s);
    EXPECT_EQ(discount->helperText(), u"Client default"_s);
    search(u"B24"_s);
    click(u"catalog-quote-add-B24"_s);
    auto *tax = find<ui::TextField>("tax");
    tax->lineEdit()->setFocus();
    // A decimal comma is read as a decimal point although the page is in English, so 7,5 means 7.5
    // and not 75.
    QTest::keyClicks(tax->lineEdit(), u"7,5"_s);
    EXPECT_EQ(page->draft().taxPercentage(), 7.5);
    ASSERT_TRUE(waitUntil([&] { return page->pricing() && page->pricing()->tax > 0; }));
    const CatalogPricing &pricing = *page->pricing();
    // The subtotal is the lines', above the discount.
    const double lines = pricing.subtotal;
    // With lines of 100, the discount is 10 and the tax is 7.5% of the remaining 90, which is
    // 6.75. Taxing the full amount would give 7.50 and fail the check below.
    EXPECT_NEAR(pricing.discountAmount, lines * 0.1, 0.01);
    // The discount lowers the taxed amount, as on every quote that does not say otherwise.
    EXPECT_NEAR(pricing.tax, (lines - pricing.discountAmount) * 0.075, 0.02);
    // Emptying the field must not be taken for a tax of 0: the draft keeps the last value while
    // the field stays empty.
    tax->lineEdit()->clear();
    EXPECT_EQ(page->draft().taxPercentage(), 7.5) << "an emptied field keeps the tax";
    EXPECT_TRUE(tax->text().isEmpty());
    render(u"catalog-quote-discount"_s);
}

// Saves a draft straight through the data source and opens the quote by its id alone. The boxes,
// the hinge, the custom line, the discount and the catalog line must all come back from what was
// stored.
TEST_F(CatalogQuoteScreenTest, ACatalogQuoteSavedOnAQuoteOpensAsItsDraftAgain)
{
    const auto catalog = container.read(catalogDataSourceProvider);
    const QString line = QString::fromStdString(starterLineId);
    const QList<CatalogItem> found
        = awaitTask(catalog->searchItems(line, CatalogItemSearch { .query = u"W3030"_s }));
    ASSERT_FALSE(found.isEmpty());
    const layout::CatalogQuoteDraft saved
        = layout::CatalogQuoteDraft {}
              .addItem(layoutItemOf(found.first()), 2, u"L"_s)
              .addCustom({ .name = u"Top"_s, .qty = 1, .unitPrice = 900 })
              .setDiscount(5);
    const std::string quote
        = post(u"/quotes"_s, Json { { "project_id", projectId.toStdString() } })["id"]
              .get<std::string>();
    awaitTask(catalog->saveToQuote(QString::fromStdString(quote), saved.toRequest()));

    // The link has no project and no line. The page has to learn the line from the quote, and the
    // quote alone is enough for the save button to be shown.
    open(u"/catalog/quote?quoteId="_s + QString::fromStdString(quote), QLocale(QLocale::English),
        QSize(1280, 900));
    CatalogQuoteScreen *page = quotePage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return !page->draft().items().isEmpty() && page->pricing(); }));
    const layout::DraftItem &item = page->draft().items()[0];
    EXPECT_EQ(item.catalogItemId, found.first().id);
    EXPECT_EQ(item.sku, u"W3030"_s);
    EXPECT_EQ(item.qty, 2);
    EXPECT_EQ(item.hinge, u"L"_s);
    ASSERT_EQ(page->draft().custom().size(), 1);
    EXPECT_EQ(page->draft().custom()[0].unitPrice, 900);
    EXPECT_EQ(page->draft().discountValue(), 5.0);
    EXPECT_EQ(page->lineId(), line) << "the line of the quote's first box";
    EXPECT_FALSE(find<QWidget>("catalogQuoteSave")->isHidden());
}

// A kitchen of boxes of 3, one SKU in two hinges and a molding without a price, with a typed
// discount and tax: each box shows the total of its own line, the bar's subtotal is what the
// lines add up to, and the saved quote opens with every box under its own name. The molding had
// no line: the right-hinge B24 then showed no amount, and the boxes after it another's name.
TEST_F(CatalogQuoteScreenTest, EveryBoxShowsItsOwnLineAndTheBarAddsThemUp)
{
    const auto catalog = container.read(catalogDataSourceProvider);
    QHash<QString, CatalogItem> items;
    // Keyed by SKU so that the draft below can name its boxes. A SKU found twice would keep the
    // later item.
    for (const CatalogItem &item :
        awaitTask(catalog->allItems(QString::fromStdString(starterLineId), {}, {})))
        items.insert(item.sku, item);
    // Checked first, because operator[] on a QHash that is not const adds an empty item for a
    // missing key, and the draft would then hold a box without an id.
    ASSERT_TRUE(items.contains(u"B24"_s) && items.contains(u"CM8"_s));
    // A fixed price makes the amounts below exact: 3 × 187.45 = 562.35 and 2 × 187.45 = 374.90.
    // The copy in items was read before this change, yet the amounts have to follow the new price.
    awaitTask(catalog->saveItem(items[u"B24"_s].id, Json { { "list_price", 187.45 } }));
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    // The molding stands between two boxes of the same SKU with different quantities. Matching
    // lines to boxes by SKU, or leaving out the unpriced line, would put a wrong amount on the
    // last row.
    page->update(layout::CatalogQuoteDraft {}
                     .addItem(layoutItemOf(items[u"B24"_s]), 3, u"L"_s)
                     .addItem(layoutItemOf(items[u"CM8"_s]), 2)
                     .addItem(layoutItemOf(items[u"B24"_s]), 2, u"R"_s));
    // An ASSERT inside a lambda leaves just the lambda, so a missing field is reported here and
    // the test goes on.
    const auto type = [&](const char *name, const QString &text) {
        auto *field = find<ui::TextField>(name);
        ASSERT_TRUE(field) << name;
        field->lineEdit()->setFocus();
        QTest::keyClicks(field->lineEdit(), text);
    };
    // One value is typed with a comma and the other with a point, and both must be read as
    // decimals.
    type("discount", u"7,5"_s);
    type("tax", u"8.25"_s);
    // The discount and the tax are typed one after the other, so a pricing may come that has just
    // one of them. The checks need the one with both.
    ASSERT_TRUE(waitUntil([&] {
        return page->pricing() && page->pricing()->discountAmount > 0 && page->pricing()->tax > 0;
    }));
    // The row is looked up at each call, because the page may have rebuilt its rows. A missing row
    // or label gives an empty text, which fails the comparison without a crash.
    const auto subtitle = [&](int row) {
        auto *shown = window->findChild<QWidget *>(u"catalog-quote-item-"_s + QString::number(row));
        auto *label = shown ? shown->findChild<QLabel *>(u"catalog-quote-row-subtitle"_s) : nullptr;
        return label ? label->text() : QString();
    };
    EXPECT_EQ(subtitle(0), u"Left hinge · $562.35"_s);
    EXPECT_EQ(subtitle(1), u"$0.00"_s) << "the molding is quoted at 0";
    EXPECT_EQ(subtitle(2), u"Right hinge · $374.90"_s);
    EXPECT_EQ(find<QLabel>("catalogQuoteUnpriced")->text(), u"No price, quoted at $0: CM8"_s);
    const auto *warning = find<QWidget>("catalog-quote-unpriced")
                              ->findChild<IconView *>(u"catalog-quote-notice-icon"_s);
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->iconName(), u"warning_amber"_s);
    EXPECT_EQ(warning->color(), ui::theme().colors.error);
    // The lines are added up here on their own: 562.35 + 0 + 374.90 = 937.25. The tolerance is
    // there just for the binary rounding of doubles.
    double billed = 0;
    for (const PricedLine &line : page->pricing()->lineItems)
        billed += line.total;
    EXPECT_NEAR(billed, 937.25, 1e-9);
    EXPECT_NEAR(page->pricing()->subtotal, billed, 1e-9);
    const auto amountOf = [&](const char *row) {
        auto *shown = find<QWidget>(row);
        auto *amount
            = shown ? shown->findChild<FittedLabel *>(u"catalog-quote-row-amount"_s) : nullptr;
        return amount ? amount->text() : QString();
    };
    EXPECT_EQ(amountOf("catalog-quote-subtotal"), u"$937.25"_s);
    // 7.5% of 937.25 is 70.29375, shown as $70.29 with a minus sign in front.
    EXPECT_EQ(amountOf("catalog-quote-discount"), u"-$70.29"_s);
    EXPECT_EQ(amountOf("catalog-quote-total"), moneyText(page, page->pricing()->total));

    click(u"catalogQuoteSave"_s);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }));
    const Json quotes = quotesOfProject();
    ASSERT_EQ(quotes.size(), 1);
    open(u"/catalog/quote?quoteId="_s + QString::fromStdString(quotes[0]["id"].get<std::string>()),
        QLocale(QLocale::English), QSize(1280, 900));
    page = quotePage();
    ASSERT_TRUE(page);
    // The reopened quote must bring back all three boxes, the one quoted at 0 among them. Two
    // would mean that the molding was lost in the save.
    ASSERT_TRUE(waitUntil([&] { return page->draft().items().size() == 3 && page->pricing(); }));
    const char *skus[] = { "B24", "CM8", "B24" };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(page->draft().items()[i].sku, QString::fromLatin1(skus[i])) << i;
        EXPECT_EQ(page->draft().items()[i].label, QString::fromLatin1(skus[i])) << i;
    }
    // The last row comes after the molding, so its amount proves that the lines still match the
    // boxes once they are read from the stored quote.
    ASSERT_TRUE(waitUntil([&] { return subtitle(2) == u"Right hinge · $374.90"_s; }))
        << subtitle(2).toStdString();
}

// The company's own line is the one a new quote starts on; a saved quote of the starter line
// opens on the starter line even when the lines come after the quote.
TEST_F(CatalogQuoteScreenTest, ASavedQuoteOpensOnItsLineWhenTheLinesComeAfterIt)
{
    // Makes the late answer certain instead of leaving it to chance: the answers about the lines
    // are held back until the quote has been loaded, then let go.
    const auto catalog = container.read(catalogDataSourceProvider);
    const QString starter = QString::fromStdString(starterLineId);
    // The company gets a line of its own, which a new quote would start on. Without it the starter
    // line could be picked by default, and the test would prove nothing.
    const std::string maker
        = post(u"/catalog/manufacturers"_s, Json { { "name", "Oak Works" } })["id"]
              .get<std::string>();
    post(u"/catalog/lines"_s, Json { { "name", "Shaker Gray" }, { "manufacturer_id", maker } });
    const QList<CatalogItem> found
        = awaitTask(catalog->searchItems(starter, CatalogItemSearch { .query = u"W3030"_s }));
    ASSERT_FALSE(found.isEmpty());
    const std::string quote
        = post(u"/quotes"_s, Json { { "project_id", projectId.toStdString() } })["id"]
              .get<std::string>();
    awaitTask(catalog->saveToQuote(QString::fromStdString(quote),
        layout::CatalogQuoteDraft {}.addItem(layoutItemOf(found.first()), 3).toRequest()));
    // Added after the setup, so that the requests above are not held. The test keeps its own share
    // of the pointer to release the answers after the client has been given it.
    const auto lines = std::make_shared<catalogquotefixture::HeldAnswers>(u"/catalog/lines"_s);
    container.read(httpClientProvider)->addInterceptor(lines);

    open(u"/catalog/quote?quoteId="_s + QString::fromStdString(quote), QLocale(QLocale::English),
        QSize(1280, 900));
    CatalogQuoteScreen *page = quotePage();
    ASSERT_TRUE(page);
    // Both conditions are needed: the quote's boxes are in the draft, and the page has asked for
    // the lines with at least one answer held.
    ASSERT_TRUE(waitUntil([&] { return !page->draft().items().isEmpty() && lines->count() > 0; }));
    // Lets everything that follows from the quote's arrival finish first, so that the lines truly
    // come last.
    testsupport::runQueuedWork();
    for (qsizetype i = 0; i < lines->count(); ++i)
        lines->release(i);
    EXPECT_TRUE(waitUntil([&] { return page->lineId() == starter; }))
        << page->lineId().value_or(QString()).toStdString();
}

// Changes the line under a draft of two unpriced boxes, one of which the new line also makes. The
// matched box takes the new line's item, the other is left alone, and undo restores the line and
// the items together.
TEST_F(CatalogQuoteScreenTest, UnpricedBoxesMoveToAReadyLineAndUndoBringsThemBack)
{
    const QString navy = libraryLine(u"Coastal Navy"_s, true);
    const QString heritage = libraryLine(u"Heritage Oak"_s, false);
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId + u"&lineId="_s + navy);
    ASSERT_TRUE(page);
    search(u"B30"_s);
    click(u"catalog-quote-add-B30"_s);
    auto *field = find<ui::TextField>("catalog-quote-sku-field");
    // Emptied first, so that the second search is for DB18 alone and not for text that follows the
    // B30.
    field->lineEdit()->clear();
    search(u"DB18"_s);
    click(u"catalog-quote-add-DB18"_s);
    // The first box may be priced before the second is added, so the wait is for both to be listed
    // as unpriced.
    ASSERT_TRUE(
        waitUntil([&] { return page->pricing() && page->pricing()->unpriced.size() == 2; }));
    // A copy, since the page replaces its draft when the line changes and again on undo.
    const layout::CatalogQuoteDraft before = page->draft();
    EXPECT_EQ(find<QLabel>("catalogQuoteUnpriced")->text(), u"No price, quoted at $0: B30, DB18"_s);

    click(u"catalog-quote-unpriced-ready-catalog"_s);
    ReadyCatalogSheet *sheet = nullptr;
    // The sheet can open before its catalogs are loaded, so the wait is also for the entry to be
    // clicked.
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<ReadyCatalogSheet *>();
        return sheet && sheet->findChild<QWidget *>(u"ready-catalog-"_s + heritage);
    }));
    QTest::mouseClick(sheet->findChild<QWidget *>(u"ready-catalog-"_s + heritage), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->lineId() == heritage; }));
    ASSERT_EQ(page->draft().items().size(), 2);
    // The SKU stays the same while the catalog item behind it changes, which is how the box gets
    // the new line's price.
    EXPECT_NE(page->draft().items()[0].catalogItemId, before.items()[0].catalogItemId);
    EXPECT_EQ(page->draft().items()[0].sku, u"B30"_s);
    EXPECT_EQ(page->draft().items()[1].catalogItemId, before.items()[1].catalogItemId)
        << "the line makes no DB18: the box stays as it was";
    EXPECT_TRUE(notice().endsWith(u"No match, kept as they were: DB18."_s))
        << notice().toStdString();
    // Both boxes were quoted at 0 before, so a total above zero must come from the new line's
    // price for B30.
    ASSERT_TRUE(waitUntil([&] { return page->pricing() && page->pricing()->total > 0; }));

    auto *undo = window->findChild<QAbstractButton *>(u"snackBarAction"_s);
    ASSERT_TRUE(undo);
    QTest::mouseClick(undo, Qt::LeftButton);
    // The line is what undo is waited on, and the first box must have its old item again by then.
    ASSERT_TRUE(waitUntil([&] { return page->lineId() == navy; }));
    EXPECT_EQ(page->draft().items()[0].catalogItemId, before.items()[0].catalogItemId);
}

// Renders both modes of the page in each language and compares the heading of the boxes, where the
// words and the plural have to be right.
TEST_F(CatalogQuoteScreenTest, ThePageReadsInPortugueseAndSpanish)
{
    // Searched once outside the loop, because the item does not depend on the language.
    const QList<CatalogItem> found
        = awaitTask(container.read(catalogDataSourceProvider)
                        ->searchItems(QString::fromStdString(starterLineId),
                            CatalogItemSearch { .query = u"B24"_s }));
    ASSERT_FALSE(found.isEmpty());
    // The heading counts quantities: one row of 2 reads as two boxes, and the custom line added
    // below is not counted.
    const std::pair<QLocale, QString> languages[] {
        { QLocale(QLocale::Portuguese, QLocale::Brazil), u"Armários · 2 caixas"_s },
        { QLocale(QLocale::Spanish, QLocale::Spain), u"Gabinetes · 2 cajas"_s },
    };
    for (const auto &[locale, heading] : languages) {
        SCOPED_TRACE(locale.name().toStdString());
        delete window;
        CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId, locale);
        ASSERT_TRUE(page);
        page->update(layout::CatalogQuoteDraft {}
                         .addItem(layoutItemOf(found.first()), 2, u"L"_s)
                         .addCustom({ .name = u"Top"_s, .qty = 1, .unitPrice = 900 }));
        ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
        EXPECT_EQ(find<QLabel>("catalog-quote-cabinets")->text(), heading);
        render(u"catalog-quote-by-sku-"_s + locale.name());
        // Index 1 is the quick estimate. The switch is made on the page that already has boxes, so
        // the second picture is of the same draft.
        find<ui::SegmentedButton>("catalog-quote-mode")->setSelected({ 1 });
        auto *base = find<ui::TextField>("catalog-quote-quick-base");
        ASSERT_TRUE(base);
        QTest::keyClicks(base->lineEdit(), u"10"_s);
        click(u"catalog-quote-estimate"_s);
        ASSERT_TRUE(waitUntil([&] {
            auto *panel = window->findChild<QuickEstimatePanel *>();
            return panel && panel->lastEstimate().has_value();
        }));
        render(u"catalog-quote-quick-"_s + locale.name());
    }
}

// Goes through the sheet from empty to two modifications, one offered by the line and one typed by
// hand, and then checks what reached the draft.
TEST_F(CatalogQuoteScreenTest, ABoxTakesTheLinesModificationsAndCustomOnes)
{
    const auto catalog = container.read(catalogDataSourceProvider);
    // The modification option in the item's JSON is what makes the sheet offer this accessory as
    // mod-line-FE.
    awaitTask(catalog->saveItem(std::nullopt,
        Json { { "line_id", starterLineId }, { "sku", "FE" }, { "kind", "accessory" },
            { "description", "Finished end" }, { "list_price", 45 },
            { "options", { { "modification", true } } } }));
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    search(u"B24"_s);
    click(u"catalog-quote-add-B24"_s);
    // A click on the box's row opens its modifications, as its button does.
    clickIn(u"catalog-quote-item-0"_s, u"catalog-quote-row-title"_s);
    ModsSheet *sheet = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (sheet = window->findChild<ModsSheet *>()); }));
    EXPECT_TRUE(sheet->findChild<QWidget *>(u"mods-none"_s)->isVisible());
    click(u"mod-line-FE"_s);
    ASSERT_TRUE(waitUntil([&] { return sheet->findChild<ui::TextField *>(u"mod-price-0"_s); }));
    EXPECT_EQ(sheet->findChild<ui::TextField *>(u"mod-price-0"_s)->text(), u"45.00"_s);
    EXPECT_FALSE(sheet->findChild<QWidget *>(u"mod-line-FE"_s)) << "added once, offered no more";
    // The price may be typed as money is written: the dollar sign and the thousands comma are
    // dropped, and 1250 is what reaches the draft.
    sheet->findChild<ui::TextField *>(u"mod-custom-price"_s)->setText(u"$1,250.00"_s);
    click(u"mod-custom-add"_s);
    EXPECT_FALSE(sheet->findChild<ui::TextField *>(u"mod-price-1"_s)) << "no description, no row";
    // The price typed before the refused click is still in its field, so adding the name is
    // enough. The spaces around the name are trimmed before it reaches the draft.
    sheet->findChild<ui::TextField *>(u"mod-custom-name"_s)->setText(u" Extra shelf "_s);
    click(u"mod-custom-add"_s);
    ASSERT_TRUE(waitUntil([&] { return sheet->findChild<ui::TextField *>(u"mod-price-1"_s); }));
    sheet->findChild<ui::TextField *>(u"mod-price-0"_s)->setText(u"-20"_s);
    click(u"mods-done"_s);
    ASSERT_TRUE(waitUntil([&] { return !page->draft().items()[0].mods.isEmpty(); }));
    const QList<layout::DraftMod> mods = page->draft().items()[0].mods;
    ASSERT_EQ(mods.size(), 2);
    // A modification taken from the line is named by its SKU and description together. The first
    // one cost 45.00 until -20 was typed over it.
    EXPECT_EQ(mods[0], (layout::DraftMod { 0, u"FE Finished end"_s })) << "a negative price is 0";
    EXPECT_EQ(mods[1], (layout::DraftMod { 1250, u"Extra shelf"_s }));
}

// Opens a link to a line of the shared library by its maker and its id. The page has to add the
// line to the company's own and then start on it.
TEST_F(CatalogQuoteScreenTest, ALinkedLibraryLineIsTurnedOnAndPicked)
{
    const auto catalog = container.read(catalogDataSourceProvider);
    QString maker;
    QString shaker;
    // The ids are found by the line's name, because the link needs both the manufacturer's id and
    // the line's. The check after the loop stops the test if the library has no such line.
    for (const LibraryManufacturer &entry : awaitTask(catalog->getLibrary())) {
        for (const LibraryLine &line : entry.lines) {
            if (line.name == u"Shaker White"_s) {
                maker = entry.id;
                shaker = line.id;
            }
        }
    }
    ASSERT_FALSE(shaker.isEmpty());
    CatalogQuoteScreen *page = openQuote(u"maker="_s + maker + u"&lineId="_s + shaker);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->lineId(), shaker);
    // The lines are asked of the data source and not of the page, which shows that the line was
    // really turned on and not just selected on the screen.
    EXPECT_TRUE(std::ranges::any_of(awaitTask(catalog->getLines()),
        [&](const CatalogLine &line) { return line.id == shaker; }));
}

} // namespace catalogquotescreentest
