#include "catalog_screen_fixture.h"

#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/catalog/import/price_list_file_picker.h"

#include "ui/buttons/button.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace catalogendtoendtest {

using authtest::Json;
using testsupport::awaitTask;
using testsupport::waitUntil;

using CatalogEndToEndTest = catalogfixture::CatalogScreenTest;

// From the settings' catalog entry by the mouse: a maker's line, a price list with a row to fix
// imported into it, its SKU list downloaded and imported again, which changes the same items.
TEST_F(CatalogEndToEndTest, ALinesPriceListIsImportedThenItsSkuListComesBackAsTheSameItems)
{
    const QString maker = makeManufacturer(Json { { "name", "Oak Works" } });
    const QString line
        = QString::fromStdString(post(u"/catalog/lines"_s,
                                     Json { { "name", "Shaker White / 2026" },
                                         { "manufacturer_id", maker.toStdString() } })["id"]
                                     .dump())
              .remove(u'"');
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString saved = folder.filePath(u"chosen.csv"_s);
    QString suggested;
    container.overrideWithValue(fileCopiesFolderProvider, folder.filePath(u"copies"_s));
    container.overrideWithValue(fileSaveChooserProvider,
        FileDownloadHelper::SaveLocationChooser([&](const QString &name) -> std::optional<QString> {
            suggested = name;
            return saved;
        }));
    std::optional<DroppedFile> picked = DroppedFile { u"prices.csv"_s,
        QByteArray("sku,kind,description,list_price\nB24,base,\"=SUM(A1)\",120\nW3030,wall,,\n") };
    container.overrideWithValue(priceListFilePickerProvider,
        PriceListFilePicker([&](QWidget *, const QSet<QString> &) { return picked; }));

    open(u"/settings"_s, QLocale(QLocale::English), QSize(1280, 900));
    clickShown(u"settingsTile_Catalog"_s);
    ASSERT_TRUE(waitUntil([&] { return location() == u"/catalog"_s; }));
    clickShown(u"manufacturer-"_s + maker);
    clickShown(u"line-"_s + line);
    ASSERT_TRUE(waitUntil([&] { return shows(u"lineItemsEmpty"_s); }));
    clickShown(u"lineItemsImport"_s);
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"review-row-1"_s); }));
    clickShown(u"review-row-1"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"catalog-form"_s); }));
    type(u"review-list-price"_s, u"275"_s);
    clickShown(u"catalog-form-save"_s);
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"import-save"_s)->isEnabled(); }));
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"2 SKUs created, 0 updated"_s; }));
    ASSERT_TRUE(waitUntil([&] {
        auto *list = shown<QWidget>(u"lineItemsList"_s);
        return list && list->findChildren<ui::ListTile *>().size() == 2;
    }));

    clickShown(u"lineItemsImport"_s);
    clickShown(u"catalog-download-skus"_s);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(saved); }));
    EXPECT_EQ(suggested, u"Shaker-White-2026-skus.csv"_s);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray list = file.readAll();
    EXPECT_TRUE(list.contains("'=SUM(A1)")) << "a formula-like text goes out as text";
    picked = DroppedFile { u"Shaker-White-2026-skus.csv"_s, list };
    ASSERT_TRUE(waitUntil([&] { return shown<QWidget>(u"import-choose-csv"_s)->isEnabled(); }));
    clickShown(u"import-choose-csv"_s);
    ASSERT_TRUE(waitUntil([&] { return shows(u"import-review"_s); }));
    clickShown(u"import-save"_s);
    ASSERT_TRUE(waitUntil([&] { return notice() == u"0 SKUs created, 2 updated"_s; }));
    const Json items
        = awaitTask(container.read(apiClientProvider)->get(u"/catalog/items?line_id="_s + line))
              .data["data"];
    ASSERT_EQ(items.size(), 2u);
    for (const Json &item : items) {
        if (item["sku"] == "B24")
            EXPECT_EQ(item["description"], "=SUM(A1)") << "read back as it was typed";
    }
}

} // namespace catalogendtoendtest
