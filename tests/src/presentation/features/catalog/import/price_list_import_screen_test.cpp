/*
 * Drives the import screen from the pick through the review to the save, and checks the labels,
 * the notices and what the backend then holds. The fixture signs in, creates a line without items
 * and replaces the file picker with one that hands over `picked` or throws, so a test sets these
 * before it clicks. The screen answers later than the click, so a step waits for a named widget or
 * text before it goes on. Stored items are read through the API client, which keeps those checks
 * independent of what the screen shows.
 */
#include "../catalog_screen_fixture.h"

#include "../../catalog_quote/screens/held_answers.h"

#include "core/utils/file_download_helper.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/catalog/import/price_list_file_picker.h"
#include "presentation/features/catalog/import/price_list_import_screen.h"

#include "router/router.h"
#include "support/text_pdf.h"
#include "ui/buttons/button.h"
#include "ui/snack_bar.h"

#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace pricelistimportscreentest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

class PriceListImportScreenTest : public catalogfixture::CatalogScreenTest {
protected:
    void SetUp() override
    {
        // This comes first because the posts below need the signed-in owner.
        catalogfixture::CatalogScreenTest::SetUp();
        const QString maker = makeManufacturer(Json { { "name", "Oak Works" } });
        line = QString::fromStdString(post(u"/catalog/lines"_s,
                                          Json { { "name", "Shaker White" },
                                              { "manufacturer_id", maker.toStdString() } })["id"]
                                          .dump())
                   .remove(u'"');
        // The function reads `picked` and `unreadable` when it is called, so a test can change
        // them between two picks on the same screen.
        container.overrideWithValue(priceListFilePickerProvider,
            PriceListFilePicker(
                [this](QWidget *, const QSet<QString> &) -> std::optional<DroppedFile> {
                    // The screen is expected to show this text as its notice, with a full stop
                    // added.
                    if (unreadable)
                        throw std::runtime_error("The chosen file cannot be read");
                    return picked;
                }));
    }

    Json items()
    {
        return awaitTask(
            container.read(apiClientProvider)->get(u"/catalog/items?line_id="_s + line))
            .data["data"];
    }

    /// The line's items page with the import opened over it.
    void openImport()
    {
        // The line's page is opened first so that the import lies over it and a save has a page to
        // return to. Either the empty state or the list may show, depending on whether the test
        // has seeded items.
        open(u"/catalog/lines/"_s + line, QLocale(QLocale::English), QSize(1280, 900));
        ASSERT_TRUE(
            waitUntil([&] { return shows(u"lineItemsEmpty"_s) || shows(u"lineItemsList"_s); }));
        clickShown(u"lineItemsImport"_s);
        ASSERT_TRUE(waitUntil([&] { return shows(u"import-csv-card"_s); }));
    }

    // Gives an empty string when no such label is visible, so it can be polled before the label
    // exists.
    QString text(const QString &name) const
    {
        auto *label = shown<QLabel>(name);
        return label ? label->text() : QString();
    }

    /// The line as a shop keeps it: kinds, descriptions, sizes and fronts beside the prices.
    void seedFullCatalog()
    {
        for (const Json &item :
            { Json { { "sku", "B24" }, { "kind", "base" }, { "description", "Base 24 two doors" },
                  { "width_in", 24 }, { "height_in", 34.5 }, { "depth_in", 24 },
                  { "list_price", 120.5 } },
                Json { { "sku", "W3030" }, { "kind", "wall" }, { "description", "Wall 30 x 30" },
                    { "width_in", 30 }, { "height_in", 30 }, { "depth_in", 12 },
                    { "list_price", 275 } },
                Json { { "sku", "SB36" }, { "kind", "base" }, { "description", "Sink base 36" },
                    { "width_in", 36 }, { "height_in", 34.5 }, { "depth_in", 23.875 },
                    { "list_price", 412 },
                    { "options", { { "doors", 2 }, { "sink", true } } } } }) {
            // The elements of the braced list are const, so each is copied before the line's id is
            // added.
            Json fields = item;
            fields["line_id"] = line.toStdString();
            post(u"/catalog/items"_s, fields);
        }
    }

