/*
 * Checks that a DeferredScreen shows a loading page while its part loads, then either the built
 * screen or a reload page with a retry. ManualLoad stands in for the load: its coroutine suspends
 * until the test calls finish(), which resumes it on the spot, so most page changes can be checked
 * on the next line without waiting. The builder counts its calls, which shows whether and how
 * often the screen was made. The later tests put the screen under a router to check the way back,
 * and draw it in several languages, themes and widths.
 */
#include "presentation/common/navigation/deferred_screen.h"

#include "core/navigation/router_of.h"

#include "../../../core/theme/looks_for_tests.h"
#include "support/printers.h"
#include "support/render_folder.h"
#include "support/text_contrast.h"
#include "support/wait.h"

#include "router/router.h"

#include <QAbstractButton>
#include <QLabel>
#include <QStackedLayout>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <coroutine>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// A load the test completes or fails by hand.
struct ManualLoad {
    int calls = 0;
    bool finished = false;
    bool fails = false;
    // Holds one suspended load at a time; a new load overwrites it, so finish the current one
    // before starting another.
    std::coroutine_handle<> waiter;

    struct Awaiter {
        ManualLoad *load;
        bool await_ready() const noexcept { return load->finished; }
        void await_suspend(std::coroutine_handle<> handle) const { load->waiter = handle; }
        void await_resume() const noexcept { }
    };

    DeferredScreen::Loader loader()
    {
        return [this]() -> QCoro::Task<void> {
            ++calls;
            // An earlier finish() leaves this true, and the awaiter would then not suspend.
            // Clearing it makes a retry wait for a finish() of its own.
            finished = false;
            co_await Awaiter { this };
            if (fails)
                throw std::runtime_error("part missing");
        };
    }
    void finish(bool failing)
    {
        // Both flags are set before the coroutine resumes, because it reads the outcome as soon as
        // it runs again.
        fails = failing;
        finished = true;
        // The handle is taken out before resuming, so a second finish() cannot resume the same
        // coroutine and a load started meanwhile can store its own.
        if (auto handle = std::exchange(waiter, {}))
            handle.resume();
    }
};

QWidget *currentOf(const DeferredScreen &screen)
{
    return screen.findChild<QStackedLayout *>()->currentWidget();
}

DeferredScreen::Builder screenNamed(int *builds)
{
    // The counter is held by pointer, so it has to live as long as the builder may be called.
    return [builds] {
        ++*builds;
        auto *screen = new QLabel(u"ready"_s);
        screen->setObjectName(u"readyScreen"_s);
        return screen;
    };
}

TEST(DeferredScreen, ShowsTheScreenAtOnceWhenThePartIsReady)
{
    int builds = 0;
    // This load completes without suspending, so the screen has to be there as soon as the
    // constructor returns, with no turn of the event loop.
    DeferredScreen screen([]() -> QCoro::Task<void> { co_return; }, screenNamed(&builds));
    EXPECT_EQ(currentOf(screen)->objectName(), u"readyScreen"_s);
    EXPECT_EQ(builds, 1);
}

TEST(DeferredScreen, ShowsTheLoadingPageUntilTheLoadCompletes)
{
    ManualLoad load;
    int builds = 0;
    DeferredScreen screen(load.loader(), screenNamed(&builds));
    EXPECT_EQ(currentOf(screen)->objectName(), u"loadingPage"_s);
    // There is no built screen to hand out until the load completes.
    EXPECT_EQ(screen.screen(), nullptr);
    load.finish(false);
    EXPECT_EQ(currentOf(screen)->objectName(), u"readyScreen"_s);
    EXPECT_EQ(load.calls, 1);
    EXPECT_EQ(builds, 1);
}

TEST(DeferredScreen, FailedLoadOffersTryAgainWhichLoadsAgain)
{
    ManualLoad load;
    int builds = 0;
    DeferredScreen screen(load.loader(), screenNamed(&builds));
    load.finish(true);
    ASSERT_EQ(currentOf(screen)->objectName(), u"reloadPage"_s);
    EXPECT_EQ(screen.findChild<QLabel *>(u"errorStateTitle"_s)->text(),
        u"Torvanel was updated. Try again to open this screen."_s);
    EXPECT_EQ(builds, 0);

    // click() runs the retry directly: the loader is called a second time and suspends again,
    // which brings the loading page back until the next finish().
    screen.findChild<QAbstractButton *>(u"errorStateRetry"_s)->click();
    EXPECT_EQ(load.calls, 2);
    EXPECT_EQ(currentOf(screen)->objectName(), u"loadingPage"_s);
    load.finish(false);
    EXPECT_EQ(currentOf(screen)->objectName(), u"readyScreen"_s);
    EXPECT_EQ(builds, 1);
}

