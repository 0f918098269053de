/*
 * Drives the catalogue quote through its widgets, mostly with mouse clicks and typed keys, and
 * checks the result on the page and in what the API returns afterwards. The first test is one long
 * story in which each part starts from the draft the part before it left, so its steps cannot be
 * reordered freely. The other two cover leaving the page and reporting a catalogue problem.
 * Answers arrive through the event loop, so a step that depends on one waits for its visible
 * effect before the next click.
 */
#include "catalog_quote_fixture.h"

#include "core/tasks/run_for_owner.h"
#include "presentation/common/audit/elided_line.h"
#include "presentation/common/catalog/catalog_problem_dialog.h"
#include "presentation/common/layout_pricing/layout_pricing_holder.h"
#include "presentation/common/shell/workspace_tab_catalog.h"
#include "presentation/features/catalog_quote/widgets/box_list_file_picker.h"

#include "../box_list/kit_fixture.h"

#include "l10n/app_localizations.h"
#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace catalogquoteendtoendtest {

class CatalogQuoteEndToEnd : public catalogquotefixture::CatalogQuoteScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp returns only from that function. The macro makes this
        // one return as well, so nothing below runs on a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(CatalogQuoteScreenTest::SetUp());
        // The drawing the user picks in "Open file": two left B24 and a W3030.
        using kitfixture::KitRecord;
        // The first two records name no SKU and come out as B24, as the text read back from this
        // file in the first test shows.
        kit = kitfixture::kitFile(kitfixture::payloadOf({ { .hand = 'L' }, { .hand = 'L' },
                                      { .sku = "W3030", .a = 762 } }),
            true);
        // Replaced before a page is opened, so the dialog's open button gets these bytes and no
        // native file dialog waits for a user. The lambda reads the member when it is called, not
        // when it is registered.
        container.overrideWithValue(boxListFilePickerProvider,
            BoxListFilePicker([this](QWidget *) -> std::optional<QByteArray> { return kit; }));
    }

    // May return null: ASSERT macros work only in functions returning void, so this one merely
    // records the failure and the caller has to assert the pointer.
    BoxListDialog *pasteDialog()
    {
        click(u"catalog-quote-paste"_s);
        BoxListDialog *dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (dialog = window->findChild<BoxListDialog *>()); }));
        return dialog;
    }

    /// Finds the dialog's SKUs on the line, then adds them.
    void findAndAdd(BoxListDialog *dialog)
    {
        click(u"catalog-quote-paste-primary"_s);
        auto *primary = qobject_cast<ui::Button *>(
            dialog->findChild<QWidget *>(u"catalog-quote-paste-primary"_s));
        // One button does both steps. Its text begins with "Add" only once the SKUs are found, so
        // the second click has to wait for that text; the dialog closing then marks the end of the
        // add.
        ASSERT_TRUE(waitUntil([&] { return primary->text().startsWith(u"Add"_s); }))
            << primary->text().toStdString();
        click(u"catalog-quote-paste-primary"_s);
        ASSERT_TRUE(waitUntil([&] { return !window->findChild<BoxListDialog *>(); }));
    }

    // Sends key events because QLineEdit emits textEdited for typing but not for setText. The old
    // text is removed first: typing 15 after 150 would otherwise give 15015.
    void typeInto(const char *name, const QString &text)
    {
        auto *field = find<ui::TextField>(name);
        ASSERT_TRUE(field) << name;
        field->lineEdit()->setFocus();
        field->lineEdit()->selectAll();
        QTest::keyClick(field->lineEdit(), Qt::Key_Backspace);
        QTest::keyClicks(field->lineEdit(), text);
    }

    // Sums quantities rather than lines, as equal boxes may stand on several lines, for example
    // with different modifications. An empty optional matches only boxes without a hinge, not
    // boxes with any hinge.
    int boxesOf(const CatalogQuoteScreen *page, const QString &sku, std::optional<QString> hinge)
    {
        int count = 0;
        for (const layout::DraftItem &item : page->draft().items()) {
            if (item.sku == sku && item.hinge == hinge)
                count += item.qty;
        }
        return count;
    }

    QByteArray kit;
};

