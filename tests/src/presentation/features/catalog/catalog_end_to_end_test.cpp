/*
 * Walks through the whole catalog in a single test, each stage building on records made by the
 * ones before. The page is driven by mouse and typed text, and after most stages the API is read
 * to compare what was stored. File choosers are replaced through container overrides whose answers
 * live in local variables, so the test changes what the next pick returns by assigning to them.
 * Ids come from the API by way of a record's name and are then put into object names, which is how
 * rows, switches and dropdown entries are found.
 */
#include "catalog_screen_fixture.h"

#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/catalog/import/price_list_file_picker.h"
#include "presentation/features/catalog/shared/door_photo_picker_provider.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "support/text_pdf.h"

#include <QLabel>

#include <algorithm>

#include "ui/buttons/switch.h"
#include "ui/dropdown.h"
#include "ui/expansion_tile.h"
#include "ui/navigation/tab_bar.h"

#include "ui/buttons/button.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace catalogendtoendtest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

// The door photo chooser answers the picture the test wrote.
class OnePicture final : public ImagePickingFacility {
public:
    // Read at the moment of the pick, so it has to be set before the photo button is pressed. An
    // empty path would still be answered as a chosen file, not as a cancelled pick.
    QString path;
    [[nodiscard]] bool hasCamera() const override { return false; }
    QCoro::Task<QStringList> pickMultiple(PickLimits, int) override { co_return QStringList {}; }
    QCoro::Task<std::optional<QString>> pickSingle(ImageSource, PickLimits) override
    {
        co_return path;
    }
};

// Dumping gives a number as 7 and a string with its quotes; with the quotes removed, both kinds of
// id become plain text.
QString idText(const Json &record)
{
    return QString::fromStdString(record["id"].dump()).remove(u'"');
}

