/*
 * Works the material cost dialog as a user does, from the editor's file menu: prices are typed,
 * totalled, saved for the project and read back through the API. The kitchen drawing is stored
 * during set-up, then a test opens the editor and calls openDialog(), which returns once the
 * prices have loaded. The tests cover a save that succeeds, one that the backend refuses, and the
 * look of the dialog in three languages and both themes.
 */
#include "presentation/features/layout/shop/material_cost_dialog.h"

#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "../editor/layout_editor_fixture.h"
#include "presentation/features/layout/shop/layout_export_menu.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "ui/snack_bar.h"
#include "ui/text_field.h"
#include "ui/theme_controller.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The editor of a project drawn with cabinets, against the stand-in.
class MaterialCostDialogTest : public layouteditorfixture::LayoutEditorTest {
protected:
    void SetUp() override
    {
        // The drawing is stored before a test opens the editor, so the editor loads a kitchen with
        // cabinets and the material cost entry is enabled, as openDialog() requires.
        LayoutEditorTest::SetUp();
        storeElsewhere(layout::testing_support::lKitchen().doc);
    }

    // Opens the file menu with the mouse and picks the material cost.
    MaterialCostDialog *openDialog()
    {
        auto *menu = window->findChild<LayoutExportMenu *>(u"layoutExportMenu"_s);
        // EXPECT is used with an explicit return because ASSERT works only in functions that
        // return void. Callers check the result for null themselves.
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return nullptr;
        // Queued ahead of the click that opens the menu, so that it runs while the popup is
        // active.
        QMetaObject::invokeMethod(
            menu,
            [] {
                auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
                ASSERT_NE(popup, nullptr);
                QAction *action = popup->findChild<QAction *>(u"layout-material-cost"_s);
                ASSERT_NE(action, nullptr);
                ASSERT_TRUE(action->isEnabled());
                QTest::mouseClick(
                    popup, Qt::LeftButton, {}, popup->actionGeometry(action).center());
            },
            Qt::QueuedConnection);
        QTest::mouseClick(menu, Qt::LeftButton);
        MaterialCostDialog *dialog = nullptr;
        // Being visible is not enough: while the dialog is still loading, its fields do not yet
        // show the stored prices. If the wait runs out, the failure is recorded and the last
        // dialog found, or null, is returned.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            dialog = window->findChild<MaterialCostDialog *>(u"materialCostDialog"_s);
            return dialog && dialog->isVisible() && !dialog->loading();
        }));
        if (dialog)
            EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog));
        return dialog;
    }

    // The key is the end of the field's object name, so "hinge" finds "matcost-hinge". The result
    // is the inner line edit, which takes the key clicks, or null when there is no such field.
    static QLineEdit *priceField(QWidget *dialog, const QString &key)
    {
        auto *field = dialog->findChild<ui::TextField *>(u"matcost-"_s + key);
        return field ? field->lineEdit() : nullptr;
    }

    // A missing label reads as empty text, so a comparison fails with a message instead of the
    // test crashing.
    static QString textOf(QWidget *dialog, const QString &name)
    {
        auto *label = dialog->findChild<QLabel *>(name);
        return label ? label->text() : QString();
    }

    static QAbstractButton *button(QWidget *dialog, const char *name)
    {
        return dialog->findChild<QAbstractButton *>(QString::fromLatin1(name));
    }

    // Asks the backend rather than the dialog, so the checks see what was really stored. The
    // prices sit under "data" in the reply body.
    layouteditorfixture::Json storedPrices()
    {
        return testsupport::awaitTask(
            api()->get(u"/projects/"_s + projectId + u"/layout/material-prices"_s))
            .data["data"];
    }
};