TEST_F(CatalogQuoteEndToEnd, AKitchenIsPutTogetherByMouseAndSavedIntoOneQuoteOfTheProject)
{
    // The second catalogue line, which the page will offer as a ready catalogue in place of the
    // starter line.
    const QString heritage = libraryLine(u"Heritage Oak"_s, false);
    // This accessory is the FE picked in the modifications sheet further down; its SKU,
    // description and price give the expected "FE Finished end" at 45.
    awaitTask(container.read(catalogDataSourceProvider)
                  ->saveItem(std::nullopt,
                      Json { { "line_id", starterLineId }, { "sku", "FE" }, { "kind", "accessory" },
                          { "description", "Finished end" }, { "list_price", 45 },
                          { "options", { { "modification", true } } } }));
    CatalogQuoteScreen *page = openQuote(u"projectId="_s + projectId);
    ASSERT_TRUE(page);
    const QString starter = QString::fromStdString(starterLineId);

    // A crown molding has no price on the starter line: the page offers a ready catalog, whose
    // move is undone from its message.
    search(u"CM8"_s);
    click(u"catalog-quote-add-CM8"_s);
    ASSERT_TRUE(waitUntil([&] { return page->pricing() && !page->pricing()->unpriced.isEmpty(); }));
    const layout::CatalogQuoteDraft before = page->draft();
    click(u"catalog-quote-ready-catalog"_s);
    ReadyCatalogSheet *sheet = nullptr;
    // The sheet can show before its catalogues are listed, so the wait covers both the sheet and
    // the row to click.
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<ReadyCatalogSheet *>();
        return sheet && sheet->findChild<QWidget *>(u"ready-catalog-"_s + heritage);
    }));
    QTest::mouseClick(sheet->findChild<QWidget *>(u"ready-catalog-"_s + heritage), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->lineId() == heritage; }));
    auto *undo = window->findChild<QAbstractButton *>(u"snackBarAction"_s);
    ASSERT_TRUE(undo);
    QTest::mouseClick(undo, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->lineId() == starter; }));
    // The line id alone would not prove the undo: the move also points the boxes at other
    // catalogue items, and the request carries those ids.
    EXPECT_EQ(page->draft().toRequest(), before.toRequest());
    // The only box has a quantity of 1, so one step down removes it and the next part starts from
    // an empty draft.
    clickIn(u"catalog-quote-item-0"_s, u"catalog-quote-less"_s);
    ASSERT_TRUE(page->draft().isEmpty());

    // A B24 with a left hinge, a pasted TSV list and the drawing's kit file.
    find<ui::TextField>("catalog-quote-sku-field")->lineEdit()->clear();
    // search() types after whatever the field holds. Had CM8 not been cleared, it would look for
    // CM8B24.
    search(u"B24"_s);
    click(u"catalog-quote-add-B24-L"_s);
    // The company set no multiplier: its cost is unknown, and the bar asks for one.
    ASSERT_TRUE(waitUntil([&] {
        auto *link = window->findChild<QWidget *>(u"catalog-quote-set-multiplier"_s);
        return link && link->isVisible();
    }));
    // Exactly the bare word: without a known cost there is no percentage to put beside it.
    EXPECT_EQ(find<QWidget>("catalog-quote-margin")
                  ->findChild<ElidedLine *>(u"catalog-quote-row-label"_s)
                  ->fullText(),
        u"Margin"_s);
    BoxListDialog *dialog = pasteDialog();
    ASSERT_TRUE(dialog);
    // The title and the header row must not become boxes, and the empty last column of the B30 row
    // means no hinge.
    dialog->findChild<ui::TextArea *>(u"catalog-quote-paste-input"_s)
        ->setText(u"Smith kitchen\nQty\tCode\tHinge\n2\tW3030\tR\n1\tB30\t\n"_s);
    findAndAdd(dialog);
    dialog = pasteDialog();
    ASSERT_TRUE(dialog);
    click(u"catalog-quote-paste-open"_s);
    auto *input = dialog->findChild<ui::TextArea *>(u"catalog-quote-paste-input"_s);
    ASSERT_TRUE(waitUntil([&] { return input->text().startsWith(u"Qty,SKU,Hinge"_s); }));
    // The picked file lands in the input as CSV text and is added only by the button. The two left
    // B24 records are already one row of 2, and the W3030 without a hand ends in an empty hinge.
    EXPECT_EQ(input->text(), u"Qty,SKU,Hinge\n2,B24,L\n1,W3030,"_s);
    findAndAdd(dialog);
    // One typed B24 and two from the kit make 3. The W3030 stay apart: 2 right-hinged ones from
    // the pasted list and 1 without a hinge from the kit.
    EXPECT_EQ(boxesOf(page, u"B24"_s, u"L"_s), 3) << "the kit's left B24 join the typed one";
    EXPECT_EQ(boxesOf(page, u"W3030"_s, u"R"_s), 2);
    EXPECT_EQ(boxesOf(page, u"W3030"_s, std::nullopt), 1);
    EXPECT_EQ(boxesOf(page, u"B30"_s, std::nullopt), 1);

    // The line's own finished end on the first box.
    clickIn(u"catalog-quote-item-0"_s, u"catalog-quote-mods"_s);
    ModsSheet *mods = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (mods = window->findChild<ModsSheet *>()); }));
    EXPECT_FALSE(mods->findChild<QWidget *>(u"mods-report-problem"_s))
        << "the company's own line is not the service's to correct";
    click(u"mod-line-FE"_s);
    click(u"mods-done"_s);
    ASSERT_TRUE(waitUntil([&] { return !page->draft().items()[0].mods.isEmpty(); }));
    EXPECT_EQ(page->draft().items()[0].mods[0], (layout::DraftMod { 45, u"FE Finished end"_s }));

    // A typed name that looks like markup is shown as typed.
    page->update(page->draft().addCustom({ .name = u"<b>Top</b>"_s, .qty = 1, .unitPrice = 900 }));
    QLabel *typed = nullptr;
    for (QLabel *label : window->findChildren<QLabel *>(u"catalog-quote-row-title"_s)) {
        if (label->text() == u"<b>Top</b>"_s)
            typed = label;
    }
    ASSERT_TRUE(typed);
    // With QLabel's default, Qt::AutoText, this name would be drawn as a bold "Top" without its
    // tags. text() returns the raw string either way, so the format is what has to be checked.
    EXPECT_EQ(typed->textFormat(), Qt::PlainText);

    // Ten feet of base estimated, then turned into boxes.
    find<ui::SegmentedButton>("catalog-quote-mode")->setSelected({ 1 });
    typeInto("catalog-quote-quick-base", u"10"_s);
    click(u"catalog-quote-estimate"_s);
    QuickEstimatePanel *panel = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        panel = window->findChild<QuickEstimatePanel *>();
        return panel && panel->lastEstimate().has_value();
    }));
    // Counted just before the conversion, because the estimated boxes are added to the lines
    // already there. How many boxes ten feet make is left open; only the growth is checked.
    const qsizetype lines = page->draft().items().size();
    click(u"catalog-quote-to-boxes"_s);
    ASSERT_TRUE(waitUntil([&] { return !page->quickMode(); }));
    EXPECT_GT(page->draft().items().size(), lines);

    // A tax of 150 % is refused: the quote made for the project stays, the draft too.
    typeInto("tax", u"150"_s);
    click(u"catalogQuoteSave"_s);
    // Saving first makes the quote for the project and then prices it. The refused tax stops the
    // second step, so one quote already exists while the page stays open.
    ASSERT_TRUE(waitUntil([&] { return quotesOfProject().size() == 1; }));
    // The button has to come back after the refusal, as the same page is saved again below.
    EXPECT_TRUE(waitUntil([&] { return find<QWidget>("catalogQuoteSave")->isEnabled(); }));
    EXPECT_EQ(quotePage(), page);
    const std::string made = quotesOfProject()[0]["id"].get<std::string>();
    typeInto("tax", u"15"_s);
    // A tax above zero shows that the price with the 15 % has arrived. Read any earlier, the total
    // could belong to an older price.
    ASSERT_TRUE(waitUntil([&] { return page->pricing() && page->pricing()->tax > 0; }));
    const double total = page->pricing()->total;
    click(u"catalogQuoteSave"_s);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }));
    const Json quotes = quotesOfProject();
    ASSERT_EQ(quotes.size(), 1) << "the second save prices the quote the first one made";
    EXPECT_EQ(quotes[0]["id"].get<std::string>(), made);
    EXPECT_EQ(location(), u"/quotes/detail/"_s + QString::fromStdString(made));
    const Json stored
        = awaitTask(api()->get(u"/quotes/"_s + QString::fromStdString(made), {})).data["data"];
    QStringList skus;
    // A line may have no SKU or a null one. The default covers the missing key, and the is_string
    // check covers null, on which value() with a string default would throw. Such lines add an
    // empty string, which does not disturb the search below.
    for (const Json &line : stored["line_items"])
        skus.append(QString::fromStdString(line.value("sku", Json("")).is_string()
                ? line.value("sku", std::string())
                : std::string()));
    for (const QString &sku : { u"B24"_s, u"W3030"_s, u"B30"_s })
        EXPECT_TRUE(skus.contains(sku)) << sku.toStdString();
    const Json &stored_total = stored["total"];
    // The total is accepted as text or as a number and compared, to within a cent, with the one
    // the page showed before saving.
    EXPECT_NEAR(stored_total.is_string() ? std::stod(stored_total.get<std::string>())
                                         : stored_total.get<double>(),
        total, 0.01);
}

