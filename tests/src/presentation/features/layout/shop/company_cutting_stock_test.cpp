#include "presentation/features/layout/shop/sheet_size_dialog.h"

#include "../../../../features/layout/metric_shop.h"
#include "../../../../features/layout/shop/dxf_reading.h"
#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "../editor/layout_editor_fixture.h"
#include "core/utils/file_download_helper.h"
#include "data/models/company/shop_settings.h"
#include "features/layout/shop/cnc_sheets_dxf.h"
#include "features/layout/shop/cut_list.h"
#include "features/layout/shop/shop_exports.h"
#include "l10n/app_localizations.h"
#include "presentation/common/files/stored_file_fetch.h"
#include "presentation/features/layout/shop/layout_export_menu.h"
#include "ui/snack_bar.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Ana, the owner of Oak Kitchens, in the layout editor of a drawn kitchen; Bea, an admin of the
// same company, in an app of her own, here her calls to the stand-in. The shop files Ana saves
// land in a folder of the test's.
class CompanyCuttingStock : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        container.overrideWithValue(fileCopiesFolderProvider, copies.filePath(u"copies"_s));
        container.overrideWithValue(fileSaveChooserProvider,
            FileDownloadHelper::SaveLocationChooser(
                [this](const QString &name) { return std::optional(chosen.filePath(name)); }));
        LayoutEditorTest::SetUp();
        storeElsewhere(kitchen.doc);
        companyId = container.read(authProvider).user->company->id;
        const layouteditorfixture::Json registered = sendToBackend("POST", u"/auth/register"_s,
            layouteditorfixture::Json { { "name", "Bea Lima" }, { "email", "bea@shop.com" },
                { "password", "correct horse" }, { "password_confirmation", "correct horse" } },
            {});
        bea = QString::fromStdString(registered["data"]["token"].get<std::string>());
        post(u"/companies/"_s + companyId + u"/team"_s,
            layouteditorfixture::Json { { "email", "bea@shop.com" }, { "role", "admin" } });
        ASSERT_EQ(
            sendToBackend("POST",
                u"/invitations/"_s + backend->invitationToken(u"bea@shop.com"_s) + u"/accept"_s,
                layouteditorfixture::Json::object(), bea)["success"],
            true);
    }

    QString shopPath() const { return u"/companies/"_s + companyId + u"/settings/shop"_s; }

    // The company's boards as Bea's app reads them.
    layout::CutStock beasStock()
    {
        return ShopSettings::fromJson(sendToBackend("GET", shopPath(), {}, bea)["data"])
            .cuttingStock;
    }

    // Opens the file menu with the mouse and picks the entry of that key.
    void choose(const QString &key)
    {
        auto *menu = window->findChild<LayoutExportMenu *>(u"layoutExportMenu"_s);
        ASSERT_NE(menu, nullptr);
        QMetaObject::invokeMethod(
            menu,
            [key] {
                auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_NE(popup, nullptr);
                QAction *action = popup->findChild<QAction *>(key);
                ASSERT_NE(action, nullptr);
                QTest::mouseClick(
                    popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
            },
            Qt::QueuedConnection);
        QTest::mouseClick(menu, Qt::LeftButton);
    }

    SheetSizeDialog *openSheetSize()
    {
        choose(u"layout-sheet-size"_s);
        SheetSizeDialog *dialog = nullptr;
        EXPECT_TRUE(testsupport::waitUntil([&] {
            dialog = window->findChild<SheetSizeDialog *>(u"sheetSizeDialog"_s);
            return dialog && dialog->isVisible();
        }));
        if (dialog)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }

    static std::string layersOf(const layout::testing_support::DxfReading &reading)
    {
        return QJsonDocument(reading.entitiesByLayer).toJson(QJsonDocument::Compact).toStdString();
    }

    static QLineEdit *lengthOf(QWidget *dialog)
    {
        return dialog->findChild<QLineEdit *>(u"sheet-length"_s);
    }

    // The CNC sheets Ana saves from the menu, as ezdxf reads them.
    layout::testing_support::DxfReading savedCncSheets()
    {
        const QString file
            = chosen.filePath(layout::shopFileBase(projectId) + u"-cnc-sheets.dxf"_s);
        QFile::remove(file);
        choose(u"layout-export-cnc"_s);
        EXPECT_TRUE(testsupport::waitUntil([&] { return QFile::exists(file); }));
        QFile saved(file);
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        return layout::testing_support::readDxf(QString::fromLatin1(saved.readAll()));
    }

    // Bea's CNC sheets of the drawing on Ana's screen: her plan, from her read of the stock, in
    // the millimetres she reads.
    layout::testing_support::DxfReading beasCncSheets(const LayoutEditorScreen &screen)
    {
        const layout::CutStock stock = beasStock();
        const layout::testing_support::MetricShop millimetres;
        const AppLocalizations english(u"en"_s);
        const QList<layout::CutPart> parts = layout::cutList(
            screen.state().doc(), layout::boxSpecs(screen.state().items()), english, stock);
        return layout::testing_support::readDxf(
            layout::cuttingPlanDxf(layout::cuttingPlan(parts, stock), english));
    }

    const layout::testing_support::Kitchen kitchen = layout::testing_support::lKitchen();
    QTemporaryDir copies;
    QTemporaryDir chosen;
    QString companyId;
    QString bea;
};

