/*
 * Drives the screen of one line's items through its widgets and checks the outcome in the list and
 * in what the API returns. Each test starts with a manufacturer and an empty line belonging to the
 * company, adds items by posting them, and then opens the line's route. The tests cover adding,
 * editing and filtering items, then the two read-only situations: a library line and a member
 * lacking the right to change. Since the screen loads and saves asynchronously, results are polled
 * for with waitUntil.
 */
#include "../catalog_screen_fixture.h"

#include "presentation/features/catalog/items/line_items_screen.h"

#include "router/router.h"
#include "ui/buttons/button.h"
#include "ui/dropdown.h"

#include <QComboBox>

using namespace Qt::StringLiterals;

namespace lineitemsscreentest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

class LineItemsScreenTest : public catalogfixture::CatalogScreenTest {
protected:
    void SetUp() override
    {
        catalogfixture::CatalogScreenTest::SetUp();
        // The manufacturer has to exist first, because the line is posted with its id.
        maker = makeManufacturer(Json { { "name", "Oak Works" } });
        line = idOf(post(u"/catalog/lines"_s,
            Json { { "name", "Shaker" }, { "manufacturer_id", maker.toStdString() } }));
    }

    static QString idOf(const Json &record)
    {
        // Dumping the value and stripping the quotes gives the same text whether the id arrives as
        // a JSON string or a number.
        return QString::fromStdString(record["id"].dump()).remove(u'"');
    }

    Json items(const QString &lineId)
    {
        return awaitTask(
            container.read(apiClientProvider)->get(u"/catalog/items?line_id="_s + lineId))
            .data["data"];
    }

    QString addItem(const char *sku, const char *kind, double price)
    {
        return idOf(post(u"/catalog/items"_s,
            Json { { "line_id", line.toStdString() }, { "sku", sku }, { "kind", kind },
                { "list_price", price } }));
    }

    /// The items listed, by their object names.
    QStringList rows() const
    {
        QStringList names;
        // With no list on screen the result is empty, so polls can call this before loading ends
        // or while the empty state shows.
        if (QWidget *list = shown<QWidget>(u"lineItemsList"_s)) {
            for (auto *tile : list->findChildren<ui::ListTile *>())
                names.append(tile->objectName());
        }
        // Sorting makes comparisons independent of the order in which the child widgets are found.
        names.sort();
        return names;
    }

    QString maker;
    QString line;
};

TEST_F(LineItemsScreenTest, ANewItemsKindAndWidthFollowItsSkuUntilAKindIsPickedByHand)
{
    open(u"/catalog/lines/"_s + line, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return shows(u"lineItemsEmpty"_s); }));
    EXPECT_TRUE(shows(u"emptyStateAction"_s)) << "an empty own line offers its import";
    EXPECT_EQ(shown<QLabel>(u"lineItemsTitle"_s)->text(), u"Shaker · Oak Works"_s);
    EXPECT_FALSE(shows(u"catalog-report-line"_s)) << "the company's own line";
    clickShown(u"new-item"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    auto *kind = shown<ui::Dropdown>(u"item-kind"_s);
    ASSERT_TRUE(kind);
    type(u"item-sku"_s, u"w3030"_s);
    EXPECT_EQ(shown<ui::TextField>(u"item-sku"_s)->text(), u"W3030"_s) << "capitals as typed";
    EXPECT_EQ(kind->currentValue().toString(), u"wall"_s);
    EXPECT_EQ(shown<ui::TextField>(u"item-width"_s)->text(), u"30"_s);
    // QComboBox emits activated for a user's choice and not for an index set in code, so the
    // signal is raised by hand to count as a pick.
    const int base = kind->comboBox()->findData(u"base"_s);
    kind->setCurrentIndex(base);
    emit kind->comboBox()->activated(base);
    // Before the pick, W3030 set the kind to wall and the width to 30. After it, W3636 must change
    // neither, so base and 30 remain.
    type(u"item-sku"_s, u"W3636"_s);
    EXPECT_EQ(kind->currentValue().toString(), u"base"_s);
    EXPECT_EQ(shown<ui::TextField>(u"item-width"_s)->text(), u"30"_s);
    // The first save is refused for the missing price and the form stays open, which lets the test
    // fill it in and save again.
    clickShown(u"catalog-form-save"_s);
    EXPECT_EQ(shown<ui::TextField>(u"item-list-price"_s)->errorText(), u"Required"_s);
    // The point is read as grouping and the comma as the decimal sign even under the English
    // locale, giving 1234.5.
    type(u"item-list-price"_s, u"1.234,50"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json stored = items(line);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0]["sku"], "W3636");
    EXPECT_EQ(stored[0]["kind"], "base");
    EXPECT_EQ(stored[0]["width_in"], 30);
    EXPECT_EQ(stored[0]["list_price"], 1234.5);
    EXPECT_TRUE(waitUntil([&] { return rows() == QStringList { u"item-"_s + idOf(stored[0]) }; }));
}