TEST_F(CatalogQuoteEndToEnd, BackAndEscLeaveThePageWhichItsTabNames)
{
    open(u"/quotes"_s, QLocale(QLocale::English), QSize(1280, 900));
    // Pushed on top of /quotes, so that leaving the page has a place to return to. It is pushed
    // again below because the back button has already closed it.
    appRouter->push(u"/catalog/quote?projectId="_s + projectId);
    ASSERT_TRUE(waitUntil([&] { return quotePage() != nullptr; }));
    click(u"catalog-quote-back"_s);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/quotes"_s; })) << location().toStdString();
    appRouter->push(u"/catalog/quote?projectId="_s + projectId);
    ASSERT_TRUE(waitUntil([&] { return quotePage() != nullptr; }));
    quotePage()->setFocus();
    // The key goes to the page itself and not to a field in it, so it is the page's own answer to
    // Esc that is tested.
    QTest::keyClick(quotePage(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/quotes"_s; })) << location().toStdString();

    const AppLocalizations l10n(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // The window above runs in English while this asks for Brazilian Portuguese: the label has to
    // follow the l10n passed in, and it needs only the route, not an open page.
    const std::optional<WorkspaceTabSpec> tab
        = specForRoute(l10n, {}, u"/catalog/quote?projectId=7"_s, true);
    ASSERT_TRUE(tab);
    EXPECT_EQ(tab->label, u"Orçamento por catálogo"_s);
}

TEST_F(CatalogQuoteEndToEnd, AProblemReportedFromTheSheetOpensATicketWithTheLineSkuAndReason)
{
    open(u"/quotes"_s, QLocale(QLocale::English), QSize(1280, 900));
    const layout::DraftItem item { .catalogItemId = u"41"_s, .sku = u"B24"_s, .label = u"B24"_s };
    const CatalogProblem problem { .lineId = u"lib-7"_s,
        .lineTitle = u"Shaker White · Ridgeway"_s,
        .itemId = item.catalogItemId,
        .sku = item.sku };
    // The sheet is opened directly, without a quote page. The result is kept but not awaited,
    // because the sheet must stay open while the test clicks in it. The callback is what the
    // report button runs.
    auto asked = ModsSheet::ask(window, item, container.read(layoutPricingProvider), u"lib-7"_s,
        [this, problem](QWidget *sheet) {
            runForOwner(sheet, [sheet, this, problem]() -> QCoro::Task<> {
                co_await reportCatalogProblem(sheet, container, problem);
            });
        });
    click(u"mods-report-problem"_s);
    CatalogProblemDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window->findChild<CatalogProblemDialog *>()); }));
    EXPECT_EQ(dialog->reason(), u"price"_s) << "an item's report starts on its price";
    // Changes the preselected reason, so the ticket shows that the user's choice is sent and not
    // the default.
    click(u"catalog-problem-size"_s);
    dialog->findChild<ui::TextArea *>(u"catalog-problem-note"_s)->setText(u"It is 23 inches"_s);
    click(u"catalog-problem-send"_s);
    ASSERT_TRUE(waitUntil([&] { return !window->findChild<CatalogProblemDialog *>(); }));
    // The thanks show over the sheet the report was made from.
    auto *sheet = window->findChild<ModsSheet *>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(sheet);
        return bar && bar->message().startsWith(u"Thanks."_s);
    }));
    // The list comes with its paging and counts beside the tickets.
    const Json tickets = awaitTask(api()->get(u"/support/tickets"_s, {})).data["data"]["data"];
    // back() needs a list that is not empty; the ticket just made is expected at its end.
    ASSERT_FALSE(tickets.empty());
    const Json &ticket = tickets.back();
    EXPECT_EQ(ticket["subject"], "Catalog problem: Shaker White · Ridgeway · B24");
    EXPECT_EQ(ticket["system_module"], "catalog");
    EXPECT_EQ(ticket["category"], "bug_report");
    // The context is a string that itself holds JSON, so it takes a second parse.
    const Json context = Json::parse(ticket["app_context"].get<std::string>());
    EXPECT_EQ(context["line_id"], "lib-7");
    EXPECT_EQ(context["sku"], "B24");
    EXPECT_EQ(context["reason"], "size");
    // The text is built from three lines: the chosen reason, the SKU and the note as typed.
    EXPECT_EQ(ticket["description"], "Wrong size.\nSKU B24.\nIt is 23 inches");
}

} // namespace catalogquoteendtoendtest
