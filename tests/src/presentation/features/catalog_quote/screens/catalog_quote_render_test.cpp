// Renders the catalog quote page and its dialogs, light and dark, in the three languages, for
// people to look at, and checks that every text on them can be read:
// build/ui-renders/catalog-quote-*.png.

#include "catalog_quote_fixture.h"

#include "core/tasks/run_for_owner.h"
#include "presentation/common/catalog/catalog_problem_dialog.h"

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace catalogquoterendertest {

// One test instance runs per locale name. The same string picks the page's language and ends the
// picture's name, so the instances do not write over one another's files.
class CatalogQuoteRender : public catalogquotefixture::CatalogQuoteScreenTest,
                           public testing::WithParamInterface<const char *> {
protected:
    QLocale locale() const { return QLocale(QString::fromLatin1(GetParam())); }
    // With the parameter "pt_BR", named("starter") gives "catalog-quote-starter-pt_BR".
    QString named(const char *page) const
    {
        return u"catalog-quote-"_s + QString::fromLatin1(page) + u'-'
            + QString::fromLatin1(GetParam());
    }
};

TEST_P(CatalogQuoteRender, ThePageItsNoticesAndDialogsReadInEveryThemeAndLanguage)
{
    const QString navy = libraryLine(u"Coastal Navy"_s, true);
    // The accessory is marked as a modification and put on the starter line, so that the draft's
    // first box below has a real FE to carry.
    awaitTask(container.read(catalogDataSourceProvider)
                  ->saveItem(std::nullopt,
                      Json { { "line_id", starterLineId }, { "sku", "FE" }, { "kind", "accessory" },
                          { "description", "Finished end" }, { "list_price", 45 },
                          { "options", { { "modification", true } } } }));

    // The starter notice of an empty draft.
    CatalogQuoteScreen *page = openQuote(
        u"projectId="_s + projectId + u"&lineId="_s + QString::fromStdString(starterLineId),
        locale());
    ASSERT_TRUE(page);
    ASSERT_TRUE(
        waitUntil([&] { return find<QWidget>("catalog-quote-starter-notice")->isVisible(); }));
    render(named("starter"));

    // Priced boxes with a modification, labour-free, with a discount and a tax.
    search(u"B24"_s);
    click(u"catalog-quote-add-B24-L"_s);
    click(u"catalog-quote-add-B24"_s);
    ASSERT_TRUE(waitUntil([&] { return page->pricing() && page->pricing()->total > 0; }));
    // The draft's setters return a new draft, so the whole chain reaches the page as one update.
    // Index 0 is the left-hinged B24, which was added first.
    page->update(page->draft()
                     .setItemMods(0, { { 45, u"FE Finished end"_s } })
                     .setDiscount(5)
                     .withTaxPercentage(7.5)
                     .addCustom({ .name = u"Quartz top"_s, .qty = 1, .unitPrice = 1800 }));
    // A pricing is already there from the boxes alone. Waiting for a tax above zero makes sure the
    // picture shows the answer to the update and not the earlier one.
    ASSERT_TRUE(waitUntil([&] { return page->pricing() && page->pricing()->tax > 0; }));
    render(named("normal"));

    // The box-list dialog with what it found and what the line lacks.
    click(u"catalog-quote-paste"_s);
    BoxListDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = window->findChild<BoxListDialog *>()); }));
    // Two SKUs the line has and one it lacks, ZZ99, so that the dialog shows both its results and
    // its list of missing boxes.
    dialog->findChild<ui::TextArea *>(u"catalog-quote-paste-input"_s)
        ->setText(u"2 B24\nW3030 x2\nZZ99\n"_s);
    click(u"catalog-quote-paste-primary"_s);
    ASSERT_TRUE(waitUntil([&] {
        return dialog->findChild<QWidget *>(u"catalog-quote-paste-missing"_s)->isVisible();
    }));
    render(named("box-list"), dialog->window());
    click(u"catalog-quote-paste-cancel"_s);
    // The dialog has to be gone before the next step, since later lookups go by type and object
    // name within the same window.
    ASSERT_TRUE(waitUntil([&] { return !window->findChild<BoxListDialog *>(); }));

    // The modifications sheet of the first box.
    clickIn(u"catalog-quote-item-0"_s, u"catalog-quote-mods"_s);
    ModsSheet *sheet = nullptr;
    // Finding the sheet is not enough: the row mod-price-0 is the FE set on the box above, and the
    // picture should have it.
    ASSERT_TRUE(waitUntil([&] {
        sheet = window->findChild<ModsSheet *>();
        return sheet && sheet->findChild<QWidget *>(u"mod-price-0"_s);
    }));
    render(named("mods"), sheet->window());
    click(u"mods-done"_s);
    ASSERT_TRUE(waitUntil([&] { return !window->findChild<ModsSheet *>(); }));

    // The problem report over the page.
    runForOwner(window, [this]() -> QCoro::Task<> {
        co_await reportCatalogProblem(window, container,
            { .lineId = u"7"_s, .lineTitle = u"Shaker White · Ridgeway"_s, .sku = u"B24"_s });
    });
    CatalogProblemDialog *report = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (report = window->findChild<CatalogProblemDialog *>()); }));
    render(named("report"), report->window());
    click(u"catalog-problem-cancel"_s);
    ASSERT_TRUE(waitUntil([&] { return !window->findChild<CatalogProblemDialog *>(); }));

    // The quick estimate with its range.
    find<ui::SegmentedButton>("catalog-quote-mode")->setSelected({ 1 });
    auto *base = find<ui::TextField>("catalog-quote-quick-base");
    ASSERT_TRUE(base);
    QTest::keyClicks(base->lineEdit(), u"12"_s);
    click(u"catalog-quote-estimate"_s);
    ASSERT_TRUE(waitUntil([&] {
        auto *panel = window->findChild<QuickEstimatePanel *>();
        return panel && panel->lastEstimate().has_value();
    }));
    render(named("quick"));

    // The unpriced notice of a library line without prices.
    page = openQuote(u"projectId="_s + projectId + u"&lineId="_s + navy, locale());
    ASSERT_TRUE(page);
    search(u"B30"_s);
    click(u"catalog-quote-add-B30"_s);
    ASSERT_TRUE(waitUntil([&] { return find<QWidget>("catalog-quote-unpriced")->isVisible(); }));
    render(named("unpriced"));
}

// The locale name becomes the suffix of the test's name. GoogleTest takes only letters, digits and
// underscores there, so "pt_BR" works where "pt-BR" would not.
INSTANTIATE_TEST_SUITE_P(Languages, CatalogQuoteRender, testing::Values("en", "pt_BR", "es"),
    [](const auto &info) { return std::string(info.param); });

} // namespace catalogquoterendertest
