// Renders the shared notices, dialogs and loaders in both themes and the three languages into
// build/ui-renders/shell-kit-*.png, for people to look at.

#include "core/theme/app_theme.h"
#include "core/theme/tv_colors.h"
#include "core/utils/time/app_clock.h"
#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/invoices_field_completion_app_shell.h"
#include "l10n/texts/quote_page_project_form.h"
#include "l10n/texts/shared_view_invoice_field_work_texts.h"
#include "l10n/texts/support_field_workflow_workspace.h"
#include "presentation/common/feedback/snack_bar_helper.h"
#include "presentation/common/media/avatar_action_tile.h"
#include "presentation/common/shell/impersonation_banner.h"
#include "presentation/common/shell/offline_banner.h"
#include "presentation/common/widgets/cards/settings_card.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"
#include "presentation/common/widgets/dialogs/dialog_header.h"
#include "presentation/common/widgets/embedded_screen_dialog.h"
#include "presentation/common/widgets/glass_panel.h"
#include "presentation/common/widgets/images/app_logo.h"
#include "presentation/common/widgets/settings_scope_chip.h"
#include "presentation/common/widgets/status/app_loader.h"
#include "presentation/common/widgets/status/concierge_prefill_banner.h"
#include "presentation/common/widgets/status/glass_alert.h"
#include "presentation/common/widgets/status/info_banner.h"
#include "presentation/common/widgets/status/loading_overlay.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"
#include "presentation/common/widgets/status/slide_down_banner.h"
#include "presentation/common/widgets/tables/bulk_delete.h"

#include "ui/theme_controller.h"

#include "../../../core/theme/app_theme_for_tests.h"
#include "support/render_folder.h"
#include "support/wait.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace shellkitrendertest {

// One theme and language in which each of the pictures below is made.
struct RenderCase {
    // Goes into the picture's file name as it stands, and into the test's name with the dashes
    // replaced.
    const char *name;
    bool dark;
    QLocale locale;
};

// The mark stands complete from 1.12 s into its 1.6 s cycle.
bool markStandsComplete(const LottieLoader *mark)
{
    // 1.12 s of 1.6 s is 0.7 of the cycle, so this holds for its last 0.48 s.
    return mark->progress() >= 0.7;
}

// Gives each test an empty window in the case's theme and language. A test fills it, lets queued
// work run and saves what grab() returns. The expectations only cover that a picture was written,
// so a changed look does not fail; it has to be seen in the picture.
class ShellKitRender : public testing::TestWithParam<RenderCase> {
protected:
    void SetUp() override
    {
        // Comes first, because the ground colour below is read from the theme in force, as the
        // widgets a test makes later may do.
        testsupport::applyAppTheme(GetParam().dark);
        window.setAutoFillBackground(true);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, TvColors::of(ui::theme())[u"ground"]);
        window.setPalette(palette);
        window.resize(900, 760);
    }
    // The theme belongs to the whole application, so it is put back to light for the tests that
    // run afterwards.
    void TearDown() override { ui::applyTheme(ui::Theme::light()); }

    // Builds the path from the subject and the case: "notices" in "light-en" becomes
    // shell-kit-notices-light-en.png. Two pictures of one case need different subjects, or the
    // later one overwrites the earlier.
    [[nodiscard]] QString file(const QString &what) const
    {
        return testsupport::renderFolder()
            + u"/shell-kit-%1-%2.png"_s.arg(what, QString::fromLatin1(GetParam().name));
    }

    // A dialog is a window of its own over the application's: drawn over its picture.
    [[nodiscard]] QImage pictureWith(QWidget *over)
    {
        // Ends running animations before the grab, so the picture shows the dialog in its final
        // state and not halfway in.
        testsupport::finishAnimations(*over);
        testsupport::runQueuedWork();
        QImage picture = window.grab().toImage();
        // Both positions are on the screen, so their difference is the place within the window: a
        // dialog at 300, 200 over a window at 100, 50 is drawn at 200, 150. The painter is a
        // temporary and finishes with this statement, before the image is returned.
        QPainter(&picture).drawPixmap(over->pos() - window.pos(), over->grab());
        return picture;
    }

    QWidget window;
    // Follows `window`, whose address it takes, and so is destroyed before it. The locale is in
    // place before the test body asks for its texts.
    LocalizationScope scope { &window, GetParam().locale };
};

