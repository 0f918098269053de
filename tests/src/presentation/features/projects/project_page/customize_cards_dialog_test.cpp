#include "presentation/common/projects/project_detail_card_id.h"
#include "presentation/features/projects/project_page/customize_cards_dialog.h"
#include "presentation/features/projects/project_page/project_detail_preferences_provider.h"

#include "core/providers/shared_state_providers.h"
#include "core/storage/preferences_source.h"
#include "l10n/localization_scope.h"

#include "support/render_folder.h"
#include "support/temporary_data_folder.h"
#include "support/wait.h"

#include "prefs/preferences.h"
#include "state/container.h"
#include "ui/dialog.h"
#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QImage>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace customizecardsdialogtest {

using Card = ProjectDetailCardId;

// The middle of the tick at the left of the list's row `row`, in the list's view.
QPoint tickOf(QListWidget *list, int row)
{
    const QRect rect = list->visualItemRect(list->item(row));
    return { rect.left() + ui::theme().spacing.sm + 9, rect.center().y() };
}

// The colour of the dialog's picture at a point of the list's view.
QColor shownAt(QWidget *dialog, QListWidget *list, QPoint point)
{
    const QImage picture = dialog->grab().toImage();
    return picture.pixelColor(list->viewport()->mapTo(dialog, point) * picture.devicePixelRatio());
}

// The dialog's ticks, light and dark, in the theme's colours: a hidden card's box is empty, a
// shown card's is filled with the primary; a click on a box shows or hides its card.
TEST(CustomizeCardsDialog, TicksInTheThemesColoursAndAClickOnABoxShowsItsCard)
{
    testsupport::TemporaryDataFolder folder;
    prefs::Preferences store(folder.filePath(u"prefs.ini"_s));
    state::Container container;
    container.overrideWithValue(preferencesSourceProvider,
        std::make_shared<PreferencesSource>([&store]() -> prefs::Preferences & { return store; }));
    const Card hidden = allProjectDetailCards().first();
    container.notifier(projectDetailPreferencesProvider)->toggle(hidden);
    QWidget window;
    window.resize(800, 700);
    new LocalizationScope(&window, QLocale(QLocale::English));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto task = customizeProjectCards(&window, container, {});
    ui::Dialog *dialog = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        dialog = window.findChild<ui::Dialog *>(u"customizeCardsDialog"_s);
        return dialog && dialog->isVisible();
    }));
    auto *list = dialog->findChild<QListWidget *>(u"customizeCardsList"_s);
    ASSERT_NE(list, nullptr);
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        testsupport::settleWindow(*dialog);
        const QString theme = dark ? u"dark"_s : u"light"_s;
        EXPECT_TRUE(dialog->grab().save(
            testsupport::renderFolder() + u"/customize-cards-"_s + theme + u".png"_s));
        // No square of black anywhere in the rows, ticked or not.
        const QImage picture = dialog->grab().toImage();
        const QRect rows(list->viewport()->mapTo(dialog, QPoint()), list->viewport()->size());
        int black = 0;
        for (int y = rows.top(); y <= rows.bottom(); ++y) {
            for (int x = rows.left(); x <= rows.right(); ++x) {
                const QColor pixel = picture.pixelColor(QPoint(x, y) * picture.devicePixelRatio());
                black += pixel.red() < 8 && pixel.green() < 8 && pixel.blue() < 8;
            }
        }
        EXPECT_EQ(black, 0) << theme.toStdString();
        const QPoint emptyBox = tickOf(list, 0);
        const QColor behind = shownAt(dialog, list, emptyBox + QPoint(list->width() - 60, 0));
        EXPECT_EQ(shownAt(dialog, list, emptyBox), behind) << theme.toStdString();
        // Off the mark, inside the filled box.
        EXPECT_EQ(
            shownAt(dialog, list, tickOf(list, 1) + QPoint(-6, -6)), ui::theme().colors.primary)
            << theme.toStdString();
    }
    ui::applyTheme(ui::Theme::light());

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, tickOf(list, 0));
    EXPECT_TRUE(testsupport::waitUntil(
        [&] { return !container.read(projectDetailPreferencesProvider).isHidden(hidden); }));
    dialog->reject();
}

} // namespace customizecardsdialogtest
