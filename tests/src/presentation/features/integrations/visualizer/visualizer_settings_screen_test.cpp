/*
 * Drives the visualizer settings page with clicks and keys, then checks both what the page shows
 * and what was stored or sent to the browser. Some tests sign in to a backend and read the
 * settings back from it; the others script the replies by method and path to bring about refusals
 * and failed loads. Loading and saving finish later than the click that starts them, so the
 * helpers poll until a widget or state appears. Scripted replies have to be in place before the
 * page opens or a retry is clicked, because that is when they are asked for.
 */
#include "../../settings/settings_screen_fixture.h"

#include "core/providers/platform_providers.h"
#include "core/route_ids/route_id.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/widgets/images/app_image.h"
#include "presentation/features/integrations/visualizer/embed_origin_dialog.h"
#include "presentation/features/integrations/visualizer/visualizer_settings_screen.h"
#include "presentation/features/settings/home/settings_row_list.h"

#include "plugins/names.h"
#include "plugins/registry.h"
#include "plugins/url_launcher.h"
#include "support/cut_labels.h"
#include "support/wait.h"
#include "support/when_shown.h"
#include "support/wider_than_window.h"

#include "ui/buttons/button.h"
#include "ui/buttons/checkbox.h"
#include "ui/buttons/chip.h"
#include "ui/buttons/switch.h"
#include "ui/text_field.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace Qt::StringLiterals;

namespace visualizerscreentest {

using settingstest::Json;
using testsupport::ScriptedReply;
using testsupport::waitUntil;

/// The visualizer's page through the application's route table, with a browser of the test's
/// own that records what it is asked to open.
class VisualizerSettingsTest : public settingstest::SettingsScreenTest {
protected:
    // The override is set before a test opens the page, so a preview click reaches the recording
    // launcher. The registry and the launcher are handed over by address and have to live as long
    // as the fixture.
    VisualizerSettingsTest()
    {
        registry.add(QString::fromLatin1(plugins::names::kUrlLauncher), &launcher);
        container.overrideWithValue(pluginRegistryProvider, &std::as_const(registry));
    }

    // Goes straight to the page by its route and waits for the settings. Use it only where the
    // load is expected to succeed, and check the result for null.
    VisualizerSettingsScreen *openVisualizer(
        const QLocale &locale = QLocale(QLocale::English), QSize size = QSize(1280, 900))
    {
        open(locationOf(routeids::visualizerSettings), locale, size);
        return loadedScreen();
    }

    // Looks the screen up afresh on each poll, since it may not exist yet. A time-out fails the
    // test but still returns the last screen found, which may be null or not loaded.
    VisualizerSettingsScreen *loadedScreen()
    {
        VisualizerSettingsScreen *screen = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            screen = window->findChild<VisualizerSettingsScreen *>();
            return screen && screen->isVisible() && screen->isLoaded();
        }));
        return screen;
    }

    // The shown widget named `name`, once the page shows it.
    template <typename T> T *shown(const QString &name)
    {
        T *found = nullptr;
        // The result of the wait is ignored on purpose: a time-out records no failure here and
        // shows up as a null return instead.
        waitUntil([&] {
            found = window->findChild<T *>(name);
            return found && found->isVisible();
        });
        // After a time-out `found` may still point to a hidden widget, so visibility decides once
        // more.
        return found && found->isVisible() ? found : nullptr;
    }

    void click(const QString &name)
    {
        auto *button = shown<QAbstractButton>(name);
        // A failed assertion leaves only this helper. The calling test is marked as failed but
        // goes on with its next line.
        ASSERT_NE(button, nullptr) << name.toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    // Takes the first button in the save bar, or null while there is no bar. It does not wait, so
    // callers poll it or check for null.
    QAbstractButton *saveButton() const
    {
        auto *bar = window->findChild<QWidget *>(u"visualizerSaveBar"_s);
        return bar ? bar->findChild<QAbstractButton *>() : nullptr;
    }

    void save()
    {
        // A click on a disabled button would be lost, so this waits for it to be enabled. It
        // returns before the save has ended; callers wait for the notice.
        ASSERT_TRUE(waitUntil([this] { return saveButton() && saveButton()->isEnabled(); }));
        QTest::mouseClick(saveButton(), Qt::LeftButton);
    }

    // Asks the backend through the API client and not the page, so the result is what was really
    // kept. The first `data` is the body of the response, the second the key inside it that holds
    // the settings.
    Json stored()
    {
        return testsupport::awaitTask(
            container.read(apiClientProvider)->get(u"/visualizer/settings"_s))
            .data["data"];
    }

    plugins::Registry registry;
    QList<QUrl> opened;
    // Notes the address and answers true without starting a real browser.
    plugins::UrlLauncher launcher { [this](const QUrl &url) {
        opened.append(url);
        return true;
    } };
};

