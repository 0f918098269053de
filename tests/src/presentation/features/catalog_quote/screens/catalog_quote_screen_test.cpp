#include "presentation/features/catalog_quote/screens/catalog_quote_screen.h"

#include "data/datasources/catalog/catalog_datasource.h"

#include "../../layout/editor/layout_editor_fixture.h"

#include <QTableWidget>

using namespace Qt::StringLiterals;
using layouteditorfixture::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

namespace catalogquotescreentest {

/// A company whose starter line is priced by the foot.
class CatalogQuoteScreenTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LayoutEditorTest::SetUp());
        awaitTask(container.read(catalogDataSourceProvider)
                      ->priceStarterByRun(120.0, std::nullopt, 240.0, 60.0));
    }

    CatalogQuoteScreen *quotePage() const
    {
        return qobject_cast<CatalogQuoteScreen *>(appRouter->currentPage());
    }

    Json quotesOfProject()
    {
        const auto reply = awaitTask(api()->get(u"/quotes"_s, { { u"project_id"_s, projectId } }));
        return reply.data["data"];
    }
};

TEST_F(CatalogQuoteScreenTest, ADrawingIsPricedThenSavedAsANewQuoteOfItsProject)
{
    LayoutEditorScreen *editor = openEditor(projectId);
    ASSERT_TRUE(editor);
    editor->state().editWall(std::nullopt, 120);
    editor->state().fillWalls();
    ASSERT_FALSE(editor->state().doc().placements().isEmpty());
    QTest::mouseClick(find<QWidget>("layoutPriceIt"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return quotePage() != nullptr; }));
    CatalogQuoteScreen *page = quotePage();
    EXPECT_TRUE(location().contains(u"projectId="_s + projectId)) << location().toStdString();
    ASSERT_FALSE(page->draft().items().isEmpty()) << "the drawing's boxes come along";
    EXPECT_EQ(page->findChild<QTableWidget *>(u"catalogQuoteItems"_s)->rowCount(),
        page->draft().items().size());
    ASSERT_TRUE(waitUntil([&] { return page->pricing().has_value(); }));
    const double total = page->pricing()->total;
    EXPECT_GT(total, 0);
    EXPECT_TRUE(quotesOfProject().empty()) << "pricing stores nothing";
    render(u"catalog-quote-priced"_s);

    QTest::mouseClick(page->findChild<QWidget *>(u"catalogQuoteSave"_s), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/quotes/detail/"_s); }));
    const Json quotes = quotesOfProject();
    ASSERT_EQ(quotes.size(), 1);
    EXPECT_EQ(location(),
        u"/quotes/detail/"_s + QString::fromStdString(quotes[0]["id"].get<std::string>()));
    const Json &stored = quotes[0]["total"];
    EXPECT_DOUBLE_EQ(
        stored.is_string() ? std::stod(stored.get<std::string>()) : stored.get<double>(), total);
}

TEST_F(CatalogQuoteScreenTest, WithoutAQuoteOrAProjectNothingCanBeSaved)
{
    open(u"/catalog/quote"_s, QLocale(QLocale::English), QSize(1280, 720));
    CatalogQuoteScreen *page = quotePage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->findChild<QWidget *>(u"catalogQuoteSave"_s)->isHidden());
    EXPECT_FALSE(page->findChild<QWidget *>(u"catalogQuoteEmpty"_s)->isHidden());
    render(u"catalog-quote-empty"_s);
}

} // namespace catalogquotescreentest