    /// The row's line saying what it changes.
    QString changeOf(int row) const
    {
        // Rows are named by their position in the file, counted from 0. The change label has the
        // same name in every row, so it is looked up inside its own row; an empty result means the
        // row or its label is not there yet.
        auto *view = shown<QWidget>(u"review-row-"_s + QString::number(row));
        auto *change = view ? view->findChild<QLabel *>(u"review-change"_s) : nullptr;
        return change ? change->text() : QString();
    }

    /// The line's items by SKU, without the times the stand-in keeps.
    std::map<std::string, Json> itemsBySku()
    {
        // Keyed by SKU so that the order of the answer does not matter, and without the times
        // because an update would change them. All other fields stay in, so comparing two of these
        // maps shows an unintended change to any of them.
        std::map<std::string, Json> bySku;
        for (Json item : items()) {
            item.erase("created_at");
            item.erase("updated_at");
            bySku[item["sku"].get<std::string>()] = item;
        }
        return bySku;
    }

    QString line;
    std::optional<DroppedFile> picked;
    bool unreadable = false;
};

TEST_F(PriceListImportScreenTest, ACsvRowToFixIsFixedInItsFormThenTheReadyRowsAreSaved)
{
    // The W3030 row ends in an empty price, which makes it the one row to fix.
    picked = DroppedFile { u"prices.csv"_s,
        QByteArray("sku,kind,description,list_price\r\nB24,base,Base 24,120\r\nW3030,wall,,\r\n") };
    ASSERT_NO_FATAL_FAILURE(openImport());
    EXPECT_EQ(text(u"importTitle"_s), u"Import price list"_s);
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    EXPECT_EQ(text(u"importTitle"_s), u"Review before saving"_s);
    EXPECT_EQ(text(u"importSubtitle"_s), u"Oak Works · Shaker White · prices.csv"_s);
    EXPECT_EQ(text(u"import-summary"_s), u"2 rows · 1 ready · 1 to fix"_s);
    EXPECT_FALSE(shown<ui::Button>(u"import-save"_s)->isEnabled()) << "a row is still to fix";
    ASSERT_TRUE(shows(u"review-issue-missingPrice"_s));

    clickShown(u"review-row-1"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    // The form takes a dot for thousands and a comma for decimals even in English: 1.234,50 is
    // stored as 1234.5, as the check on W3030 below confirms.
    type(u"review-list-price"_s, u"1.234,50"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(
        waitUntil([&] { return text(u"import-summary"_s) == u"2 rows · 2 ready · 0 to fix"_s; }));
    auto *save = shown<ui::Button>(u"import-save"_s);
    EXPECT_EQ(save->text(), u"Save 2 SKUs"_s);
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"2 SKUs created, 0 updated"_s; }));
    // A finished save leaves the import and returns to the line's page.
    EXPECT_TRUE(waitUntil([&] { return location() == u"/catalog/lines/"_s + line; }));
    const Json stored = items();
    ASSERT_EQ(stored.size(), 2u);
    for (const Json &item : stored) {
        if (item["sku"] == "W3030")
            EXPECT_EQ(item["list_price"], 1234.5);
    }
    // The list was first loaded while the line was empty, so two tiles mean that it was read again
    // after the save.
    EXPECT_TRUE(waitUntil([&] {
        auto *list = shown<QWidget>(u"lineItemsList"_s);
        return list && list->findChildren<ui::ListTile *>().size() == 2;
    })) << "the line's items list shows the saved rows";
}

