/*
 * Drives the layout editor through real clicks and checks how a drawing is priced, compared,
 * quoted and moved between catalogue lines. The fixture supplies window, router, container and
 * API; the helpers here open an editor whose wall is already filled, find visible widgets by type
 * or object name, and click them once they are ready. Sheets, dialogs and page changes arrive
 * through the event loop, so the tests poll with waitUntil before they touch the next widget.
 * Outcomes are read from the editor's state, the catalogue data source or a new API request. A
 * parameterised suite at the end makes the same quote by two routes and under two stage rules.
 */
#include "layout_editor_fixture.h"

#include "core/route_ids/placeholder_route_ids.h"
#include "data/datasources/catalog/catalog_datasource.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "presentation/common/layout_pricing/compare_lines_sheet.h"
#include "presentation/common/layout_pricing/ready_catalog_sheet.h"
#include "presentation/common/layout_pricing/starter_rates_dialog.h"
#include "presentation/common/projects/stage_move/stage_move_notice.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/features/catalog_quote/screens/catalog_quote_screen.h"
#include "presentation/features/layout/shop/layout_export_menu.h"

#include "support/render_folder.h"

#include "ui/buttons/button.h"
#include "ui/buttons/chip.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

using namespace Qt::StringLiterals;
using layout::LayoutDocument;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace layouteditorpricingtest {

// A company whose starter line is priced by the foot, with one ready line of the library taken
// into its catalogue, and an editor with a wall of boxes on the starter line.
class LayoutEditorPricingTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only returns from that function, so it is checked
        // here before the container and the starter line's id are read.
        ASSERT_NO_FATAL_FAILURE(LayoutEditorTest::SetUp());
        catalog = container.read(catalogDataSourceProvider);
        starter = QString::fromStdString(starterLineId);
    }

    // Whether this ran decides the path of the price button: with rates set, pricing goes on to
    // the quote page, and without them StarterRatesDialog comes up first. It must therefore run
    // before the step that prices or quotes.
    void priceStarter() { awaitTask(catalog->priceStarterByRun(120.0, std::nullopt, 240.0, 60.0)); }

    // Gives null when the editor did not open, so callers assert on the result before using it.
    // The body uses EXPECT because GoogleTest's ASSERT macros return without a value and do not
    // compile in a function that returns a pointer.
    LayoutEditorScreen *editorWithBoxes()
    {
        LayoutEditorScreen *screen = openEditor(projectId);
        if (!screen)
            return nullptr;
        // The wall has to exist before fillWalls can place boxes on it. The check that follows
        // keeps a test from running on an empty drawing, where comparing or moving boxes would
        // prove nothing.
        screen->state().editWall(std::nullopt, 120);
        screen->state().fillWalls();
        EXPECT_FALSE(screen->state().doc().placements().isEmpty());
        return screen;
    }

    // The visible widget of that type, wherever it stands in the window's sheets.
    template <typename T> T *shown() const
    {
        // findChildren searches the whole tree below the window, and hidden matches are passed
        // over. Null means nothing of the type is visible, so tests use the same call to wait for
        // a sheet to open and for it to close.
        for (T *widget : window->findChildren<T *>()) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // The shown widget of that name: a rebuilt sheet still holds its old, hidden rows until
    // the event loop deletes them.
    template <typename T> T *inside(QWidget *parent, const QString &name) const
    {
        // Accepting null lets a polling lambda pass a sheet that has not opened yet and simply try
        // again.
        if (!parent)
            return nullptr;
        for (T *widget : parent->findChildren<T *>(name)) {
            if (widget->isVisible())
                return widget;
        }
        return nullptr;
    }

    // Takes null, so the result of a lookup can be passed straight in and a missing widget becomes
    // a test failure instead of a crash. A failed ASSERT leaves only this function; the calling
    // test carries on with its next statement.
    void click(QWidget *widget)
    {
        ASSERT_TRUE(widget);
        // A simulated click on a disabled or hidden widget would have no effect, so the wait
        // covers buttons that become usable only after loading.
        ASSERT_TRUE(waitUntil([&] { return widget->isEnabled() && widget->isVisible(); }));
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    void save(QWidget *widget, const QString &name)
    {
        widget->grab().save(QDir(testsupport::renderFolder()).absoluteFilePath(name));
    }

    // Asks the server instead of the editor, so the quotes counted are those really stored for
    // this project.
    Json quotesOfProject()
    {
        const auto reply
            = testsupport::awaitTask(api()->get(u"/quotes"_s, { { u"project_id"_s, projectId } }));
        return reply.data["data"];
    }

    std::shared_ptr<CatalogDataSource> catalog;
    // The starter line's id as a QString, ready to be joined to object names such as
    // "compare-quote-" and compared with lineId().
    QString starter;
};

TEST_F(LayoutEditorPricingTest, ADrawingIsComparedQuotedInOneLineAndMovedToTheOtherWithUndo)
{
    // Without rates the starter total could not be expected to differ from $0.00 further down.
    priceStarter();
    LayoutEditorScreen *screen = editorWithBoxes();
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    // Two snapshots are kept: this one from before the comparison, and beforeMove from just before
    // the line changes. Undo must restore the second exactly, while the box count is checked
    // against the first, so comparing and quoting may not add or drop boxes.
    const LayoutDocument drawn = state.doc();
    const QString oak = libraryLine(u"Heritage Oak"_s, true);

    click(find<QWidget>("layoutCompareLines"));
    ASSERT_TRUE(waitUntil([&] { return shown<CompareLinesSheet>() != nullptr; }));
    CompareLinesSheet *sheet = shown<CompareLinesSheet>();
    ASSERT_TRUE(waitUntil([&] { return inside<ui::Chip>(sheet, u"compare-pick-"_s + oak); }));
    click(inside<ui::Chip>(sheet, u"compare-pick-"_s + oak));
    // Picking a chip adds the line's row later, so the row is awaited; the starter's row must
    // still stand beside it.
    ASSERT_TRUE(waitUntil([&] { return inside<QWidget>(sheet, u"compare-line-"_s + oak); }));
    ASSERT_TRUE(inside<QWidget>(sheet, u"compare-line-"_s + starter));
    EXPECT_NE(inside<QLabel>(sheet, u"compare-total-"_s + starter)->text(), u"$0.00"_s);
    save(sheet->window(), u"layout-compare-lines.png"_s);

    click(inside<QWidget>(sheet, u"compare-quote-"_s + starter));
    // The open button appearing for the starter line is the sign that the quote exists, so the API
    // is asked only after it.
    ASSERT_TRUE(waitUntil([&] { return inside<QWidget>(sheet, u"compare-open-"_s + starter); }));
    const Json quotes = quotesOfProject();
    ASSERT_EQ(quotes.size(), 1);
    EXPECT_EQ(quotes[0]["name"], "Kitchen – Standard US sizes");
    // The total may arrive as a JSON string or as a number, and both forms are accepted.
    const Json &total = quotes[0]["total"];
    EXPECT_GT(total.is_string() ? std::stod(total.get<std::string>()) : total.get<double>(), 0);

    const LayoutDocument beforeMove = state.doc();
    click(inside<QWidget>(sheet, u"compare-use-"_s + oak));
    ASSERT_TRUE(waitUntil([&] { return state.lineId() == oak; }));
    EXPECT_TRUE(waitUntil([&] { return shown<CompareLinesSheet>() == nullptr; }));
    // The ids are collected after the switch, when state.items() belongs to the oak line. One box
    // holding such an id is enough, since a box without a counterpart may keep its old item.
    QSet<QString> oakItems;
    for (const layout::CatalogItem &item : state.items())
        oakItems.insert(item.id);
    EXPECT_TRUE(std::ranges::any_of(state.doc().placements(),
        [&](const layout::BoxPlacement &box) { return oakItems.contains(box.catalogItemId); }));

    // A single undo has to bring back both the line and the boxes, as the move changed them
    // together.
    click(find<QWidget>("layoutUndo"));
    ASSERT_TRUE(waitUntil([&] { return state.lineId() == starter; }));
    EXPECT_TRUE(state.doc().isSameAs(beforeMove));
    EXPECT_EQ(state.doc().placements().size(), drawn.placements().size());
}

TEST_F(LayoutEditorPricingTest, ChoosingALineInTheSelectorMovesTheBoxesAndSaysWhatStayed)
{
    LayoutEditorScreen *screen = editorWithBoxes();
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    // The line joins the catalogue while the editor is open, as from the catalogue library.
    const QString oak = libraryLine(u"Heritage Oak"_s, true);
    // The selector can list the new line only after the editor has read its lines again.
    awaitTask(state.reloadLines());
    QStringList switched;
    QObject::connect(&state, &LayoutEditorState::switched,
        [&](const LineSwitchResult &result) { switched.append(result.lineName); });
    auto *selector = find<QWidget>("layoutLine");
    ASSERT_TRUE(selector);
    auto *combo = selector->findChild<QComboBox *>();
    // findData gives -1 for an id that is not listed, and setting that index would clear the
    // selection instead of choosing a line.
    ASSERT_GE(combo->findData(oak), 0);
    combo->setCurrentIndex(combo->findData(oak));
    ASSERT_TRUE(waitUntil([&] { return state.lineId() == oak; }));
    EXPECT_EQ(switched, QStringList { u"Heritage Oak"_s });
    // Choosing the line the kitchen already has does nothing.
    combo->setCurrentIndex(combo->findData(oak));
    // A second switch would have appended another name, making the size 2.
    EXPECT_EQ(switched.size(), 1);
}

TEST_F(LayoutEditorPricingTest, PricingADrawingWithoutPricesAsksForRatesThenPricesAgain)
{
    // The starter line is left unpriced on purpose, so that the price button has to ask for rates.
    LayoutEditorScreen *screen = editorWithBoxes();
    ASSERT_TRUE(screen);
    click(find<QWidget>("layoutPriceIt"));
    ASSERT_TRUE(waitUntil([&] { return shown<StarterRatesDialog>() != nullptr; }));
    StarterRatesDialog *dialog = shown<StarterRatesDialog>();
    EXPECT_TRUE(inside<QLabel>(dialog, u"starter-rates-before-quote"_s));
    save(dialog->window(), u"layout-starter-rates.png"_s);
    QTest::keyClicks(inside<ui::TextField>(dialog, u"starter-rate-base"_s)->lineEdit(), u"300"_s);
    QTest::keyClicks(inside<ui::TextField>(dialog, u"starter-rate-wall"_s)->lineEdit(), u"250"_s);
    click(inside<QWidget>(dialog, u"starter-rates-apply"_s));
    ASSERT_TRUE(waitUntil([&] { return shown<StarterRatesDialog>() == nullptr; }));
    qWarning() << "DEBUG after rates" << appRouter->currentPage() << screen->state().dirty()
               << screen->state().saving();
    // The dialog closes before the router has moved on, so the page is awaited separately.
    // Excluding both this screen and other editor screens means a reopened editor does not count
    // as arrival.
    ASSERT_TRUE(waitUntil([&] {
        return appRouter->currentPage() && appRouter->currentPage() != screen
            && !qobject_cast<LayoutEditorScreen *>(appRouter->currentPage());
    }));
    // The base rate typed above is 300 and the expected price is 750, a factor of 2.5. The wall
    // rate of 250 would give 625 with that factor, so the figure also shows which rate was
    // applied.
    for (const CatalogItem &item : awaitTask(catalog->allItems(starter, {}, {}))) {
        if (item.sku == u"B30"_s)
            EXPECT_EQ(item.listPrice, 750);
    }
}

TEST_F(LayoutEditorPricingTest, BoxesFromAnotherLineAreMovedBeforeQuotingWithoutPrices)
{
    LayoutEditorScreen *screen = editorWithBoxes();
    ASSERT_TRUE(screen);
    LayoutEditorState &state = screen->state();
    // One box keeps an item of a line the drawing does not use.
    const QString oak = libraryLine(u"Heritage Oak"_s, true);
    // Two maps join the lines by SKU: this one leads from a SKU to the oak item's id, and skuOf
    // leads from a current item's id to its SKU. A box qualifies when its SKU exists in both
    // lines.
    QHash<QString, QString> oakBySku;
    for (const CatalogItem &oakItem : awaitTask(catalog->allItems(oak, {}, {})))
        oakBySku.insert(oakItem.sku, oakItem.id);
    QHash<QString, QString> skuOf;
    for (const layout::CatalogItem &known : state.items())
        skuOf.insert(known.id, known.sku);
    QList<layout::BoxPlacement> boxes = state.doc().placements();
    const auto first = std::ranges::find_if(boxes, [&](const layout::BoxPlacement &box) {
        return oakBySku.contains(skuOf.value(box.catalogItemId));
    });
    ASSERT_NE(first, boxes.end());
    // Copied before the change because first points into boxes, and the assignment to
    // catalogItemId below would overwrite the id that the test later expects back.
    const layout::BoxPlacement kept = *first;
    const QString stray = oakBySku.value(skuOf.value(kept.catalogItemId));
    ASSERT_FALSE(stray.isEmpty());
    first->catalogItemId = stray;
    // Editing boxes changes only a local list; the drawing sees the stray item once a document
    // built from that list is set.
    state.set(state.doc().withPlacements(boxes));
    ASSERT_EQ(layout::findPlacement(state.doc(), kept.id).catalogItemId, stray);

    click(find<QWidget>("layoutPriceIt"));
    QWidget *away = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        away = inside<QWidget>(window, u"compareAwayDialog"_s);
        return away != nullptr;
    }));
    click(inside<QWidget>(away, u"compareAwayMove"_s));
    ASSERT_TRUE(waitUntil([&] { return shown<StarterRatesDialog>() != nullptr; }));
    // Because the stray item was picked by shared SKU, the expected result is exact: the box
    // returns to the very item id it had before.
    EXPECT_EQ(layout::findPlacement(state.doc(), kept.id).catalogItemId, kept.catalogItemId);
    click(inside<QWidget>(shown<StarterRatesDialog>(), u"starter-rates-skip"_s));
    ASSERT_TRUE(waitUntil([&] {
        return appRouter->currentPage()
            && !qobject_cast<LayoutEditorScreen *>(appRouter->currentPage());
    }));
    // Leaving for the quote page must not leave the moved box as an unsaved change.
    EXPECT_FALSE(state.dirty());
}