TEST_P(ShellKitRender, BannersSnackBarsAndLoaders)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    auto *layout = new QVBoxLayout(&window);
    // The wide top margin leaves room for the banner that slides in over the layout and comes to
    // rest at y 8.
    layout->setContentsMargins(24, 110, 24, 24);
    layout->setSpacing(12);
    const QList<InfoBannerType> types { InfoBannerType::info, InfoBannerType::warning,
        InfoBannerType::error, InfoBannerType::success, InfoBannerType::neutral };
    for (const InfoBannerType type : types) {
        InfoBanner::Options options;
        options.type = type;
        // Only the warning has a title and only the success is a card, so the five banners show
        // these variants as well as the types.
        options.title = type == InfoBannerType::warning ? texts::whatHappensNext(l10n) : QString();
        options.message = texts::conciergePrefillBannerBody(l10n);
        options.card = type == InfoBannerType::success;
        layout->addWidget(new InfoBanner(options));
    }
    auto *badges = new QHBoxLayout;
    badges->addWidget(new PulsingUnreadBadge(true, 5));
    // Three digits, to show how the badge holds a count wider than the 5 beside it.
    badges->addWidget(new PulsingUnreadBadge(true, 120, {}, QColor(0xFF2B5A86)));
    badges->addWidget(new PulsingUnreadBadge(false, 7, u"chat_bubble_outline"_s));
    auto *loader = new AppLoader(40, texts::usingCachedData(l10n));
    badges->addWidget(loader);
    badges->addStretch();
    layout->addLayout(badges);
    layout->addStretch();
    window.show();

    SlideDownBanner::Options card;
    card.title = u"Ana Souza"_s;
    card.message = texts::conciergePrefillBannerTitle(l10n);
    // Is a child of the window but not in its layout, so it lies over the column and moves freely.
    auto *slide = new SlideDownBanner(card, &window);
    // Waits up to a second for the banner to reach its resting place. The result is not checked:
    // if it is late, the picture simply shows it on its way.
    testsupport::waitUntil([&] { return slide->y() == 8; }, 1s);
    // The mark is drawn in stages, so a grab at a random moment could show it unfinished.
    testsupport::waitUntil([loader] { return markStandsComplete(loader->mark()); });
    // Shown after both waits, so only the queued work lies between it and the first picture.
    SnackBarHelper::showError(
        &window, texts::errorOccurred(l10n), {}, SnackBarAction { texts::tryAgain(l10n), {} });
    testsupport::runQueuedWork();
    const QImage image = window.grab().toImage();
    EXPECT_TRUE(image.save(file(u"notices"_s)));
    // The same widgets at a wide and a narrow width, with the width added to the file name. The
    // mark is not waited for again and may be at another point of its cycle.
    for (const int width : { 1280, 500 }) {
        window.resize(width, 760);
        testsupport::runQueuedWork();
        EXPECT_TRUE(window.grab().toImage().save(file(u"notices-"_s + QString::number(width))));
    }
}

TEST_P(ShellKitRender, LogosSettingsCardAndAvatarTiles)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(16);
    auto *logos = new QHBoxLayout;
    logos->addWidget(new AppLogo(48, AppLogoVariant::color));
    logos->addWidget(new AppLogo(48, AppLogoVariant::horizontal));
    logos->addStretch();
    layout->addLayout(logos);
    auto *line = new QLabel(texts::conciergePrefillBannerBody(l10n));
    // Without wrapping, the whole text would be the label's least width and could push the window
    // wider than the 900 set for the picture.
    line->setWordWrap(true);
    layout->addWidget(new SettingsCard(
        texts::usingCachedData(l10n), u"storage"_s, { line }, SettingsScope::company, &window));
    auto *tiles = new QHBoxLayout;
    tiles->addWidget(new AvatarActionTile(u"photo_library"_s, texts::tryAgain(l10n), false));
    tiles->addWidget(
        new AvatarActionTile(u"delete"_s, texts::conciergePrefillBannerTitle(l10n), true));
    layout->addLayout(tiles);
    layout->addStretch();
    window.show();
    testsupport::runQueuedWork();
    EXPECT_TRUE(window.grab().toImage().save(file(u"logos-settings-card"_s)));
}

