/*
 * Puts the sheet size dialog and the export menu on screen once for every Look, a pairing of theme
 * and language, and saves a picture of each. The fixture sets the theme and the language, and the
 * tests add their widget to its window and wait until it shows before grabbing it. The dialog's
 * texts are also checked for legibility, the menu's cutting plan entry for having a text.
 */
#include "presentation/features/layout/shop/layout_export_menu.h"
#include "presentation/features/layout/shop/sheet_size_dialog.h"

#include "../../../../core/providers/scratch_container.h"
#include "../../../../features/layout/shop/kitchen_fixtures.h"
#include "core/providers/shared_state_providers.h"
#include "l10n/localization_scope.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "state/container.h"
#include "ui/theme_controller.h"

#include <QMenu>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace layout::testing_support {
namespace {

struct Look {
    const char *name;
    bool dark;
    QLocale locale;
};

class ShopDialogsRender : public testing::TestWithParam<Look> {
protected:
    ShopDialogsRender()
    {
        // The theme is shared by the whole process, so the destructor puts light back for
        // whichever test runs next.
        ui::applyTheme(GetParam().dark ? ui::Theme::dark() : ui::Theme::light());
        container.overrideWithValue(preferencesSourceProvider, preferences.source());
        window.resize(900, 640);
    }
    ~ShopDialogsRender() override { ui::applyTheme(ui::Theme::light()); }

    // For "sheet-size" under the look "dark-pt" the file is shop-sheet-size-dark-pt.png, so no
    // look overwrites another's picture.
    QString picture(const QString &what) const
    {
        return testsupport::renderFolder() + u"/shop-"_s + what + u'-'
            + QString::fromLatin1(GetParam().name) + u".png"_s;
    }

    // Order matters here: members are destroyed from the bottom up, so the window and the widgets
    // in it go before the container they were given, and the container goes before the preferences
    // it was pointed at.
    providertest::ScratchPreferences preferences;
    state::Container container;
    QWidget window;
    LocalizationScope scope { &window, GetParam().locale };
};

TEST_P(ShopDialogsRender, TheSheetSizeDialogReads)
{
    window.show();
    auto *dialog = new SheetSizeDialog(container, &window);
    dialog->show();
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return dialog->isVisible() && dialog->width() > 0
            && dialog->findChild<QWidget *>(u"sheet-length"_s);
    }));
    testsupport::settleLayouts();
    dialog->grab().save(picture(u"sheet-size"_s));
    EXPECT_EQ(testsupport::unreadableTexts(dialog), QStringList());
    dialog->close();
}

TEST_P(ShopDialogsRender, TheFileMenuReads)
{
    auto *layout = new QVBoxLayout(&window);
    auto *menu = new LayoutExportMenu(
        container, LayoutExportSource { .doc = lKitchen().doc, .projectId = u"p1"_s });
    layout->addWidget(menu, 0, Qt::AlignTop | Qt::AlignLeft);
    window.show();
    QMenu *popup = menu->menu();
    popup->popup(menu->mapToGlobal(QPoint(0, menu->height())));
    ASSERT_TRUE(testsupport::waitUntil([&] { return popup->isVisible(); }));
    popup->grab().save(picture(u"file-menu"_s));
    EXPECT_FALSE(popup->findChild<QAction *>(u"layout-export-cutting-plan"_s)->text().isEmpty());
    popup->close();
}

INSTANTIATE_TEST_SUITE_P(Looks, ShopDialogsRender,
    testing::Values(Look { "light-en", false, QLocale(QLocale::English) },
        Look { "dark-en", true, QLocale(QLocale::English) },
        Look { "light-pt", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        Look { "dark-pt", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        Look { "light-es", false, QLocale(QLocale::Spanish) },
        Look { "dark-es", true, QLocale(QLocale::Spanish) }),
    [](const auto &info) {
        // Test names may hold only letters, digits and underscores, so "light-en" becomes
        // "light_en". A look's name needs a hyphen, since replace throws when find comes back
        // without a position.
        return std::string(info.param.name).replace(std::string(info.param.name).find('-'), 1, "_");
    });

} // namespace
} // namespace layout::testing_support
