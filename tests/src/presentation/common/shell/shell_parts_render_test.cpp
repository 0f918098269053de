// Renders the access wall, the settings rows, the facility switcher, the message and
// notification cards, the update dialog and the shortcuts help in both themes and the three
// languages into build/ui-renders/shell-parts-*.png, and checks that their texts can be read.

#include "core/network/facility_scope_cache.h"
#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "l10n/localization_scope.h"
#include "presentation/common/chat/message_notification_banner.h"
#include "presentation/common/company/facilities_list_provider.h"
#include "presentation/common/company/facility_scope_helper_text.h"
#include "presentation/common/company/facility_scope_switcher.h"
#include "presentation/common/notifications/in_app_notification_banner.h"
#include "presentation/common/permissions/access_denied_wall.h"
#include "presentation/common/settings/settings_nav_tile.h"
#include "presentation/common/shell/shortcuts_help_dialog.h"
#include "presentation/common/shell/windows_update_dialog.h"

#include "../../../core/providers/scratch_container.h"

#include "support/render_folder.h"

#include "prefs/preferences.h"
#include "support/text_contrast.h"
#include "support/wait.h"
#include "support/wider_than_window.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "http/client.h"
#include "ui/theme_controller.h"

#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace shellpartsrendertest {

// The name goes into the PNG file name as it stands and, with its dashes replaced, into the test's
// name.
struct RenderCase {
    const char *name;
    bool dark;
    QLocale locale;
};

// Puts each part into one plain window that carries the case's theme and language, then saves a
// picture of it and checks its texts. The container comes from the base class, so a test can
// override providers before it builds its widgets.
class ShellPartsRender : public providertest::ScratchContainer,
                         public testing::TestWithParam<RenderCase> {
protected:
    // The theme has to be applied first, because the palette below reads its surface colour from
    // ui::theme(). In the other order a dark case would be drawn on the colour of the theme before
    // it.
    void SetUp() override
    {
        testsupport::applyAppTheme(GetParam().dark);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, ui::theme().colors.surface);
        window.setPalette(palette);
    }
    void TearDown() override
    {
        // The helper text's cache and the applied theme are shared by the whole process, so both
        // are put back here. Otherwise a dark case would leave its theme to whichever test runs
        // next.
        FacilityScopeHelperText::resetCache();
        ui::applyTheme(ui::Theme::light());
    }

    // Saves the window and checks that every text on it can be read.
    void save(QWidget *shown, const QString &what)
    {
        // Animations are brought to their end and queued work is run before the picture is taken,
        // so that it shows the settled widget and not a half-faded or half-laid-out one.
        testsupport::finishAnimations(*shown);
        testsupport::runQueuedWork();
        // For example, "access-wall-500" in the case "dark-en" gives
        // shell-parts-access-wall-500-dark-en.png.
        const QString file = testsupport::renderFolder()
            + u"/shell-parts-%1-%2.png"_s.arg(what, QString::fromLatin1(GetParam().name));
        // A picture that can't be written fails the test but doesn't end it, so the texts are
        // still checked.
        EXPECT_TRUE(shown->grab().save(file));
        const QStringList unreadable = testsupport::unreadableTexts(shown);
        EXPECT_TRUE(unreadable.isEmpty()) << file.toStdString() << ":\n"
                                          << unreadable.join(u'\n').toStdString();
    }

    QWidget window;
    // Declared after the window because it is given the window's address; members are destroyed in
    // reverse, so it also goes before the window does.
    LocalizationScope scope { &window, GetParam().locale };
};

TEST_P(ShellPartsRender, AccessWall)
{
    window.resize(800, 520);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new AccessDeniedWall(container, u"Reports"_s, u"reports.view"_s));
    window.show();
    save(&window, u"access-wall"_s);
    for (const int width : { 1280, 500 }) {
        // A window with a layout doesn't shrink below what the layout needs. Content too wide for
        // 500 pixels would therefore keep the window wider, and the width comparison after the
        // picture would notice it.
        window.resize(width, 720);
        save(&window, u"access-wall-%1"_s.arg(width));
        // The three ways out fit a phone's width: they take a second row rather than more room.
        EXPECT_EQ(window.width(), width);
        EXPECT_TRUE(testsupport::widerThanWindow(&window).isEmpty())
            << testsupport::widerThanWindow(&window).join(u", "_s).toStdString();
    }
}

