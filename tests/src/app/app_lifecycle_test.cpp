#include "app/app_lifecycle.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Restoring a minimised window also activates the application; the root view must hear of the
// return once, or it starts the tracked session twice.
TEST(AppLifecycleWatch, TellsEachStateOnceWhicheverSourceReportsIt)
{
    QWidget window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    AppLifecycleWatch watch;
    watch.watchWindow(&window);
    QList<AppLifecycleState> told;
    QObject::connect(&watch, &AppLifecycleWatch::changed,
        [&told](AppLifecycleState state) { told.append(state); });

    window.setWindowState(Qt::WindowMinimized);
    window.setWindowState(Qt::WindowNoState);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);

    EXPECT_EQ(told,
        (QList<AppLifecycleState> {
            AppLifecycleState::Hidden, AppLifecycleState::Resumed, AppLifecycleState::Inactive }));
}

} // namespace