TEST(DeferredScreen, LoadFinishingAfterTheViewIsGoneIsDropped)
{
    ManualLoad load;
    int builds = 0;
    auto *screen = new DeferredScreen(load.loader(), screenNamed(&builds));
    delete screen;
    load.finish(false);
    EXPECT_EQ(builds, 0);
}

// The user whose screen could not be loaded can go back to the page it was opened from; with no
// page under it there is no way back to offer.
TEST(DeferredScreen, AFailedScreenOpenedOverAPageLeadsBackToIt)
{
    ManualLoad load;
    int builds = 0;
    router::RouterOptions options;
    options.initialLocation = u"/projects"_s;
    router::Router router(
        std::vector<router::Route> {
            { .path = u"/projects"_s,
                .builder = [](const router::RouteState &) { return new QLabel(u"projects"_s); } },
            { .path = u"/projects/detail/:id"_s,
                .builder = [&](const router::RouteState &) -> QWidget * {
                    // Each visit to the route makes a new screen and calls the shared load again,
                    // so every one has to be finished before the next opens.
                    return new DeferredScreen(load.loader(), screenNamed(&builds));
                } },
        },
        options);
    attachRouter(router);
    QWidget window;
    (new QVBoxLayout(&window))->addWidget(router.view());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // A push keeps the projects page underneath, which is what the back button returns to.
    auto opened = router.push(u"/projects/detail/7"_s);
    load.finish(true);
    auto *back = router.currentPage()->findChild<QAbstractButton *>(u"reloadBack"_s);
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(testsupport::waitUntil([&] { return back->isVisible(); }));
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(router.state().location(), u"/projects"_s);

    // Going to the route replaces the stack instead of adding to it, so no page lies under the
    // failed screen.
    router.go(u"/projects/detail/8"_s);
    load.finish(true);
    back = router.currentPage()->findChild<QAbstractButton *>(u"reloadBack"_s);
    ASSERT_NE(back, nullptr);
    // The button exists but is hidden. isVisibleTo() looks at the hidden state up to the window,
    // so the answer does not depend on whether the page has been painted yet.
    EXPECT_FALSE(back->isVisibleTo(&window));
    EXPECT_EQ(builds, 0);
}

struct ReloadLook {
    const char *name;
    QLocale locale;
    QString title;
    QString retry;
};

class ReloadPageLooks : public testing::TestWithParam<ReloadLook> { };

// The loader while the part loads, then the reload page in the user's language, as drawn into
// build/ui-renders/deferred-screen-*.png.
TEST_P(ReloadPageLooks, ShowTheLoaderThenTheUpdatedMessageWithItsRetry)
{
    const ReloadLook &c = GetParam();
    testsupport::inEachThemeAndWidth(c.locale, [&](QWidget &window, const QString &ending) {
        // Each theme and width gets its own load, so it starts unfinished every time.
        ManualLoad load;
        int builds = 0;
        auto *screen = new DeferredScreen(load.loader(), screenNamed(&builds), &window);
        (new QVBoxLayout(&window))->addWidget(screen);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        const QString name = QString::fromLatin1(c.name) + u'-' + ending + u".png"_s;
        const QString folder = testsupport::renderFolder() + u"/deferred-screen-"_s;
        // The loading page is drawn for English alone, while the reload page below is drawn for
        // each language.
        if (c.locale.language() == QLocale::English)
            EXPECT_TRUE(window.grab().save(folder + u"loading-"_s + name));

        load.finish(true);
        EXPECT_TRUE(window.grab().save(folder + u"reload-"_s + name));
        EXPECT_EQ(screen->findChild<QLabel *>(u"errorStateTitle"_s)->text(), c.title);
        EXPECT_EQ(screen->findChild<QAbstractButton *>(u"errorStateRetry"_s)->text(), c.retry);
        const QStringList unreadable = testsupport::unreadableTexts(&window);
        // The texts that are hard to read are printed with the failure, so the cause shows without
        // opening the picture.
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
    });
}

// The names go into both the picture files and the test names; GoogleTest allows only letters,
// digits and underscores there, hence pt_BR with an underscore.
INSTANTIATE_TEST_SUITE_P(Languages, ReloadPageLooks,
    testing::Values(ReloadLook { "en", QLocale(QLocale::English, QLocale::UnitedStates),
                        u"Torvanel was updated. Try again to open this screen."_s, u"Try again"_s },
        ReloadLook { "pt_BR", QLocale(QLocale::Portuguese, QLocale::Brazil),
            u"O Torvanel foi atualizado. Tente de novo para abrir esta tela."_s,
            u"Tentar novamente"_s },
        ReloadLook { "es", QLocale(QLocale::Spanish, QLocale::Spain),
            u"Torvanel se actualizó. Intente de nuevo para abrir esta pantalla."_s,
            u"Intentar de nuevo"_s }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