TEST_F(LayoutEditorPricingTest, AReadyLineIsTakenIntoTheCatalogueAndTheDrawingMovesToIt)
{
    // With false the line stays in the library only, so finding it among the catalogue's lines at
    // the end shows that choosing it took it in.
    const QString shaker = libraryLine(u"Shaker White"_s, false);
    LayoutEditorScreen *screen = editorWithBoxes();
    ASSERT_TRUE(screen);
    click(find<QWidget>("layout-starter-ready-catalog"));
    ASSERT_TRUE(waitUntil([&] { return shown<ReadyCatalogSheet>() != nullptr; }));
    ReadyCatalogSheet *sheet = shown<ReadyCatalogSheet>();
    // Waiting for this entry first gives the absence check below its meaning, since a sheet that
    // has not loaded yet would lack the other line too.
    ASSERT_TRUE(waitUntil([&] { return inside<QWidget>(sheet, u"ready-catalog-"_s + shaker); }));
    // A library line without prices is never offered.
    EXPECT_EQ(inside<QWidget>(sheet, u"ready-catalog-"_s + libraryLine(u"Coastal Navy"_s, false)),
        nullptr);
    save(sheet->window(), u"layout-ready-catalog.png"_s);
    click(inside<QWidget>(sheet, u"ready-catalog-"_s + shaker));
    ASSERT_TRUE(waitUntil([&] { return screen->state().lineId() == shaker; }));
    EXPECT_TRUE(std::ranges::any_of(awaitTask(catalog->getLines()),
        [&](const CatalogLine &line) { return line.id == shaker; }));
}