TEST_F(PriceListImportScreenTest, ALeftOutRowAndOnlyRowsToFixChangeWhatIsCountedAndShown)
{
    // The second B24 repeats the first and W3030 has no price, which gives one row ready and two
    // to fix.
    picked
        = DroppedFile { u"prices.csv"_s, QByteArray("sku,list_price\nB24,100\nB24,110\nW3030,\n") };
    ASSERT_NO_FATAL_FAILURE(openImport());
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    EXPECT_EQ(text(u"import-summary"_s), u"3 rows · 1 ready · 2 to fix"_s);
    clickShown(u"import-only-to-fix"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"review-row-0"_s); }));
    // The filter hides rows without renumbering them: the second and third rows keep the names
    // ending in 1 and 2.
    EXPECT_TRUE(waitUntil([&] { return shows(u"review-row-1"_s) && shows(u"review-row-2"_s); }));
    // Leaves out the rows that are to fix. They still count in the total, so it stays at 3 rows
    // while none is left to fix and the save opens up.
    clickShown(u"import-untick"_s);
    ASSERT_TRUE(
        waitUntil([&] { return text(u"import-summary"_s) == u"3 rows · 1 ready · 0 to fix"_s; }));
    EXPECT_TRUE(shown<ui::Button>(u"import-save"_s)->isEnabled());
}

TEST_F(PriceListImportScreenTest, AChosenFileThatCannotBeReadIsToldAndTheChoiceStays)
{
    unreadable = true;
    ASSERT_NO_FATAL_FAILURE(openImport());
    // Both ways of choosing a file must handle the failure alike, so the same steps run for each
    // button.
    for (const QString &button : { u"import-choose-csv"_s, u"import-choose-document"_s }) {
        clickShown(button);
        ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); })) << button.toStdString();
        EXPECT_EQ(notice(), u"The chosen file cannot be read."_s);
        EXPECT_TRUE(shows(u"import-csv-card"_s)) << "still on the pick step";
        // The notice has to be gone before the second button is tried, or the first notice would
        // satisfy its wait.
        ui::SnackBar::current(window)->dismiss();
        ASSERT_TRUE(waitUntil([&] { return notice().isEmpty(); }));
    }
}

TEST_F(PriceListImportScreenTest, ACsvWithoutItsHeaderIsRefusedAndAnEmptyOneReviewsNothing)
{
    // The file has two columns, but neither carries a required name.
    picked = DroppedFile { u"prices.csv"_s, QByteArray("code,price\nB24,100\n") };
    ASSERT_NO_FATAL_FAILURE(openImport());
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    EXPECT_EQ(notice(), u"The CSV needs a header row with at least sku and list_price."_s);
    EXPECT_TRUE(shows(u"import-csv-card"_s));
    // A blank line and a line of two empty cells give no rows, so the header is accepted and the
    // review opens with nothing to save.
    picked = DroppedFile { u"blank.csv"_s, QByteArray("sku,list_price\n\n,\n") };
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    EXPECT_TRUE(shows(u"import-nothing"_s));
    EXPECT_FALSE(shown<ui::Button>(u"import-save"_s)->isEnabled());
}

TEST_F(PriceListImportScreenTest, APdfIsReadByTheBackendAndAPictureIsToldAsRefused)
{
    picked = DroppedFile { u"shot.png"_s, QByteArray("\x89PNG\r\n\x1a\n", 8) };
    ASSERT_NO_FATAL_FAILURE(openImport());
    clickShown(u"import-choose-document"_s);
    ASSERT_TRUE(waitUntil([&] { return !notice().isEmpty(); }));
    // A refused document brings the pick step back, so the next file is chosen on the same screen.
    EXPECT_TRUE(waitUntil([&] { return shows(u"import-ai-card"_s); })) << "back on the pick step";
    picked = DroppedFile { u"list.pdf"_s,
        testsupport::textPdf({ u"B24 Base 24 inch 120"_s, u"W3030 Wall 30 x 30 275"_s }) };
    clickShown(u"import-choose-document"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    EXPECT_EQ(text(u"import-summary"_s), u"2 rows · 2 ready · 0 to fix"_s);
    // The backend's reading leaves the kinds guessed, and the rows count as ready all the same.
    EXPECT_TRUE(shows(u"review-issue-kindGuessed"_s));
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"2 SKUs created, 0 updated"_s; }));
    EXPECT_EQ(items().size(), 2u);
}