TEST_P(ShellKitRender, ConfirmationDialogAndLoadingOverlay)
{
    window.show();
    const AppLocalizations l10n = AppLocalizations::of(&window);
    ConfirmationDialogOptions options = ConfirmationDialog::deleteOptions(&window);
    options.details = texts::conciergePrefillBannerBody(l10n);
    ConfirmationDialogView dialog(
        texts::deleteSelected(l10n), texts::offlineMode(l10n), options, &window);
    dialog.show();
    testsupport::runQueuedWork();
    // Grabs the dialog by itself, without the window behind it.
    EXPECT_TRUE(dialog.grab().toImage().save(file(u"confirmation"_s)));
    dialog.hide();

    // Handed to the overlay in place of the real clock, so its time moves on only when the test
    // advances it.
    auto clock = std::make_shared<ManualClock>();
    const auto close = showLoadingOverlay(&window, texts::usingCachedData(l10n), 5s, clock);
    clock->advance(500);
    // Time has been moved on, but the overlay still appears through the event loop, so it is
    // awaited before its mark is looked up.
    testsupport::waitUntil(
        [&] { return window.findChild<QWidget *>(u"loadingOverlay"_s) != nullptr; }, 1s);
    const auto *overlayMark
        = window.findChild<QWidget *>(u"loadingOverlay"_s)->findChild<LottieLoader *>();
    // The mark runs in real time, unlike the manual clock, and has to be waited for.
    testsupport::waitUntil([overlayMark] { return markStandsComplete(overlayMark); });
    EXPECT_TRUE(window.grab().toImage().save(file(u"loading-overlay"_s)));
    // showLoadingOverlay returned this function; calling it takes the overlay down while the
    // window is still there.
    close();
}

// A screen in the embedded dialog, and the bulk delete's progress, at a laptop's width and a
// phone's.
TEST_P(ShellKitRender, EmbeddedScreenAndBulkDeleteProgress)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    window.show();
    for (const int width : { 1280, 500 }) {
        window.resize(width, 720);
        auto *screen = new QLabel(texts::conciergePrefillBannerBody(l10n));
        screen->setAlignment(Qt::AlignCenter);
        // Returns while the dialog is open, which is what lets the test take its picture.
        EmbeddedScreenDialog *embedded = showEmbeddedScreenDialog(&window, screen);
        EXPECT_TRUE(pictureWith(embedded).save(file(u"embedded-"_s + QString::number(width))));
        // Removed before the next dialog, which would otherwise open over it, and so that the next
        // width gets a fresh one.
        delete embedded;

        // Lives for one round only, so each width starts with a new dialog.
        BulkDeleteProgressDialog progress(texts::deleteSelected(l10n), 10, &window);
        // 3 of 10 gives a bar that is partly filled, neither empty nor complete.
        progress.setFinished(3);
        progress.show();
        EXPECT_TRUE(
            pictureWith(&progress).save(file(u"bulk-delete-progress-"_s + QString::number(width))));
    }
}

TEST_P(ShellKitRender, ConfirmationDialogOnANarrowWindow)
{
    // Sized before the dialog is made, so it opens over a window that is already narrow.
    window.resize(420, 560);
    window.show();
    const AppLocalizations l10n = AppLocalizations::of(&window);
    ConfirmationDialogOptions options;
    options.confirmLabel = texts::setUpBusiness(l10n);
    options.cancelLabel = texts::cancel(l10n);
    options.iconName = u"lock_open"_s;
    ConfirmationDialogView dialog(
        texts::setUpBusiness(l10n), texts::setUpCompanyToUnlock(l10n), options, &window);
    dialog.show();
    EXPECT_TRUE(pictureWith(&dialog).save(file(u"confirmation-narrow"_s)));
    for (const int width : { 1280, 500 }) {
        window.resize(width, 560);
        // Hidden and shown again, so the dialog opens anew for the width just set instead of
        // staying as it was laid out before.
        dialog.hide();
        dialog.show();
        EXPECT_TRUE(pictureWith(&dialog).save(file(u"confirmation-"_s + QString::number(width))));
    }
    dialog.hide();
}