TEST_P(ShellPartsRender, SettingsRowsAndFacilitySwitcher)
{
    // Two fixed facilities stand in for the fetched list. The id made active below, f2, has to be
    // one of them for the switcher to have a name to show.
    container.overrideWithValue(facilitiesListProvider(true),
        QList<Facility> { Facility { .id = u"f1"_s, .name = u"Main Street Workshop"_s },
            Facility { .id = u"f2"_s, .name = u"Harbour Showroom"_s } });
    // Awaited before the switcher is built, so that the first picture already has the active
    // facility.
    testsupport::awaitTask(container.read(facilityScopeCacheProvider)->setActiveFacility(u"f2"_s));
    // The hint under the switcher has a check of its own; closed here, as after its first run.
    preferences.store().setBool(QString::fromLatin1(FacilityScopeHelperText::kDismissedKey), true);
    window.resize(520, 420);
    auto *layout = new QVBoxLayout(&window);
    auto *switcher = new FacilityScopeSwitcher(container, false, &window);
    layout->addWidget(switcher);
    layout->addWidget(new SettingsNavTile(container,
        { .icon = u"calendar_month"_s,
            .title = u"Calendar"_s,
            .subtitle = u"Working hours and time slots"_s,
            .route = u"/settings/calendar"_s,
            .scope = SettingsScope::company }));
    // The rows cover the states side by side: a usable row with a subtitle, a disabled one
    // without, and below them a row inside a locked scope.
    layout->addWidget(new SettingsNavTile(container,
        { .icon = u"sms"_s, .title = u"SMS"_s, .enabled = false, .route = u"/settings/sms"_s }));
    auto *locked = new SettingsLockScope(true);
    auto *lockedRows = new QVBoxLayout(locked);
    // Without margins of its own, the locked row lines up with the rows above it.
    lockedRows->setContentsMargins({});
    lockedRows->addWidget(new SettingsNavTile(container,
        { .icon = u"receipt_long"_s,
            .title = u"Document numbering for quotes, invoices, orders, purchase orders, "
                     u"delivery notes and receipts of every facility of the company"_s,
            .subtitle = u"Quotes, invoices and orders"_s,
            .route = u"/settings/numbering"_s }));
    layout->addWidget(locked);
    // The stretch takes the spare height, which keeps the rows together at the top.
    layout->addStretch();
    window.show();
    save(&window, u"settings-and-facility"_s);
    for (const int width : { 1280, 500 }) {
        window.resize(width, 420);
        save(&window, u"settings-and-facility-%1"_s.arg(width));
    }
}

TEST_P(ShellPartsRender, MessageAndNotificationCards)
{
    window.show();
    for (const int width : { 1280, 500 }) {
        window.resize(width, 260);
        Message message;
        message.type = MessageType::File;
        message.fileName = u"oak-kitchen-plan.pdf"_s;
        // The window is the card's parent and so its owner, which is why no pointer is kept.
        new MessageNotificationBanner(
            { message, u"Ana Souza"_s, std::nullopt, u"c1"_s, ConversationSource::WidgetChat }, {},
            {}, &window);
        save(&window, u"message-card-%1"_s.arg(width));
        // The message card is deleted before the notification card is made, since both lie on the
        // same window and would end up in one picture. Looking for the base type finds a card of
        // either kind.
        qDeleteAll(window.findChildren<SlideDownBanner *>());
        new InAppNotificationBanner(AppNotification { .id = u"n1"_s,
                                        .type = NotificationType::QuoteAccepted,
                                        .title = u"Quote accepted"_s,
                                        .message = u"Oak kitchen for the Souza family"_s },
            {}, {}, &window);
        save(&window, u"notification-card-%1"_s.arg(width));
        // Clears the window again, so that the next width starts without a card.
        qDeleteAll(window.findChildren<SlideDownBanner *>());
    }
}

TEST_P(ShellPartsRender, UpdateDialog)
{
    window.show();
    // The size and the three lines of notes are filled in so that the dialog has its optional
    // parts to draw too.
    UpdateInfo update { .releaseTag = u"1.9.0-build230"_s,
        .installerUrl = u"https://example.invalid/Setup.exe"_s,
        .notes = u"Faster quote pages.\nA new calendar view.\nFixes for the kanban board."_s,
        .installerSize = 5347737 };
    // This test opens and draws the dialog but presses nothing in it, so the service gets no clock
    // and no launcher.
    auto service = std::make_shared<WindowsUpdateService>(WindowsUpdateService::Settings {},
        std::make_shared<http::Client>(http::BaseOptions {}), nullptr,
        std::make_shared<RefusingInstallerVerifier>(), nullptr);
    for (const int width : { 1280, 500 }) {
        window.resize(width, 720);
        auto *dialog = new WindowsUpdateDialog(update, service, &window);
        dialog->open();
        save(dialog, u"update-dialog-%1"_s.arg(width));
        // Deleted at once rather than closed, so that nothing of it is left when the next width is
        // set.
        delete dialog;
    }
}

// Over a wide and a narrow window: every category stays inside the dialog, which stays inside
// the window.
TEST_P(ShellPartsRender, ShortcutsHelp)
{
    for (const int width : { 1280, 500 }) {
        // Adds the width to a failure message, since both rounds run the same checks.
        SCOPED_TRACE(width);
        window.resize(width, 760);
        window.show();
        auto *dialog = showShortcutsHelpDialog(&window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The surface's position is translated into the window's coordinates, because its own
        // geometry is relative to its parent and couldn't be compared with the window's rectangle.
        const QRect surface(dialog->surface()->mapTo(&window, QPoint()), dialog->surface()->size());
        EXPECT_TRUE(window.rect().contains(surface));
        // The limit matters at 1280; at 500 the window's own edge is the tighter one.
        EXPECT_LE(surface.width(), 600);
        save(dialog, u"shortcuts-help-"_s + QString::number(width));
        dialog->close();
    }
}

// Two themes times three languages make six cases, and each of the five tests above runs once for
// each, thirty runs in all.
INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, ShellPartsRender,
    testing::Values(RenderCase { "light-en", false, QLocale(QLocale::English) },
        RenderCase { "dark-en", true, QLocale(QLocale::English) },
        RenderCase { "light-pt_BR", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt_BR", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish) }),
    [](const auto &info) {
        std::string name = info.param.name;
        // GoogleTest accepts letters, digits and underscores in a test's name, so "light-pt_BR"
        // becomes "light_pt_BR" here, while the file name keeps its dash.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace shellpartsrendertest