TEST_F(LineItemsScreenTest, AnEditedItemKeepsItsKindAndWidthWhenItsSkuChanges)
{
    const QString item = addItem("W3030", "wall", 200);
    open(u"/catalog/lines/"_s + line, QLocale(QLocale::English), QSize(1280, 900));
    clickShown(u"item-"_s + item);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"item-sku"_s, u"B24"_s);
    // For a new item the SKU would drive the kind; here the stored wall must survive the change to
    // B24.
    EXPECT_EQ(shown<ui::Dropdown>(u"item-kind"_s)->currentValue().toString(), u"wall"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json stored = items(line)[0];
    EXPECT_EQ(stored["sku"], "B24");
    EXPECT_EQ(stored["kind"], "wall");
    EXPECT_EQ(stored["list_price"], 200);
}

TEST_F(LineItemsScreenTest, TheSearchAndTheKindNarrowTheListAndAFilteredEmptyListOffersNoImport)
{
    const QString base = addItem("B24", "base", 100);
    const QString wall = addItem("W3030", "wall", 200);
    open(u"/catalog/lines/"_s + line, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 2; }));
    // The search text is capitalised like a SKU, and a part is enough: W30 finds W3030 and leaves
    // out B24.
    type(u"lineItemsSearch"_s, u"w30"_s);
    EXPECT_EQ(shown<ui::TextField>(u"lineItemsSearch"_s)->text(), u"W30"_s);
    EXPECT_TRUE(waitUntil([&] { return rows() == QStringList { u"item-"_s + wall }; }));
    type(u"lineItemsSearch"_s, QString());
    // A search of blanks must count as no search, so both rows come back.
    QTest::keyClicks(shown<ui::TextField>(u"lineItemsSearch"_s)->lineEdit(), u" "_s);
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 2; }));
    clickShown(u"lineItemsKind-base"_s);
    EXPECT_TRUE(waitUntil([&] { return rows() == QStringList { u"item-"_s + base }; }));
    // Neither item is a vanity, so the filter empties the list although the line itself has items.
    clickShown(u"lineItemsKind-vanity"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"lineItemsEmpty"_s); }));
    EXPECT_TRUE(shows(u"emptyStateMessage"_s));
    EXPECT_FALSE(shows(u"emptyStateAction"_s)) << "no import offered under a filter";
}

TEST_F(LineItemsScreenTest, ALibraryLineOpenedWithATitleIsReadOnlyAndOffersToImportYourPrices)
{
    const auto library = awaitTask(container.read(catalogDataSourceProvider)->getLibrary());
    ASSERT_FALSE(library.isEmpty());
    ASSERT_FALSE(library.first().lines.isEmpty());
    const LibraryLine &shared = library.first().lines.first();
    open(u"/catalog"_s, QLocale(QLocale::English), QSize(1280, 900));
    // The title travels as the route's extra value, and the screen is expected to show it
    // unchanged.
    appRouter->go(
        u"/catalog/lines/"_s + shared.id, QVariant(library.first().name + u" · "_s + shared.name));
    ASSERT_TRUE(waitUntil([&] { return shows(u"lineItemsList"_s); }));
    EXPECT_EQ(
        shown<QLabel>(u"lineItemsTitle"_s)->text(), library.first().name + u" · "_s + shared.name);
    EXPECT_TRUE(shows(u"catalog-report-line"_s));
    EXPECT_TRUE(shows(u"lineItemsPublicHint"_s));
    EXPECT_EQ(shown<ui::Button>(u"lineItemsImport"_s)->text(), u"Import your prices"_s);
    EXPECT_FALSE(shows(u"new-item"_s));
    ASSERT_FALSE(rows().isEmpty());
    // Dropping the five characters of "item-" leaves the bare id, so "item-42" is looked up as
    // "item-menu-42".
    EXPECT_FALSE(shows(u"item-menu-"_s + rows().first().mid(5)));
    clickShown(rows().first());
    EXPECT_TRUE(waitUntil([&] { return shows(u"catalog-problem"_s); }))
        << "a library row reports a problem";
}

TEST_F(LineItemsScreenTest, AMemberWithoutTheRightIsOfferedNoChangeOfTheCompanysLine)
{
    // The item is added before signing in as the member, who would not be allowed to add it.
    const QString item = addItem("B24", "base", 100);
    ASSERT_NO_FATAL_FAILURE(signInAsMember("sales"));
    open(u"/catalog/lines/"_s + line, QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_TRUE(waitUntil([&] { return rows().size() == 1; }));
    EXPECT_FALSE(shows(u"new-item"_s));
    EXPECT_FALSE(shows(u"item-menu-"_s + item));
    EXPECT_FALSE(shows(u"lineItemsImport"_s));
    // Hidden controls are not the sole barrier: the same change asked of the data source directly
    // must fail too.
    EXPECT_THROW(awaitTask(container.read(catalogDataSourceProvider)
                               ->saveItem(item, Json { { "list_price", 1 } })),
        AppException);
}

} // namespace lineitemsscreentest