TEST_F(LayoutEditorPricingTest, TheShopExportMenuStandsInTheEditorsAppBar)
{
    LayoutEditorScreen *screen = editorWithBoxes();
    ASSERT_TRUE(screen);
    LayoutExportMenu *menu = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        // Looked up again on each poll because the menu may be put into the slot after the screen
        // opens.
        menu = screen->exportSlot()->findChild<LayoutExportMenu *>();
        return menu && menu->isVisible();
    }));
    ASSERT_TRUE(menu->menu());
    EXPECT_TRUE(menu->menu()->findChild<QAction *>(u"layout-import-prokitchen"_s));
}

// A quote made from the drawing of the Oak kitchen, a new project in Lead: on the catalog quote
// page its drawing opens, or from the comparison of its lines.
enum class QuoteMadeOn { CatalogQuotePage, LineComparison };

// One row of the stage suite: the route by which the quote is made, the rule in force and the
// stage expected afterwards.
struct DrawingQuoteStageCase {
    const char *name;
    QuoteMadeOn on;
    Json rule; // the company's quote_created rule; null: the built-in one, from Lead to Design
    const char *after; // where the quote's creation leaves the project
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// struct. It makes a failure show the case's name instead of a dump of its bytes.
void PrintTo(const DrawingQuoteStageCase &c, std::ostream *out)
{
    *out << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one inherited through the fixture.
class DrawingQuoteStageMove : public LayoutEditorPricingTest,
                              public testing::WithParamInterface<DrawingQuoteStageCase> {
protected:
    // Fetches the project anew on each call, so a stage changed on the server by a quote is seen.
    // A stage object without a slug key gives an empty string.
    std::string boardSlug()
    {
        const auto reply = awaitTask(api()->get(u"/projects/"_s + projectId, {}));
        return reply.data["data"]["kanban_stage"].value("slug", "");
    }

    /// Saves the drawing's boxes into a new quote on the catalog quote page; gives its notice.
    QString quoteFromTheCatalogQuotePage()
    {
        click(find<QWidget>("layoutPriceIt"));
        CatalogQuoteScreen *page = nullptr;
        // The page can be current before its prices are in, so the save button is used only once
        // pricing() holds a value.
        EXPECT_TRUE(waitUntil([&] {
            page = qobject_cast<CatalogQuoteScreen *>(appRouter->currentPage());
            return page && page->pricing().has_value();
        }));
        // EXPECT does not leave the function, so a page that never came has to be caught here
        // before it is dereferenced.
        if (!page)
            return {};
        click(page->findChild<QWidget *>(u"catalogQuoteSave"_s));
        EXPECT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }));
        return notice();
    }

    /// Makes the quote of the current line from the comparison with Heritage Oak; gives the
    /// notice over the sheet, empty when there is none.
    QString quoteFromTheLineComparison()
    {
        const QString oak = libraryLine(u"Heritage Oak"_s, true);
        click(find<QWidget>("layoutCompareLines"));
        CompareLinesSheet *sheet = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            // The sheet is fetched again on each poll, and inside() answers null while there is
            // none, so one wait covers both its opening and the chip's arrival.
            sheet = shown<CompareLinesSheet>();
            return inside<ui::Chip>(sheet, u"compare-pick-"_s + oak) != nullptr;
        }));
        click(inside<ui::Chip>(sheet, u"compare-pick-"_s + oak));
        EXPECT_TRUE(
            waitUntil([&] { return inside<QWidget>(sheet, u"compare-quote-"_s + starter); }));
        click(inside<QWidget>(sheet, u"compare-quote-"_s + starter));
        EXPECT_TRUE(
            waitUntil([&] { return inside<QWidget>(sheet, u"compare-open-"_s + starter); }));
        // The notice is looked up on the sheet, which stays open after quoting, unlike the other
        // route, where the app moves to the quote's page.
        const ui::SnackBar *bar = ui::SnackBar::current(sheet);
        return bar ? bar->message() : QString();
    }
};