TEST_F(VisualizerSettingsTest, ABadOriginIsRefusedAGoodOneSavedTheSnippetCopiedAndPreviewOpened)
{
    signInToBackend(true);
    // Two scenes are stored beforehand so that the set is not empty. With an empty set every scene
    // would count as offered, and scene 102 could not show as off.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/visualizer/settings"_s,
                Json { { "enabled_scene_ids", Json::array({ "101", "201" }) } }));
    // This test reaches the page as a user would, through the search on the settings home, which
    // also checks that the row is found and leads here.
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(1280, 900));
    auto *search = shown<ui::TextField>(u"settingsSearchField"_s);
    ASSERT_NE(search, nullptr);
    search->lineEdit()->setFocus();
    QTest::keyClicks(search->lineEdit(), u"Visualizer"_s);
    SettingsRowList *rows = nullptr;
    int index = -1;
    // The window may hold several row lists. The search stops at a visible one that has the row,
    // so `rows` and `index` belong together when it succeeds.
    ASSERT_TRUE(waitUntil([&] {
        for (auto *list : window->findChildren<SettingsRowList *>()) {
            index = list->shownIndexOf(u"Visualizer"_s);
            rows = list;
            if (list->isVisible() && index >= 0)
                return true;
        }
        return false;
    }));
    QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(index).center());
    VisualizerSettingsScreen *screen = loadedScreen();
    ASSERT_NE(screen, nullptr);

    // With every category offered, taking one out still offers all of them.
    click(u"visualizerCategory_kitchen"_s);
    EXPECT_TRUE(shown<ui::Chip>(u"visualizerCategory_kitchen"_s)->isChecked());
    EXPECT_TRUE(screen->formValues().enabledCategories.isEmpty());
    // 102 is not in the stored set of 101 and 201, so it starts unchecked.
    EXPECT_FALSE(shown<ui::Checkbox>(u"visualizerScene_102"_s)->isChecked());
    // Takes 101 out of the set, which leaves only 201 to be saved.
    click(u"visualizerScene_101"_s);
    click(u"visualizerEnabledSwitch"_s);

    // The callback is registered before the click that opens the dialog. It first tries an origin
    // with a path, which must keep the dialog open with a reason, and then a good one.
    testsupport::whenShown<EmbedOriginDialog>([](EmbedOriginDialog *dialog) {
        QTest::keyClicks(dialog->field()->lineEdit(), u"https://oak.example/kitchens"_s);
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->field()->errorText(),
            u"Leave out the path: an origin ends after the host and port."_s);
        // Typed keys are added to the text already there, so the refused origin has to be cleared
        // first.
        dialog->field()->lineEdit()->clear();
        // The spaces around the origin are typed on purpose: the page must list it without them.
        QTest::keyClicks(dialog->field()->lineEdit(), u"  https://oak.example:8443  "_s);
        QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
    });
    click(u"visualizerAddOrigin"_s);
    auto *origin = shown<QLabel>(u"visualizerOrigin_0"_s);
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->text(), u"https://oak.example:8443"_s);

    save();
    // Waiting for the notice keeps the read below from overtaking the save.
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved"_s)) << notice().toStdString();
    const Json settings = stored();
    EXPECT_EQ(settings["enabled"], false);
    EXPECT_EQ(settings["enabled_categories"], Json::array());
    EXPECT_EQ(settings["enabled_scene_ids"], Json::array({ "201" }));
    EXPECT_EQ(settings["embed_origins"], Json::array({ "https://oak.example:8443" }));
    // The page shows what was stored.
    ASSERT_TRUE(waitUntil([this] {
        // The switch is looked up again on each poll, because the form is replaced after a save
        // and an earlier pointer could dangle.
        auto *enabled = shown<ui::Switch>(u"visualizerEnabledSwitch"_s);
        return enabled && !enabled->isChecked();
    }));
    EXPECT_EQ(shown<QLabel>(u"visualizerOrigin_0"_s)->text(), u"https://oak.example:8443"_s);
    EXPECT_FALSE(shown<ui::Checkbox>(u"visualizerScene_101"_s)->isChecked());

    click(u"visualizerCopySnippet"_s);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
        settings["embed_snippet"].get<std::string>());
    EXPECT_TRUE(waitForNoticeContaining(u"Copied to clipboard"_s)) << notice().toStdString();

    click(u"visualizerPreview"_s);
    // Stops here if nothing was opened, since taking the first entry of an empty list is not
    // allowed.
    ASSERT_EQ(opened.size(), 1);
    const QUrl base(backend->baseUrl());
    EXPECT_EQ(opened.first(),
        QUrl(base.adjusted(QUrl::RemovePath).toString() + u"/widget/visualizer.html?company="_s
            + QString::fromStdString(settings["company_id"].get<std::string>())));
    // The address opens the company's page, which needs no session.
    QNetworkAccessManager browser;
    // A fresh network manager shares no session with the application, so a 200 shows that the page
    // is open to visitors who are not signed in.
    QNetworkReply *page = browser.get(QNetworkRequest(opened.first()));
    ASSERT_TRUE(waitUntil([page] { return page->isFinished(); }));
    EXPECT_EQ(page->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The ampersand in the company's name is escaped in the page's HTML, so the escaped form is
    // searched for.
    EXPECT_TRUE(page->readAll().contains("Oak &amp; Co"));
    page->deleteLater();
}