TEST_F(PriceListImportScreenTest, APriceOnlyCsvAndAReadPdfChangeOnlyWhatTheyBring)
{
    seedFullCatalog();
    // Taken before the import and then edited by hand with just the values the file brings, so the
    // comparison after the save fails if any other field was touched.
    std::map<std::string, Json> expected = itemsBySku();
    ASSERT_EQ(expected.size(), 3u);
    // SB36 comes at 412.00, which equals the stored 412. That row changes nothing, which is why
    // the notice speaks of 2 updated and not 3.
    picked = DroppedFile { u"prices-2026.csv"_s,
        QByteArray("sku,list_price\r\nB24,$131.75\r\nW3030,289.40\r\nSB36,412.00\r\n") };
    ASSERT_NO_FATAL_FAILURE(openImport());
    clickShown(u"import-choose-csv"_s);
    // A row's change text appears only once the stored items are known, so this waits for more
    // than the review itself.
    ASSERT_TRUE(waitUntil([&] { return !changeOf(0).isEmpty(); }));
    EXPECT_EQ(changeOf(0), u"List price (USD): $120.50 → $131.75"_s);
    EXPECT_EQ(changeOf(1), u"List price (USD): $275.00 → $289.40"_s);
    EXPECT_EQ(changeOf(2), u"No change"_s);
    render(u"price-list-import-changes"_s);
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"0 SKUs created, 2 updated"_s; }));
    expected["B24"]["list_price"] = 131.75;
    expected["W3030"]["list_price"] = 289.4;
    EXPECT_EQ(itemsBySku(), expected) << "kinds, descriptions, sizes and fronts kept";

    // A PDF's reader gives SKU, description and price, and only guesses the kind.
    picked = DroppedFile { u"list.pdf"_s,
        testsupport::textPdf({ u"B24 Base 24 inch 131.75"_s, u"W3030 Wall 30 x 30 295.10"_s }) };
    clickShown(u"lineItemsImport"_s);
    clickShown(u"import-choose-document"_s);
    // The second review, not what the first left on the screen.
    ASSERT_TRUE(waitUntil([&] {
        return changeOf(0) == u"Description: Base 24 two doors → Base 24 inch"_s;
    })) << changeOf(0).toStdString();
    EXPECT_EQ(changeOf(1), u"List price (USD): $289.40 → $295.10"_s);
    clickShown(u"import-save"_s);
    expected["B24"]["description"] = "Base 24 inch";
    expected["W3030"]["list_price"] = 295.1;
    // The first save's notice reads the same: what is stored tells the second one has landed.
    EXPECT_TRUE(waitUntil([&] { return itemsBySku() == expected; }))
        << "the sizes the PDF does not give kept";
    EXPECT_EQ(notice(), u"0 SKUs created, 2 updated"_s);
}

TEST_F(PriceListImportScreenTest, TheReviewWaitsForTheLinesItemsAndOffersARetryWhenUnread)
{
    seedFullCatalog();
    // Keeps back the answers to requests for a line's items, so the test decides when the review
    // learns what is stored.
    const auto held
        = std::make_shared<catalogquotefixture::HeldAnswers>(u"/catalog/items"_s, u"line_id"_s);
    container.read(httpClientProvider)->addInterceptor(held);
    // Counts afresh at each call, because requests may have arrived since the last one.
    const auto releaseAll = [&] {
        for (qsizetype i = 0; i < held->count(); ++i)
            held->release(i);
    };
    picked = DroppedFile { u"prices.csv"_s, QByteArray("sku,list_price\nB24,131.75\n") };
    // openImport() cannot be used here: it waits for the items list or its empty state, and
    // neither can show while the answer is held.
    open(u"/catalog/lines/"_s + line, QLocale(QLocale::English), QSize(1280, 900));
    clickShown(u"lineItemsImport"_s);
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    EXPECT_TRUE(shows(u"import-storedLoading"_s));
    EXPECT_FALSE(shown<ui::Button>(u"import-save"_s)->isEnabled()) << "nothing known to change";
    EXPECT_TRUE(changeOf(0).isEmpty());

    ASSERT_TRUE(waitUntil([&] { return held->count() == 1; }));
    // This release makes the read fail, which leads to the error state with its retry button. The
    // review stays open, but without stored items there is nothing to compare and the save stays
    // off.
    held->release(0, true);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-storedError"_s); }));
    EXPECT_FALSE(shown<ui::Button>(u"import-save"_s)->isEnabled());
    EXPECT_TRUE(changeOf(0).isEmpty());
    auto *error = shown<QWidget>(u"import-storedError"_s);
    auto *retry = error->findChild<QWidget *>(u"errorStateRetry"_s);
    ASSERT_TRUE(retry);
    QTest::mouseClick(retry, Qt::LeftButton);
    // The retry's request goes out some time after the click, so each turn of the wait releases
    // whatever has arrived by then. A single release before the wait could come too early.
    ASSERT_TRUE(waitUntil([&] {
        releaseAll();
        return changeOf(0) == u"List price (USD): $120.50 → $131.75"_s;
    }));
    EXPECT_FALSE(shows(u"import-storedArea"_s));
    EXPECT_TRUE(shown<ui::Button>(u"import-save"_s)->isEnabled());
    // Lets go of anything that arrived after the wait ended, so no request stays held when the
    // test finishes.
    releaseAll();
}