TEST_P(DrawingQuoteStageMove, ItsNoticeSaysWhereTheProjectGoes)
{
    const DrawingQuoteStageCase &c = GetParam();
    // A null rule sends nothing, leaving the company on its built-in behaviour. Otherwise the rule
    // has to be stored before the quote is made, since that creation is what it governs.
    if (!c.rule.is_null()) {
        const QString company = container.read(authProvider).user->company->id;
        awaitTask(api()->put(u"/companies/"_s + company + u"/settings/crm-workflow"_s,
            Json { { "automatic_transitions", Json { { "quote_created", c.rule } } } }));
    }
    priceStarter();
    // Both rules start from Lead, so a project standing elsewhere would make the later stage check
    // meaningless.
    ASSERT_EQ(boardSlug(), "lead");
    ASSERT_TRUE(editorWithBoxes());

    const QString said = c.on == QuoteMadeOn::CatalogQuotePage ? quoteFromTheCatalogQuotePage()
                                                               : quoteFromTheLineComparison();
    ASSERT_EQ(quotesOfProject().size(), 1);
    EXPECT_EQ(boardSlug(), c.after);
    const AppLocalizations en(u"en"_s);
    // Building a std::string makes this compare the characters; two const char pointers would be
    // compared by address.
    if (c.after == std::string("lead")) {
        EXPECT_FALSE(said.contains(u"moved"_s)) << said.toStdString();
        // Only the catalog quote page is held to an exact text here. The comparison may show no
        // notice at all, and its empty string passes the check above.
        if (c.on == QuoteMadeOn::CatalogQuotePage)
            EXPECT_EQ(said, texts::catalogQuoteSaved(en));
    } else {
        // Read after the quote, so the expected notice is built from the stage the project has
        // actually reached.
        const Json stage
            = awaitTask(api()->get(u"/projects/"_s + projectId, {})).data["data"]["kanban_stage"];
        EXPECT_EQ(said, quoteCreationNotice(KanbanStage::fromJson(stage), en));
        // The expected text above comes from quoteCreationNotice itself, so this literal
        // separately makes sure the stage's name is in it.
        EXPECT_TRUE(said.contains(u"\"Design\""_s)) << said.toStdString();
    }
}