// Saved at the foot of a narrow window, the form filled with what was stored stays there.
TEST_F(VisualizerSettingsTest, TheFormFilledAgainAfterASaveKeepsThePlaceOnThePage)
{
    signInToBackend(true);
    ASSERT_NE(openVisualizer(QLocale(QLocale::English), QSize(500, 720)), nullptr);
    // A QPointer turns null once its widget is destroyed, which is how the test notices that the
    // old form has gone.
    const QPointer<QScrollArea> before = shown<QScrollArea>(u"visualizerSettingsForm"_s);
    ASSERT_NE(before, nullptr);
    QScrollBar *bar = before->verticalScrollBar();
    // The form must really overflow the window. With a maximum of 0 the position would stay at 0
    // and the comparison at the end would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum());
    const int scrolled = bar->value();

    save();
    ASSERT_TRUE(waitForNoticeContaining(u"Settings saved"_s)) << notice().toStdString();
    // Both forms have the same name, so looking for the new one before the old one is gone could
    // find the old one.
    ASSERT_TRUE(waitUntil([&] { return before.isNull(); }));
    auto *after = shown<QScrollArea>(u"visualizerSettingsForm"_s);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->verticalScrollBar()->value(), scrolled);
}

TEST_F(VisualizerSettingsTest, ARefusedSaveIsToldAndKeepsTheInput)
{
    signInScripted();
    // The two scenes differ on purpose: 101 has a numeric id and a picture, while 202 has a text
    // id and neither a category nor a picture.
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data",
                    { { "enabled", true }, { "embed_snippet", "<div></div>" },
                        { "available_scenes",
                            Json::array({ { { "id", 101 }, { "name", "Shaker white kitchen" },
                                              { "category", "kitchen" },
                                              { "thumbnail_url",
                                                  server.url(u"/thumbnails/101.jpg"_s)
                                                      .toString()
                                                      .toStdString() } },
                                { { "id", "202" }, { "name", "Coastal powder room" } } }) } } } }));
    server.script("PUT", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(422,
            Json { { "success", false },
                { "message", "The origin \"https://oak.example\" is listed twice." } }));
    VisualizerSettingsScreen *screen = openVisualizer();
    ASSERT_NE(screen, nullptr);
    // A scene's picture shows only where the scene has one.
    ASSERT_NE(shown<ui::Checkbox>(u"visualizerScene_202"_s), nullptr);
    // Two scenes are listed but only 101 has a thumbnail, hence one image. Waiting for the
    // checkbox of 202 first makes sure that the scenes have been built.
    EXPECT_EQ(window->findChildren<AppImage *>().size(), 1);
    click(u"visualizerEnabledSwitch"_s);
    save();
    ASSERT_TRUE(waitForNoticeContaining(u"listed twice"_s)) << notice().toStdString();
    // The save button coming back to life marks the end of the failed save, so the checks below
    // see the settled state.
    ASSERT_TRUE(waitUntil([this] { return saveButton() && saveButton()->isEnabled(); }));
    EXPECT_FALSE(screen->isSaving());
    // The stored value is still true. False here means that the refused edit was kept and not
    // overwritten by the last loaded settings.
    EXPECT_FALSE(screen->formValues().enabled);
    EXPECT_FALSE(shown<ui::Switch>(u"visualizerEnabledSwitch"_s)->isChecked());
}