TEST_P(ShellKitRender, StatusBanners)
{
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    // Each entry holds whether the app is online, the sync status and the number of pending
    // operations. Together they cover offline with and without pending work, and online while
    // syncing, partly synced and failed.
    const QList<std::tuple<bool, SyncStatus, qint64>> states { { false, SyncStatus::Idle, 0 },
        { false, SyncStatus::Idle, 3 }, { false, SyncStatus::Syncing, 3 },
        { true, SyncStatus::Syncing, 0 }, { true, SyncStatus::Partial, 2 },
        { true, SyncStatus::Error, 0 } };
    for (const auto &[online, sync, pending] : states) {
        // One bar for each state, stacked in the same layout, so a single picture compares them
        // all.
        auto *bar = new OfflineBanner(&window);
        OfflineModeState state;
        state.isOnline = online;
        state.syncStatus = sync;
        state.pendingOperations = pending;
        bar->setState(state);
        layout->addWidget(bar);
    }
    layout->addWidget(new ConciergePrefillBanner(&window));
    auto *impersonation = new ImpersonationBanner({}, &window);
    impersonation->setImpersonation(true, u"Ana Souza"_s);
    layout->addWidget(impersonation);
    layout->addStretch();
    window.resize(800, 560);
    window.show();
    testsupport::runQueuedWork();
    EXPECT_TRUE(window.grab().toImage().save(file(u"status-banners"_s)));
    for (const int width : { 1280, 500 }) {
        window.resize(width, 560);
        testsupport::runQueuedWork();
        EXPECT_TRUE(
            window.grab().toImage().save(file(u"status-banners-"_s + QString::number(width))));
    }
}

TEST_P(ShellKitRender, DialogHeaders)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->setSpacing(16);
    // The two headers differ in two ways at once: the plain one also has its close button
    // disabled.
    for (const bool plain : { false, true }) {
        DialogHeader::Options options;
        options.title = texts::deleteSelected(l10n);
        options.subtitle = texts::conciergePrefillBannerBody(l10n);
        options.iconName = u"delete_outline"_s;
        options.plain = plain;
        options.closeEnabled = !plain;
        layout->addWidget(new DialogHeader(options));
    }
    layout->addStretch();
    window.resize(600, 260);
    window.show();
    testsupport::runQueuedWork();
    EXPECT_TRUE(window.grab().toImage().save(file(u"dialog-headers"_s)));
}

TEST_P(ShellKitRender, GlassSurfaces)
{
    const AppLocalizations l10n = AppLocalizations::of(&window);
    // Made without a parent; it comes under the window through the nested panels added to the
    // layout further down.
    auto *page = new QWidget;
    auto *column = new QVBoxLayout(page);
    column->addWidget(new GlassBar(new QLabel(texts::offlineMode(l10n)), false, true));
    column->addWidget(new SettingsScopeTitle(texts::tryAgain(l10n), SettingsScope::company, page));
    column->addWidget(
        new SettingsScopeTitle(texts::usingCachedData(l10n), SettingsScope::personal, page));
    for (const AlertTone tone : { AlertTone::info, AlertTone::success, AlertTone::warning,
             AlertTone::danger, AlertTone::neutral }) {
        auto *text = new QLabel(texts::conciergePrefillBannerBody(l10n));
        // The text has to wrap, or the longest translation would set the width of the whole
        // column.
        text->setWordWrap(true);
        column->addWidget(new GlassAlert(text, {}, tone, QMargins(12, 8, 12, 8), 8));
    }
    column->addStretch();
    auto *layout = new QVBoxLayout(&window);
    // Without margins the glass background reaches the window's edges, and no plain ground shows
    // around it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AppGlassBackground(
        new GlassMasterDetail(page, new QLabel(texts::whatHappensNext(l10n)))));
    window.resize(900, 520);
    window.show();
    testsupport::runQueuedWork();
    EXPECT_TRUE(window.grab().toImage().save(file(u"glass"_s)));
    // The same page once more with extra width, to show how the master and detail panes share it.
    window.resize(1280, 520);
    testsupport::runQueuedWork();
    EXPECT_TRUE(window.grab().toImage().save(file(u"glass-1280"_s)));
}

// Two themes times three languages: every test above runs six times and writes its pictures under
// six names.
INSTANTIATE_TEST_SUITE_P(ThemesAndLanguages, ShellKitRender,
    testing::Values(RenderCase { "light-en", false, QLocale(QLocale::English) },
        RenderCase { "dark-en", true, QLocale(QLocale::English) },
        RenderCase { "light-pt_BR", false, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "dark-pt_BR", true, QLocale(QLocale::Portuguese, QLocale::Brazil) },
        RenderCase { "light-es", false, QLocale(QLocale::Spanish) },
        RenderCase { "dark-es", true, QLocale(QLocale::Spanish) }),
    [](const auto &info) {
        std::string name = info.param.name;
        // Test names may hold only letters, digits and underscores, so "light-pt_BR" becomes
        // "light_pt_BR" here, while the file name keeps its dash.
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

} // namespace shellkitrendertest
