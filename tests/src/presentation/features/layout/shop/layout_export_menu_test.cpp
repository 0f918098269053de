/*
 * Drives the layout's export menu over a fixture kitchen and checks what ends up on disk, in the
 * preferences and in the notices. The fixture puts a scripted server, a temporary copies folder
 * and a ready-made save chooser into the container first, and a test then calls host() to build
 * the menu on it. An entry is picked by queuing the click on it and only then opening the menu.
 * Exports finish some time after the click, so the tests poll for the files and for the notice
 * before they go on.
 */
#include "presentation/features/layout/shop/layout_export_menu.h"

#include "../../../../core/network/network_fixture.h"
#include "../../../../features/layout/metric_shop.h"
#include "../../../../features/layout/shop/dxf_reading.h"
#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "l10n/localization_scope.h"
#include "prefs/preferences.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/layout/shop/cut_prefs_provider.h"
#include "presentation/features/layout/shop/sheet_size_dialog.h"
#include "support/wait.h"
#include "support/wider_than_window.h"
#include "ui/snack_bar.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

// A page hosting the menu over a fixture kitchen, its files saved into a folder of the test's.
class LayoutExportMenuTest : public nettest::SharedClientTest {
protected:
    // The overrides go in before host() hands this container to the menu, so the menu never works
    // with the default client, folder or chooser.
    LayoutExportMenuTest()
    {
        container.overrideWithValue(
            apiClientProvider, std::make_shared<ApiClient>(client, context));
        container.overrideWithValue(fileCopiesFolderProvider, copies.filePath(u"copies"_s));
        // The chooser answers at once with a path in the chosen folder under the suggested name.
        // No dialog opens, and the file names the tests look for are the ones the menu itself
        // proposes.
        container.overrideWithValue(fileSaveChooserProvider,
            FileDownloadHelper::SaveLocationChooser(
                [this](const QString &name) { return std::optional(chosen.filePath(name)); }));
    }

    // Call it once in a test: it installs a layout on the window, and Qt refuses a second layout
    // on the same widget. The menu belongs to the window from then on.
    LayoutExportMenu *host(const LayoutDocument &doc, QList<LayoutMenuEntry> extras = {})
    {
        auto *layout = new QVBoxLayout(&window);
        const Kitchen kitchen = lKitchen();
        auto *menu = new LayoutExportMenu(container,
            LayoutExportSource { .doc = doc,
                .specs = kitchen.specs,
                .projectId = u"a1b2c3d4-9f00-11ee"_s,
                .extras = std::move(extras) });
        layout->addWidget(menu);
        window.resize(400, 300);
        window.show();
        return menu;
    }

    // Opens the menu with the mouse and, while it is shown, clicks the entry of that key.
    static void choose(LayoutExportMenu *menu, const QString &key)
    {
        // The click on the entry is queued before the menu is opened, so it runs from the event
        // loop with the popup already active, even if opening the menu blocks until it closes.
        QMetaObject::invokeMethod(
            menu,
            [key] {
                auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                // An ASSERT in a lambda leaves only the lambda: the test is marked as failed, but
                // the code after choose() still runs.
                ASSERT_NE(popup, nullptr);
                QAction *action = popup->findChild<QAction *>(key);
                ASSERT_NE(action, nullptr);
                QTest::mouseClick(
                    popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
            },
            Qt::QueuedConnection);
        QTest::mouseClick(menu, Qt::LeftButton);
    }

    QStringList saved() const { return QDir(chosen.path()).entryList(QDir::Files, QDir::Name); }

    // Members are destroyed in reverse order: the localization scope first, then the window with
    // the menu in it, and last the two folders, which delete their contents.
    QTemporaryDir copies;
    QTemporaryDir chosen;
    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
};

TEST_F(LayoutExportMenuTest, EntriesFollowTheDrawing)
{
    // No walls and no cabinets: nothing to draw or to cut.
    const LayoutDocument appliancesOnly(LayoutDocument::Fields {});
    LayoutExportMenu *menu = host(appliancesOnly, { { u"layout-mirror"_s, u"Mirror"_s, {} } });
    EXPECT_EQ(menu->objectName(), u"layout-more"_s);
    QMenu *popup = menu->menu();
    // Sending the signal by hand runs what the menu does just before it shows, so the entries can
    // be read without a popup on the screen.
    emit popup->aboutToShow();
    const auto enabled
        = [&](const QString &key) { return popup->findChild<QAction *>(key)->isEnabled(); };
    EXPECT_TRUE(enabled(u"layout-import-prokitchen"_s));
    EXPECT_FALSE(enabled(u"layout-mirror"_s));
    for (const QString &key :
        { u"layout-export-dxf"_s, u"layout-export-obj"_s, u"layout-export-cut-list"_s,
            u"layout-export-cutting-plan"_s, u"layout-keep-grain"_s, u"layout-export-labels"_s })
        EXPECT_FALSE(enabled(key)) << key.toStdString();
}

// The exports run one after another into the same folder, so each wait names its own file. The
// names carry the first eight characters of the project id: a1b2c3d4-9f00-11ee gives
// kitchen-a1b2c3d4-cutting-plan.pdf.
TEST_F(LayoutExportMenuTest, ExportsLandInTheChosenFolder)
{
    LayoutExportMenu *menu = host(lKitchen().doc);
    choose(menu, u"layout-export-cutting-plan"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return saved().contains(u"kitchen-a1b2c3d4-cutting-plan.pdf"_s); }));
    // The notice says where the file went.
    const QString planPath
        = QDir::toNativeSeparators(chosen.filePath(u"kitchen-a1b2c3d4-cutting-plan.pdf"_s));
    // The notice has a wait of its own, because the file can be on disk before the notice is
    // shown.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(&window);
        return bar && bar->message() == u"Saved to "_s + planPath;
    }));
    choose(menu, u"layout-export-cnc"_s);
    const QString cnc = chosen.filePath(u"kitchen-a1b2c3d4-cnc-sheets.dxf"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(cnc); }));
    QFile cncFile(cnc);
    ASSERT_TRUE(cncFile.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so the decoding itself cannot fail and the audit
    // judges the file as written.
    EXPECT_EQ(readDxf(QString::fromLatin1(cncFile.readAll())).auditErrors, 0);
    // The 3D model: the OBJ where the user chose, its material library beside it.
    choose(menu, u"layout-export-obj"_s);
    // Only the material library is waited for. The OBJ is then checked without a wait, so it has
    // to be there by the time its library is.
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return saved().contains(u"kitchen-a1b2c3d4.mtl"_s); }));
    EXPECT_TRUE(saved().contains(u"kitchen-a1b2c3d4.obj"_s));
    EXPECT_TRUE(testsupport::waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(&window);
        return bar
            && bar->message()
            == u"2 files saved in "_s
                + QDir::toNativeSeparators(QDir(chosen.path()).absolutePath());
    }));
    // The backend has no prices and no project here: the files go out without them.
    choose(menu, u"layout-export-labels"_s);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return saved().contains(u"kitchen-a1b2c3d4-part-labels.pdf"_s); }));
    // The prices are scripted only now, after the labels were made without them. The cut list that
    // follows finds a price for one material, which is enough for the cost table to appear in the
    // CSV.
    server.script("GET", u"/api/v1/projects/a1b2c3d4-9f00-11ee/layout/material-prices"_s,
        testsupport::ScriptedReply::json(
            200, Json { { "success", true }, { "data", { { "sheet_carcass", 61.5 } } } }));
    choose(menu, u"layout-export-cut-list"_s);
    const QString csv = chosen.filePath(u"kitchen-a1b2c3d4-cut-list.csv"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return QFile::exists(csv); }));
    QFile csvFile(csv);
    ASSERT_TRUE(csvFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csvFile.readAll().contains("Material cost (USD),Qty,Unit price,Amount"));
}