// A save the backend answers with 200 and `success` false is refused in the reply's own words.
TEST_F(VisualizerSettingsTest, ASaveRefusedInItsReplyShowsTheBackendsText)
{
    signInScripted();
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(
            200, Json { { "success", true }, { "data", { { "enabled", true } } } }));
    // The status alone reports success, so a page that looked only at it would announce a save
    // that never happened.
    server.script("PUT", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(200,
            Json { { "success", false },
                { "message", "Your plan allows the visualizer on one site only." } }));
    VisualizerSettingsScreen *screen = openVisualizer();
    ASSERT_NE(screen, nullptr);
    click(u"visualizerEnabledSwitch"_s);
    save();
    ASSERT_TRUE(waitForNoticeContaining(u"one site only"_s)) << notice().toStdString();
    ASSERT_TRUE(waitUntil([this] { return saveButton() && saveButton()->isEnabled(); }));
    // As with a 422, the switch stays where the user put it.
    EXPECT_FALSE(screen->formValues().enabled);
}

TEST_F(VisualizerSettingsTest, AFailedLoadShowsTheFailureWithARetryAndNoSave)
{
    signInScripted();
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(500, Json { { "success", false }, { "message", "Down" } }));
    // Opens the route directly, because `openVisualizer` waits for a loaded screen and would fail
    // the test here.
    open(locationOf(routeids::visualizerSettings), QLocale(QLocale::English), QSize(1280, 900));
    ASSERT_NE(shown<QWidget>(u"visualizerSettingsError"_s), nullptr);
    auto *screen = window->findChild<VisualizerSettingsScreen *>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->isLoaded());
    // The save bar is there even without settings, but its button is disabled so that nothing can
    // be saved over values that were never read.
    ASSERT_NE(saveButton(), nullptr);
    EXPECT_FALSE(saveButton()->isEnabled());
    // The form itself is not built after a failed load, so there is no switch to find.
    EXPECT_EQ(window->findChild<QWidget *>(u"visualizerEnabledSwitch"_s), nullptr);

    // Replaces the failure for the next request. `enabled` is false because a missing value reads
    // as true: a switch that shows off must have got its state from this reply.
    server.script("GET", u"/api/v1/visualizer/settings"_s,
        ScriptedReply::json(
            200, Json { { "success", true }, { "data", { { "enabled", false } } } }));
    auto *retry = window->findChild<QWidget *>(u"visualizerSettingsError"_s)
                      ->findChild<QAbstractButton *>();
    ASSERT_NE(retry, nullptr);
    QTest::mouseClick(retry, Qt::LeftButton);
    ASSERT_NE(loadedScreen(), nullptr);
    EXPECT_FALSE(shown<ui::Switch>(u"visualizerEnabledSwitch"_s)->isChecked());
    // A successful load is enough to enable saving, even with nothing edited.
    EXPECT_TRUE(saveButton()->isEnabled());
}

TEST_F(VisualizerSettingsTest, RendersReadablyInEachLanguageWideAndNarrow)
{
    signInToBackend(true);
    // A chosen category and two origins give the page both narrowed choices and filled origin rows
    // to lay out.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->put(u"/visualizer/settings"_s,
                Json { { "enabled_categories", Json::array({ "kitchen" }) },
                    { "embed_origins",
                        Json::array({ "https://oak.example", "http://localhost:8080" }) } }));
    for (const QLocale &locale : { QLocale(QLocale::English),
             QLocale(QLocale::Portuguese, QLocale::Brazil), QLocale(QLocale::Spanish) }) {
        // Three languages at two widths make six passes, and each opens the page anew.
        for (const int width : { 1280, 500 }) {
            ASSERT_NE(openVisualizer(locale, QSize(width, 1500)), nullptr);
            // Labels are measured and the page is drawn only after animations end, or a
            // half-finished state could be taken for cut text.
            testsupport::finishAnimations(*window);
            const QString where = u"%1 at %2"_s.arg(locale.name()).arg(width);
            EXPECT_EQ(testsupport::cutLabels(window), QStringList()) << where.toStdString();
            EXPECT_EQ(testsupport::widerThanWindow(window), QStringList()) << where.toStdString();
            // The first two letters of the locale name the picture, for example pt-500 for
            // Brazilian Portuguese in the narrow window.
            const QString name = u"%1-%2"_s.arg(locale.name().left(2)).arg(width);
            render(u"visualizer-settings-"_s + name);
            // The add dialog telling why an origin is refused.
            testsupport::whenShown<EmbedOriginDialog>([this, name](EmbedOriginDialog *dialog) {
                // This text has no scheme and also carries a path. The test asks only for some
                // reason to be shown, since its wording changes with the language.
                QTest::keyClicks(dialog->field()->lineEdit(), u"www.oak.example/kitchens"_s);
                QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
                EXPECT_FALSE(dialog->field()->errorText().isEmpty());
                render(u"visualizer-origin-dialog-"_s + name, dialog);
                // Closes the dialog without adding anything, so the next pass starts from the same
                // stored origins.
                dialog->reject();
            });
            click(u"visualizerAddOrigin"_s);
        }
    }
}

} // namespace visualizerscreentest