// Names the same two stages as the built-in rule, so the enabled flag alone accounts for the
// project staying in Lead.
const Json kQuoteCreatedOff { { "enabled", false }, { "from_slug", "lead" },
    { "to_slug", "design" } };

// Two routes times two rules give four cases: the built-in rule ends in "design" and the disabled
// one in "lead", whichever route made the quote.
INSTANTIATE_TEST_SUITE_P(LayoutEditor, DrawingQuoteStageMove,
    testing::Values(DrawingQuoteStageCase { "CatalogQuotePageByTheBuiltInRule",
                        QuoteMadeOn::CatalogQuotePage, nullptr, "design" },
        DrawingQuoteStageCase {
            "CatalogQuotePageRuleOff", QuoteMadeOn::CatalogQuotePage, kQuoteCreatedOff, "lead" },
        DrawingQuoteStageCase {
            "LineComparisonByTheBuiltInRule", QuoteMadeOn::LineComparison, nullptr, "design" },
        DrawingQuoteStageCase {
            "LineComparisonRuleOff", QuoteMadeOn::LineComparison, kQuoteCreatedOff, "lead" }),
    [](const testing::TestParamInfo<DrawingQuoteStageCase> &info) {
        // The name becomes part of the test's full name, so GoogleTest needs it to be unique in
        // the suite and free of spaces and punctuation.
        return std::string(info.param.name);
    });

} // namespace layouteditorpricingtest