TEST_F(LayoutExportMenuTest, TheGrainIsKeptOnTheDeviceAndSheetSizesAreTypedInTheUsersUnit)
{
    LayoutExportMenu *menu = host(lKitchen().doc);
    // The preference is read right after the click with no wait, so the toggle must have reached
    // both the provider and the store by the time choose() returns. The second pick turns it off
    // again.
    choose(menu, u"layout-keep-grain"_s);
    EXPECT_TRUE(container.read(cutPrefsProvider)->keepGrain);
    EXPECT_EQ(preferences.store().getBool(u"cut_keep_grain"_s), true);
    choose(menu, u"layout-keep-grain"_s);
    EXPECT_FALSE(container.read(cutPrefsProvider)->keepGrain);

    // The flag picks the range, in inches. A sheet size must be above 0 and at most 240, so 0 and
    // 240.01 fail; a kerf may be 0 and goes up to 0.5, so 0.51 fails. A comma counts as the
    // decimal point, while a second point, a lone point and empty text give no value.
    for (const auto &[text, kerf, valid] :
        std::vector<std::tuple<QString, bool, bool>> { { u"96,5"_s, false, true },
            { u"0"_s, false, false }, { u"0"_s, true, true }, { u"240"_s, false, true },
            { u"240.01"_s, false, false }, { u"0.5"_s, true, true }, { u"0.51"_s, true, false },
            { u"1.2.3"_s, false, false }, { QString(), false, false }, { u"."_s, false, false } })
        EXPECT_EQ(SheetSizeDialog::inches(text, kerf).has_value(), valid) << text.toStdString();
    EXPECT_EQ(SheetSizeDialog::inches(u"96,5"_s, false), 96.5);
    // From here to the end of the test, typed numbers are millimetres and the result is still in
    // inches: 2750 becomes about 108.27. The kerf limit stays the same, so 12.7 mm, exactly 0.5
    // inch, passes and 13 mm, about 0.512 inch, does not.
    const MetricShop metric;
    EXPECT_NEAR(*SheetSizeDialog::inches(u"2750"_s, false), 2750 / 25.4, 1e-9);
    EXPECT_TRUE(SheetSizeDialog::inches(u"12.7"_s, true));
    EXPECT_FALSE(SheetSizeDialog::inches(u"13"_s, true));
}

TEST_F(LayoutExportMenuTest, OpensInsideTheWindowFromItsRightEdge)
{
    // The editor's button stands at the window's right edge; its menu is wider than the room
    // the button leaves on its right.
    LayoutExportMenu *menu = host(lKitchen().doc);
    window.layout()->setAlignment(menu, Qt::AlignRight | Qt::AlignTop);
    window.resize(400, 600); // the menu's height below the button
    ASSERT_TRUE(testsupport::settleWindow(window));
    // The list starts with an entry, so the test fails if the popup never opens. Only the queued
    // call replaces it, with an empty list when everything fits.
    QStringList outside { u"the menu never opened"_s };
    QMetaObject::invokeMethod(
        menu,
        [this, &outside] {
            QWidget *popup = QApplication::activePopupWidget();
            if (!popup)
                return;
            outside = testsupport::popupsOutsideWindow(&window);
            // The popup is closed here because no entry is picked, and a click that waits for the
            // menu to close would otherwise not return.
            popup->close();
        },
        Qt::QueuedConnection);
    QTest::mouseClick(menu, Qt::LeftButton);
    EXPECT_TRUE(outside.isEmpty()) << outside.join(u'\n').toStdString();
}

} // namespace
} // namespace layout::testing_support
