// The application's own window while its router zooms from one page into the next, for people to
// look at: build/ui-renders/page-zoom-app-<theme>-<width>.png.

#include "stand_in_application.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/providers/theme_provider.h"

#include "support/render_folder.h"

#include <QAbstractAnimation>
#include <QDir>

using namespace Qt::StringLiterals;

namespace {

// Animations as a user who welcomes them has them, for as long as it lives.
class AnimationsWelcome {
public:
    // Works by taking the variable out of the environment. The destructor sets it to "1" whatever
    // it held before, so this suits a test run that otherwise has animations reduced.
    AnimationsWelcome() { qunsetenv("TORVANEL_REDUCED_ANIMATIONS"); }
    ~AnimationsWelcome() { qputenv("TORVANEL_REDUCED_ANIMATIONS", "1"); }
    // A copy would set the variable again at its own end, while the first object still wants it
    // unset.
    AnimationsWelcome(const AnimationsWelcome &) = delete;
    AnimationsWelcome &operator=(const AnimationsWelcome &) = delete;
};

class PageZoomInTheWindow : public apptest::StandInApplication,
                            public testing::WithParamInterface<AppThemeMode> {
protected:
    // The running zoom's animation, or null when none runs.
    QAbstractAnimation *zoom() const
    {
        // A cover can still be among the window's children without being shown, so only a visible
        // one counts as a running zoom.
        for (const QWidget *cover : mainWindow->findChildren<QWidget *>(u"pageTransition"_s)) {
            if (cover->isVisible())
                return cover->findChild<QAbstractAnimation *>();
        }
        return nullptr;
    }
};

TEST_P(PageZoomInTheWindow, TheSettingsPageZoomsInOverTheDashboard)
{
    ASSERT_TRUE(useBackend());
    ASSERT_NO_FATAL_FAILURE(registerAna());
    // An ASSERT inside a helper leaves only that helper; the wrapper is what stops the test here
    // as well.
    ASSERT_NO_FATAL_FAILURE(startAndSignIn(u"ana@shop.com"_s, u"correct horse"_s));
    ASSERT_TRUE(testsupport::waitUntil([&] { return where() == u"/dashboard"_s; }))
        << where().toStdString();
    const bool dark = GetParam() == AppThemeMode::Dark;
    testsupport::awaitTask(
        sequence->container().notifier(appThemeProvider)->setThemeMode(GetParam()));
    const auto router = sequence->container().read(appRouterProvider);
    for (const int width : { 1280, 500 }) {
        mainWindow->resize(width, 800);
        testsupport::settleWindow(*mainWindow);
        {
            // Lives just for this one navigation. The zoom starts within it, and the way back to
            // the dashboard further down runs with animations reduced again.
            const AnimationsWelcome welcome;
            router->go(locationOf(routeids::settings));
        }
        ASSERT_NE(zoom(), nullptr) << width;
        // Moves the animation to 60 ms by hand, so the picture shows the same stage of the zoom on
        // a fast or a slow computer.
        zoom()->setCurrentTime(60);
        const QString file = u"page-zoom-app-"_s + (dark ? u"dark-"_s : u"light-"_s)
            + QString::number(width) + u".png"_s;
        EXPECT_TRUE(mainWindow->grab().save(QDir(testsupport::renderFolder()).filePath(file)));
        // Settling lets the zoom run to its end, after which no visible cover may remain.
        EXPECT_TRUE(testsupport::settleWindow(*mainWindow));
        EXPECT_EQ(zoom(), nullptr);
        // Back to the page the zoom starts from, so the second width shows the same transition.
        router->go(locationOf(routeids::dashboard));
        testsupport::settleWindow(*mainWindow);
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, PageZoomInTheWindow,
    testing::Values(AppThemeMode::Light, AppThemeMode::Dark),
    [](const auto &info) { return info.param == AppThemeMode::Dark ? "dark" : "light"; });

} // namespace
