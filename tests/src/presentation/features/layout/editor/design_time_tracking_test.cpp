/*
 * Runs scripted work in the layout editor and its 3D view, then asks the backend how much design
 * time it holds for the project. Work moves the test clock and presses keys in the current page,
 * the cut fires the tracker's timer by hand, and leaving a page closes its session. The report is
 * polled, because the time arrives some while after the action that sends it.
 */
#include "layout_editor_fixture.h"

#include "core/navigation/push_page.h"
#include "data/datasources/team/design_time_datasource.h"
#include "data/datasources/team/design_time_datasource_provider.h"
#include "presentation/common/layout/design_time_providers.h"
#include "presentation/common/layout/design_time_tracker.h"
#include "presentation/features/layout/editor/layout_editor_screen.h"
#include "presentation/features/layout/three_d/layout_viewer_3d_screen.h"

#include "router/router.h"

#include <QTimer>

using namespace Qt::StringLiterals;
using testsupport::waitUntil;

namespace designtimetrackingtest {

class DesignTimeTracking : public layouteditorfixture::LayoutEditorTest {
protected:
    // Scripted work: a key touched in the page every 30 s of the test clock, for `seconds`.
    void work(int seconds)
    {
        QWidget *page = appRouter->currentPage();
        // The clock moves before the key, so work(120) is four keys at 30, 60, 90 and 120 s.
        for (int at = 0; at < seconds; at += 30) {
            clock->moveAhead(30'000);
            QTest::keyClick(page, Qt::Key_Shift);
        }
    }

    // The 120 s cut, without waiting two minutes.
    void cutNow()
    {
        auto *tracker = appRouter->currentPage()->findChild<DesignTimeTracker *>();
        ASSERT_NE(tracker, nullptr);
        auto *timer = tracker->findChild<QTimer *>(u"designTimeCut"_s);
        ASSERT_NE(timer, nullptr);
        // Emitting timeout directly runs the connected slots before the call returns, without the
        // timer's own interval.
        ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    }

    DesignTimeReport report()
    {
        return testsupport::awaitTask(
            container.read(designTimeDataSourceProvider)->report({ .projectId = projectId }));
    }
};

TEST_F(DesignTimeTracking, FiveMinutesInTheEditorAndThe3dViewReachTheBackendOnceEach)
{
    open(u"/layout?projectId="_s + projectId, QLocale(QLocale::English), QSize(1280, 720));
    ASSERT_TRUE(
        waitUntil([this] { return qobject_cast<LayoutEditorScreen *>(appRouter->currentPage()); }));
    work(120);
    ASSERT_NO_FATAL_FAILURE(cutNow());
    work(60);
    // The 60 s worked after the cut are still held by the page, so the backend knows 120 of 180.
    ASSERT_TRUE(waitUntil([this] { return report().totalSeconds == 120; }));

    // Going to the 3D view ends the editor's session; the view starts its own.
    pushPage(*appRouter, u"/layout/3d?projectId="_s + projectId);
    ASSERT_TRUE(waitUntil(
        [this] { return qobject_cast<LayoutViewer3dScreen *>(appRouter->currentPage()); }));
    ASSERT_TRUE(waitUntil([this] { return report().totalSeconds == 180; }));
    work(120);
    appRouter->pop();
    ASSERT_TRUE(waitUntil([this] { return report().totalSeconds == 300; }));
    const DesignTimeReport done = report();
    // The editor's 120 + 60 s are one session although sent in two parts; the view's 120 s are the
    // other.
    EXPECT_EQ(done.sessions, 2);
    EXPECT_TRUE(
        waitUntil([this] { return container.read(designTimeQueueProvider)->stored().isEmpty(); }));
}

} // namespace designtimetrackingtest