TEST_F(CompanyCuttingStock, TwoUsersOfOneCompanyCutTheSameSheetsOfTheStockEitherChose)
{
    LayoutEditorScreen *screen = openEditor(projectId);
    ASSERT_NE(screen, nullptr);
    SheetSizeDialog *dialog = openSheetSize();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lengthOf(dialog) != nullptr; }));
    EXPECT_EQ(lengthOf(dialog)->text(), u"96"_s);
    EXPECT_TRUE(dialog->findChild<QLabel *>(u"sheet-hint"_s)->text().contains(u"company"_s));
    lengthOf(dialog)->selectAll();
    QTest::keyClicks(lengthOf(dialog), u"120"_s);
    QTest::mouseClick(dialog->findChild<QWidget *>(u"sheet-save"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !window->findChild<SheetSizeDialog *>(u"sheetSizeDialog"_s); }));
    // Only the length changed, and only the length was sent.
    EXPECT_EQ(beasStock().sheet.lengthIn, 120);
    EXPECT_EQ(beasStock().sheet.widthIn, 48);

    // Ana reads inches, Bea millimetres: Bea's app cuts the kitchen Ana's editor holds from the
    // stock as she reads it from the company, and both get the same sheets at the same places.
    const layout::testing_support::DxfReading anas = savedCncSheets();
    const layout::testing_support::DxfReading beas = beasCncSheets(*screen);
    ASSERT_EQ(anas.auditErrors, 0) << anas.err.toStdString();
    ASSERT_EQ(beas.auditErrors, 0) << beas.err.toStdString();
    EXPECT_GT(anas.count(u"SHEETS"_s, u"POLYLINE"_s), 0);
    EXPECT_EQ(beas.entitiesByLayer, anas.entitiesByLayer)
        << layersOf(beas) << " against " << layersOf(anas);
    for (int axis : { 0, 1 })
        EXPECT_NEAR(beas.bboxMax[axis].toDouble(), anas.bboxMax[axis].toDouble() * 25.4, 0.01);
    EXPECT_LT(anas.bboxMax[1].toDouble(), 60);

    // Bea widens the board in her own app; Ana's next file is cut from it.
    ASSERT_EQ(sendToBackend("PUT", shopPath(),
                  layouteditorfixture::Json { { "cuttingStock", { { "sheetWidthIn", 60 } } } },
                  bea)["success"],
        true);
    const layout::testing_support::DxfReading wider = savedCncSheets();
    EXPECT_GT(wider.bboxMax[1].toDouble(), 60);
    EXPECT_EQ(beasCncSheets(*screen).entitiesByLayer, wider.entitiesByLayer) << layersOf(wider);
}

TEST_F(CompanyCuttingStock, AFailedReadOffersARetryAndAFailedSaveKeepsTheTypedSize)
{
    openEditor(projectId);
    ASSERT_TRUE(backend->failNext(1, 500));
    SheetSizeDialog *dialog = openSheetSize();
    ASSERT_NE(dialog, nullptr);
    QWidget *error = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        error = dialog->findChild<QWidget *>(u"sheetStockError"_s);
        return error && error->isVisible();
    }));
    EXPECT_EQ(lengthOf(dialog), nullptr);
    EXPECT_FALSE(dialog->findChild<QWidget *>(u"sheet-save"_s)->isEnabled());
    auto *retry = error->findChild<QAbstractButton *>(u"errorStateRetry"_s);
    ASSERT_NE(retry, nullptr);
    // The retry takes its room once the dialog has laid the failure out.
    ASSERT_TRUE(testsupport::waitUntil([&] { return retry->height() > 0; }));
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return lengthOf(dialog) != nullptr; }));

    lengthOf(dialog)->selectAll();
    QTest::keyClicks(lengthOf(dialog), u"110"_s);
    ASSERT_TRUE(backend->failNext(1, 500));
    QTest::mouseClick(dialog->findChild<QWidget *>(u"sheet-save"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return ui::SnackBar::current(dialog) != nullptr; }));
    ASSERT_TRUE(window->findChild<SheetSizeDialog *>(u"sheetSizeDialog"_s));
    EXPECT_EQ(lengthOf(dialog)->text(), u"110"_s);
    EXPECT_EQ(beasStock().sheet.lengthIn, 96);
    auto *save = dialog->findChild<QWidget *>(u"sheet-save"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] { return save->isEnabled(); }));
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !window->findChild<SheetSizeDialog *>(u"sheetSizeDialog"_s); }));
    EXPECT_EQ(beasStock().sheet.lengthIn, 110);
}

// Without the company's boards no file is cut from a guess: the failure is told, and the next
// try cuts from the stock it reads.
TEST_F(CompanyCuttingStock, AFileIsNotCutWhenTheCompanysBoardsCannotBeRead)
{
    openEditor(projectId);
    const QString file = chosen.filePath(layout::shopFileBase(projectId) + u"-cnc-sheets.dxf"_s);
    ASSERT_TRUE(backend->failNext(1, 500));
    choose(u"layout-export-cnc"_s);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        ui::SnackBar *bar = ui::SnackBar::current(window);
        return bar && bar->message().contains(u"shop settings"_s);
    }));
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_EQ(savedCncSheets().auditErrors, 0);
}

} // namespace