class CatalogEndToEndTest : public catalogfixture::CatalogScreenTest {
protected:
    /// Clicks the settings row titled `title` once a shown list paints it.
    void clickShownRow(const QString &title)
    {
        // Both variables are filled while waiting and keep the list and index that ended the
        // search. The rows are not widgets of their own, so the click goes to the list itself, at
        // the centre of the row's rectangle.
        SettingsRowList *rows = nullptr;
        int index = -1;
        ASSERT_TRUE(waitUntil([&] {
            for (auto *list : window->findChildren<SettingsRowList *>()) {
                index = list->shownIndexOf(title);
                rows = list;
                if (list->isVisible() && index >= 0)
                    return true;
            }
            return false;
        })) << title.toStdString();
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(index).center());
    }

    // Sends a new request at each call and waits for it, returning the records under "data".
    Json list(const QString &path)
    {
        return awaitTask(container.read(apiClientProvider)->get(path)).data["data"];
    }

    /// The id of the record of `records` whose `key` reads `value`; empty when none does.
    static QString idWhere(const Json &records, const char *key, const char *value)
    {
        // The first match wins. A record without the key counts as having an empty text there.
        for (const Json &record : records) {
            if (record.value(key, std::string()) == value)
                return idText(record);
        }
        return {};
    }

    // The tabs are hit by position on the bar: 0 holds the makers and the library, 1 the
    // multipliers, 2 the labour rates.
    void chooseTab(int index)
    {
        auto *tabs = shown<ui::TabBar>(u"catalogTabs"_s);
        ASSERT_TRUE(tabs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->itemRect(index).center());
    }

    // Chooses by the entry's data and not its label: "m:" with a maker's id or "l:" with a line's
    // id. findData gives -1 for an unknown value, which is stopped before it could clear the
    // selection.
    void chooseScope(const QString &value)
    {
        auto *scope = shown<ui::Dropdown>(u"multiplier-scope"_s);
        ASSERT_TRUE(scope);
        const int index = scope->comboBox()->findData(value);
        ASSERT_GE(index, 0) << value.toStdString();
        scope->setCurrentIndex(index);
    }

    // Waits for the location to change, so that two calls in a row pop two pages, the second
    // starting from where the first arrived.
    void back()
    {
        const QString was = location();
        appRouter->pop();
        ASSERT_TRUE(waitUntil([&] { return location() != was; }));
    }

    // Writes a small one-coloured picture into the test's folder; a second call would overwrite
    // the same file.
    QString writePng()
    {
        QImage image(QSize(64, 48), QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString path = folder.filePath(u"door.png"_s);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Holds the picture, the downloaded list and the file copies, and is deleted with its contents
    // when the fixture goes.
    QTemporaryDir folder;
};

// One run from the settings' catalog entry by the mouse: a maker and its line with a colour and
// a door photo; a price list with a row to fix imported into it, its SKU list downloaded and
// imported again, which changes the same items; a line multiplier that beats the maker's in the
// price; a labour rate; a library line switched on, which joins the lines, and its prices read
// from a PDF, which set only the SKUs the library line holds.
TEST_F(CatalogEndToEndTest, FromTheSettingsAMakersLinePricesRatesAndALibraryLineInOneRun)
{
    ASSERT_TRUE(folder.isValid());
    // Kept under its own type as well as handed over, so that the path can be set later in the
    // run. These overrides are put in place before the first page opens.
    const auto picture = std::make_shared<OnePicture>();
    container.overrideWithValue(
        doorPhotoPickerProvider, std::shared_ptr<ImagePickingFacility>(picture));
    const QString saved = folder.filePath(u"chosen.csv"_s);
    QString suggested;
    container.overrideWithValue(fileCopiesFolderProvider, folder.filePath(u"copies"_s));
    // Stands in for the save dialog: it notes the file name offered and answers with a fixed path
    // in the folder.
    container.overrideWithValue(fileSaveChooserProvider,
        FileDownloadHelper::SaveLocationChooser([&](const QString &name) -> std::optional<QString> {
            suggested = name;
            return saved;
        }));
    // The picker below captures this variable by reference, so assigning to it later changes the
    // next file. B24 is complete and has a description that looks like a formula; W3030 has no
    // list price and is the row to fix.
    std::optional<DroppedFile> picked = DroppedFile { u"prices.csv"_s,
        QByteArray("sku,kind,description,list_price\nB24,base,\"=SUM(A1)\",120\nW3030,wall,,\n") };
    container.overrideWithValue(priceListFilePickerProvider,
        PriceListFilePicker([&](QWidget *, const QSet<QString> &) { return picked; }));

    // Settings, Catalog, a maker and its line.
    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    clickShownRow(u"Catalog"_s);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/catalog"_s; }));
    clickShown(u"new-manufacturer"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"manufacturer-name"_s, u"Oak Works"_s);
    clickShown(u"catalog-form-save"_s);
    QString maker;
    // Waits for the record and for its tile, since the id found here is needed to name the tile.
    ASSERT_TRUE(waitUntil([&] {
        maker = idWhere(manufacturers(), "name", "Oak Works");
        return !maker.isEmpty() && shows(u"manufacturer-"_s + maker);
    }));
    clickShown(u"manufacturer-"_s + maker);
    clickShown(u"new-line"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"line-name"_s, u"Shaker White / 2026"_s);
    type(u"line-swatch-hex"_s, u"#22384F"_s);
    picture->path = writePng();
    clickShown(u"line-door-photo-pick"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"line-door-photo-remove"_s); }));
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json made = list(u"/catalog/lines?include_inactive=1"_s);
    const QString line = idWhere(made, "name", "Shaker White / 2026");
    ASSERT_FALSE(line.isEmpty());
    for (const Json &entry : made) {
        if (idText(entry) != line)
            continue;
        EXPECT_EQ(entry["swatch_hex"], "#22384F");
        EXPECT_TRUE(entry["swatch_image_url"].is_string()) << "the door photo went with the line";
    }

    // Its price list, with a row fixed in its dialog; then its SKU list out and in again.
    clickShown(u"line-"_s + line);
    ASSERT_TRUE(waitUntil([&] { return shows(u"lineItemsEmpty"_s); }));
    clickShown(u"lineItemsImport"_s);
    clickShown(u"import-choose-csv"_s);
    // Review rows count from 0, so row 1 is W3030. Its missing price is filled with 275, after
    // which saving is awaited to become possible.
    ASSERT_TRUE(waitUntil([&] { return shows(u"review-row-1"_s); }));
    clickShown(u"review-row-1"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"review-list-price"_s, u"275"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"import-save"_s)->isEnabled(); }));
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"2 SKUs created, 0 updated"_s; }));
    // The notice does not prove that the list was read again, so the two tiles are awaited
    // separately.
    ASSERT_TRUE(waitUntil([&] {
        auto *items = shown<QWidget>(u"lineItemsList"_s);
        return items && items->findChildren<ui::ListTile *>().size() == 2;
    }));

    clickShown(u"lineItemsImport"_s);
    clickShown(u"catalog-download-skus"_s);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }));
    // Spaces and the slash in the line's name become hyphens, and the run " / " becomes a single
    // one.
    EXPECT_EQ(suggested, u"Shaker-White-2026-skus.csv"_s);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // B24's description goes out with an apostrophe in front, which keeps a spreadsheet from
    // running it as a formula. The same bytes are then picked for import, where the apostrophe has
    // to be taken off again for the row to count as unchanged.
    const QByteArray skus = file.readAll();
    EXPECT_TRUE(skus.contains("'=SUM(A1)")) << "a formula-like text goes out as text";
    picked = DroppedFile { u"Shaker-White-2026-skus.csv"_s, skus };
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"import-choose-csv"_s)->isEnabled(); }));
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    ASSERT_TRUE(waitUntil([&] {
        const auto changes
            = shown<QWidget>(u"import-rows"_s)->findChildren<QLabel *>(u"review-change"_s);
        // The size is checked too, because all_of is true for an empty list and would pass before
        // the rows are there.
        return changes.size() == 2 && std::ranges::all_of(changes, [](QLabel *change) {
            return change->text() == u"No change"_s;
        });
    })) << "the list read back as it went out changes nothing";
    clickShown(u"import-save"_s);
    // The counts differ from those of the first import, so a notice left over from it cannot
    // satisfy this wait.
    ASSERT_TRUE(waitUntil([&] { return notice() == u"0 SKUs created, 0 updated"_s; }));
    const Json items = list(u"/catalog/items?line_id="_s + line);
    ASSERT_EQ(items.size(), 2u);
    for (const Json &item : items) {
        if (item["sku"] == "B24")
            EXPECT_EQ(item["description"], "=SUM(A1)") << "read back as it was typed";
    }

    // Back on the catalog: the maker's multiplier, then the line's, which wins in the price.
    ASSERT_TRUE(waitUntil([&] { return location() == u"/catalog/lines/"_s + line; }));
    // The first pop leaves the line for its maker, the second leads back to the catalog.
    back();
    back();
    ASSERT_TRUE(waitUntil([&] { return location().startsWith(u"/catalog"_s); }));
    chooseTab(1);
    // Both are typed with a decimal comma although the app runs in English. The maker's 0.5 goes
    // in first and the line's 0.4 second, so both exist when the price is asked for.
    for (const auto &[scope, cost] :
        { std::pair { u"m:"_s + maker, u"0,5"_s }, std::pair { u"l:"_s + line, u"0,4"_s } }) {
        clickShown(u"new-multiplier"_s);
        ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
        chooseScope(scope);
        type(u"multiplier-cost"_s, cost);
        clickShown(u"catalog-form-save"_s);
        ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    }
    ASSERT_EQ(list(u"/catalog/multipliers"_s).size(), 2u);
    const QString b24 = idWhere(items, "sku", "B24");
    // The backend does the pricing: one B24 at 120 would cost 60 by the maker's multiplier and
    // costs 48 by the line's.
    const Json pricing = awaitTask(
        container.read(apiClientProvider)
            ->post(u"/catalog/price"_s,
                Json { { "items",
                           Json::array({ Json {
                               { "catalog_item_id", b24.toStdString() }, { "qty", 1 } } }) },
                    { "labor", Json::array() }, { "custom", Json::array() } }))
                             .data["data"];
    ASSERT_EQ(pricing["costs"].size(), 1u) << pricing.dump();
    EXPECT_EQ(pricing["costs"][0]["multiplier_source"], "line");
    EXPECT_DOUBLE_EQ(pricing["costs"][0]["cost"].get<double>(), 48) << "120 × 0.4, not × 0.5";

    // A labour rate.
    chooseTab(2);
    clickShown(u"new-labor"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"labor-name"_s, u"Crown install"_s);
    type(u"labor-rate"_s, u"12,50"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return !shows(u"catalog-form"_s); }));
    const Json rates = list(u"/catalog/labor-rates"_s);
    ASSERT_EQ(rates.size(), 1u);
    // The comma is read as the decimal point, so "12,50" is stored as 12.5 and not 1250.
    EXPECT_EQ(rates[0]["rate"], 12.5);

    // A library line switched on joins the lines; its prices come from a PDF.
    const auto library = awaitTask(container.read(catalogDataSourceProvider)->getLibrary());
    const LibraryManufacturer *libraryMaker = nullptr;
    const LibraryLine *navy = nullptr;
    for (const LibraryManufacturer &entry : library) {
        for (const LibraryLine &libraryLine : entry.lines) {
            if (libraryLine.name == u"Coastal Navy"_s) {
                libraryMaker = &entry;
                navy = &libraryLine;
            }
        }
    }
    ASSERT_TRUE(libraryMaker && navy);
    chooseTab(0);
    clickShown(u"catalog-browse-library"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"libraryList"_s); }));
    auto *row = shown<ui::ExpansionTile>(u"library-"_s + libraryMaker->id);
    ASSERT_TRUE(row);
    // The switches of a maker's lines sit inside its tile, so it is opened before one is clicked.
    row->setExpanded(true);
    clickShown(u"library-switch-"_s + navy->id);
    // The switch is looked up again at each try, so the check also holds if the list is rebuilt
    // after the change.
    ASSERT_TRUE(waitUntil([&] {
        auto *on = shown<ui::Switch>(u"library-switch-"_s + navy->id);
        return on && on->isChecked();
    }));
    back();
    clickShown(u"manufacturer-"_s + libraryMaker->id);
    clickShown(u"line-"_s + navy->id);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-report-line"_s); }));
    EXPECT_EQ(shown<ui::Button>(u"lineItemsImport"_s)->text(), u"Import your prices"_s);
    // One text line names a SKU that the library line holds and the other one that it lacks. B24
    // therefore counts as updated and ZZ9 as left out, with nothing created.
    picked = DroppedFile { u"navy.pdf"_s,
        testsupport::textPdf({ u"B24 Base 24 inch 150"_s, u"ZZ9 Not in this line 10"_s }) };
    clickShown(u"lineItemsImport"_s);
    clickShown(u"import-choose-document"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"import-save"_s)->isEnabled(); }));
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] {
        return notice()
            == u"0 SKUs created, 1 updated. 1 SKU is not in this line and was left out"_s;
    })) << notice().toStdString();
    // This B24 belongs to the library line and is a separate item from the one priced at 120
    // above; its list price must now be the 150 from the PDF.
    const Json navyItems = list(u"/catalog/items?line_id="_s + navy->id);
    for (const Json &item : navyItems) {
        EXPECT_NE(item["sku"], "ZZ9");
        if (item["sku"] == "B24")
            EXPECT_EQ(item["list_price"], 150);
    }
}

} // namespace catalogendtoendtest