TEST_F(MaterialCostDialogTest, PricesAreStoredForTheProjectAndQuoted)
{
    // A price of a material this drawing does not take stays out of sight.
    testsupport::awaitTask(api()->put(u"/projects/"_s + projectId + u"/layout/material-prices"_s,
        layouteditorfixture::Json { { "sheet_plywood", 9 } }));
    openEditor(projectId);
    MaterialCostDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(priceField(dialog, u"sheet_plywood"_s), nullptr);
    // The field exists but is hidden. isVisibleTo() looks at the hiding between the field and the
    // dialog, so the answer does not depend on the dialog's own state on the screen.
    EXPECT_FALSE(priceField(dialog, u"sheet_plywood"_s)->isVisibleTo(dialog));
    ASSERT_NE(priceField(dialog, u"sheet_carcass"_s), nullptr);
    EXPECT_FALSE(button(dialog, "matcost-quote")->isEnabled());
    EXPECT_TRUE(textOf(dialog, u"matcost-line-sheet_carcass"_s).endsWith(u" · Not priced"_s));

    // A lone comma is no price; the total follows the typing.
    QTest::keyClicks(priceField(dialog, u"sheet_carcass"_s), u","_s);
    EXPECT_FALSE(button(dialog, "matcost-quote")->isEnabled());
    priceField(dialog, u"sheet_carcass"_s)->clear();
    QTest::keyClicks(priceField(dialog, u"sheet_carcass"_s), u"60"_s);
    // The comma is taken as the decimal point: this is stored as 2.5 and comes back as "2.5" at
    // the next opening.
    QTest::keyClicks(priceField(dialog, u"hinge"_s), u"2,5"_s);
    QTest::keyClicks(priceField(dialog, u"markup"_s), u"10"_s);
    EXPECT_TRUE(textOf(dialog, u"matcost-line-sheet_carcass"_s).contains(u" × $60.00 = $"_s))
        << textOf(dialog, u"matcost-line-sheet_carcass"_s).toStdString();
    EXPECT_TRUE(button(dialog, "matcost-quote")->isEnabled());
    const QString total = textOf(dialog, u"matcost-total"_s);
    EXPECT_NE(total, u"$0.00"_s);
    // The markup typed above the total is part of it.
    priceField(dialog, u"markup"_s)->clear();
    // Without the markup the total has to change, and typing the same 10 again has to bring back
    // the same total. The total is thus worked out from the current fields and does not build up
    // with each edit.
    EXPECT_NE(textOf(dialog, u"matcost-total"_s), total);
    QTest::keyClicks(priceField(dialog, u"markup"_s), u"10"_s);
    EXPECT_EQ(textOf(dialog, u"matcost-total"_s), total);

    QTest::mouseClick(button(dialog, "matcost-save"), Qt::LeftButton);
    // Waits until the dialog is gone from the window's children, not merely hidden. The old
    // pointer must not be used after this; it is set anew by the next openDialog().
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return !window->findChild<MaterialCostDialog *>(u"materialCostDialog"_s); }));
    EXPECT_EQ(notice(), u"Material prices saved"_s);
    const layouteditorfixture::Json prices = storedPrices();
    EXPECT_EQ(prices["sheet_carcass"], 60);
    EXPECT_EQ(prices["hinge"], 2.5);
    EXPECT_EQ(prices["markup"], 10);
    EXPECT_EQ(prices["sheet_plywood"], 9); // not part of the save
    // No banding price was typed. The default makes a key that is absent and a key stored as null
    // read alike, and both count as no price.
    EXPECT_TRUE(prices.value("banding", layouteditorfixture::Json()).is_null());

    // The next opening shows what was stored, then the quote leaves for the catalog quote.
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(priceField(dialog, u"sheet_carcass"_s)->text(), u"60"_s);
    EXPECT_EQ(priceField(dialog, u"hinge"_s)->text(), u"2.5"_s);
    EXPECT_EQ(textOf(dialog, u"matcost-total"_s), total);
    QTest::mouseClick(button(dialog, "matcost-quote"), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return location().startsWith(u"/catalog/quote?projectId="_s + projectId);
    })) << location().toStdString();
}

TEST_F(MaterialCostDialogTest, ASaveTheBackendRefusesIsToldAndKeepsTheTypedPrices)
{
    openEditor(projectId);
    MaterialCostDialog *dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClicks(priceField(dialog, u"sheet_carcass"_s), u"60"_s);
    // The project is removed elsewhere while the dialog is open: the backend refuses the prices.
    testsupport::awaitTask(api()->deleteRequest(u"/projects/"_s + projectId));
    QTest::mouseClick(button(dialog, "matcost-save"), Qt::LeftButton);
    // The failure shows over the dialog, which stays open.
    const auto shown = [&] {
        // The notice is looked up on the dialog, not on the editor's window, since it has to
        // appear above the dialog the user is working in.
        ui::SnackBar *bar = ui::SnackBar::current(dialog);
        return bar ? bar->message() : QString();
    };
    ASSERT_TRUE(testsupport::waitUntil([&] { return !shown().isEmpty(); }));
    EXPECT_EQ(shown(), u"Resource not found"_s);
    ASSERT_TRUE(window->findChild<MaterialCostDialog *>(u"materialCostDialog"_s));
    EXPECT_EQ(priceField(dialog, u"sheet_carcass"_s)->text(), u"60"_s);
    // The button may come back a little after the notice, hence the wait. Once it is enabled, the
    // user can try again with the prices still in place.
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return button(dialog, "matcost-save")->isEnabled(); }));
}

TEST_F(MaterialCostDialogTest, ReadsInEveryLanguageAndTheme)
{
    const std::vector<std::pair<const char *, QLocale>> languages {
        { "en", QLocale(QLocale::English) },
        { "pt", QLocale(QLocale::Portuguese, QLocale::Brazil) }, { "es", QLocale(QLocale::Spanish) }
    };
    for (const auto &[name, locale] : languages) {
        openEditor(projectId, QSize(1280, 800), locale);
        MaterialCostDialog *dialog = openDialog();
        ASSERT_NE(dialog, nullptr) << name;
        // Both themes are applied to the same open dialog, so its texts must follow a change of
        // theme and not only the theme it was opened with.
        for (const bool dark : { false, true }) {
            ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
            // The layouts settle before the picture is taken, so that the image and the contrast
            // check see the final positions.
            testsupport::settleLayouts();
            const QString file = u"material-cost-"_s + QString::fromLatin1(name)
                + (dark ? u"-dark"_s : u"-light"_s);
            EXPECT_TRUE(
                dialog->grab().save(QDir(testsupport::renderFolder()).filePath(file + u".png"_s)));
            EXPECT_EQ(testsupport::unreadableTexts(dialog->surface()), QStringList())
                << file.toStdString();
        }
        // The theme is shared by the whole application, so light is put back before the next
        // language opens its editor.
        ui::applyTheme(ui::Theme::light());
        dialog->reject();
        delete window;
        // Each language needs an editor of its own. The pointer is cleared after the delete, so
        // nothing can reach the old window before openEditor() runs again.
        window = nullptr;
    }
}

} // namespace