// Past the 20 pages of 500 that once were all a line gave: its items, the line's list and the
// SKU list handed out read every one.
TEST_F(PriceListImportScreenTest, TenThousandAndThreeItemsAreReadBackWhole)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(u"skus.csv"_s);
    // The copies and the saved file both go into the temporary folder, and the chooser returns a
    // fixed path in place of asking the user.
    container.overrideWithValue(fileCopiesFolderProvider, folder.filePath(u"copies"_s));
    container.overrideWithValue(fileSaveChooserProvider,
        FileDownloadHelper::SaveLocationChooser(
            [&](const QString &) -> std::optional<QString> { return saved; }));
    // 20 pages of 500 make 10,000, so three more items force a further page that is only partly
    // filled.
    constexpr int kItems = 10003;
    // The stand-in takes 10,000 rows an import.
    for (const auto &[first, count] : { std::pair { 0, 10000 }, std::pair { 10000, 3 } }) {
        Json rows = Json::array();
        for (int i = first; i < first + count; ++i) {
            // The number is padded to five digits, so 7 becomes B00007 and 10002 becomes B10002,
            // and no two SKUs are equal. Prices run from 95.25 to 294.75, so none is zero.
            rows.push_back(
                { { "sku", QString::number(i).rightJustified(5, u'0').prepend(u'B').toStdString() },
                    { "kind", "base" }, { "list_price", 95.25 + (i % 400) * 0.5 } });
        }
        const Json answer = post(u"/catalog/items/import-rows"_s,
            Json { { "line_id", line.toStdString() }, { "items", rows } },
            std::chrono::seconds(60));
        // Stops here if rows were not created, since the counts below would then say nothing about
        // paging.
        ASSERT_EQ(answer["created"], count) << answer.dump();
    }

    const auto catalog = container.read(catalogDataSourceProvider);
    // Twenty-one pages: a loaded machine may take a while.
    const QList<CatalogItem> read
        = awaitTask(catalog->allItems(line, std::nullopt, std::nullopt), std::chrono::seconds(60));
    // The set tells apart what the count cannot: a page that repeated one item and skipped another
    // would still give 10,003 items, but fewer distinct SKUs.
    QSet<QString> skus;
    for (const CatalogItem &item : read)
        skus.insert(item.sku);
    EXPECT_EQ(read.size(), kItems);
    EXPECT_EQ(skus.size(), kItems);
    EXPECT_TRUE(skus.contains(u"B10002"_s));

    ASSERT_NO_FATAL_FAILURE(openImport());
    clickShown(u"catalog-download-skus"_s);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }, std::chrono::seconds(60)));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The downloaded list is read with the import's own reader, so it is also shown to be a file
    // the import accepts.
    const CatalogCsvReading list = parseCatalogCsv(QString::fromUtf8(file.readAll()), false);
    EXPECT_EQ(list.rows.size(), kItems) << "the SKU list handed out holds every item";
}

} // namespace pricelistimportscreentest
