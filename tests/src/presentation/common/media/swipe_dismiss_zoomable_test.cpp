/*
 * Sends made-up mouse drags and zoom calls to a SwipeDismissZoomable and checks when it closes,
 * how far it zooms and how large it draws the picture. The fixture's dismiss callback only counts,
 * so a close shows up as a number. The parameterised test builds its own viewers and tells two
 * scales apart: the zoom, which starts at 1, and the scale on screen, which is the zoom times the
 * fit to the view.
 */
#include "presentation/common/media/swipe_dismiss_zoomable.h"

#include <QApplication>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace swipedismisszoomabletest {

class SwipeDismissZoomableTest : public testing::Test {
protected:
    void SetUp() override
    {
        QPixmap picture(300, 400);
        picture.fill(Qt::darkCyan);
        viewer = std::make_unique<SwipeDismissZoomable>(picture, 0.5, [this] { ++dismissed; });
        viewer->resize(300, 400);
        viewer->show();
    }

    void swipeDown(int distance)
    {
        QWidget *surface = viewer->findChild<QGraphicsView *>()->viewport();
        const QPoint start(150, 100);
        const auto send = [&](QEvent::Type type, QPoint screenAt, Qt::MouseButtons buttons) {
            // The point is fixed on the screen and mapped into the viewport anew for each event,
            // so it stays right even if the viewport has moved since the last one.
            const QPoint global = viewer->mapToGlobal(screenAt);
            QMouseEvent event(type, surface->mapFromGlobal(QPointF(global)), QPointF(global),
                Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(surface, &event);
        };
        send(QEvent::MouseButtonPress, start, Qt::LeftButton);
        for (int step = 1; step <= 10; ++step)
            send(QEvent::MouseMove, start + QPoint(0, distance * step / 10), Qt::LeftButton);
        send(QEvent::MouseButtonRelease, start + QPoint(0, distance), Qt::NoButton);
    }

    std::unique_ptr<SwipeDismissZoomable> viewer;
    int dismissed = 0;
};

TEST_F(SwipeDismissZoomableTest, AZoomedPicturePansInsteadOfClosing)
{
    viewer->zoomBy(1.25);
    EXPECT_FALSE(viewer->swipeEnabled());
    swipeDown(160);
    EXPECT_EQ(dismissed, 0);

    // 1.25 times 0.8 brings the zoom back to 1, where the drag that did not close the viewer above
    // now does.
    viewer->zoomBy(0.8);
    EXPECT_TRUE(viewer->swipeEnabled());
    swipeDown(160);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(SwipeDismissZoomableTest, ZoomStaysWithinItsLimits)
{
    // Twenty doublings would go far past 4 and twenty halvings far below the 0.5 passed to the
    // constructor, so both ends have to clamp.
    for (int i = 0; i < 20; ++i)
        viewer->zoomBy(2);
    EXPECT_DOUBLE_EQ(viewer->scale(), 4);
    for (int i = 0; i < 20; ++i)
        viewer->zoomBy(0.5);
    EXPECT_DOUBLE_EQ(viewer->scale(), 0.5);
    EXPECT_TRUE(viewer->swipeEnabled());
}

struct FitCase {
    QSize picture;
    QSize view;
    /// The picture's size on screen before any zoom.
    qreal fitted;
};

class PictureFit : public testing::TestWithParam<FitCase> { };

TEST_P(PictureFit, ThePictureFitsInsideTheViewCentredAndZoomsFromThere)
{
    const FitCase c = GetParam();
    QPixmap picture(c.picture);
    picture.fill(Qt::darkCyan);
    SwipeDismissZoomable viewer(picture, 0.5, [] {});
    viewer.resize(c.view);
    viewer.show();
    auto *view = viewer.findChild<QGraphicsView *>();
    // The fitted values count on the viewport filling the whole viewer; a frame or scroll bar
    // taking space would make the checks below meaningless.
    ASSERT_EQ(view->viewport()->size(), c.view);
    EXPECT_NEAR(viewer.shownScale(), c.fitted, 1e-9);
    const QRect shown = view->mapFromScene(view->sceneRect()).boundingRect();
    EXPECT_NEAR(shown.center().x(), c.view.width() / 2, 1);
    EXPECT_NEAR(shown.center().y(), c.view.height() / 2, 1);
    viewer.zoomBy(2);
    EXPECT_DOUBLE_EQ(viewer.scale(), 2);
    EXPECT_NEAR(viewer.shownScale(), 2 * c.fitted, 1e-9);
    // A larger window fits it again, the zoom kept.
    viewer.resize(c.view * 2);
    EXPECT_NEAR(viewer.shownScale(), 4 * c.fitted, 1e-9);
}

// The fit is the smaller ratio of the two sides: 8 by 8 in 600 by 300 gives min(75, 37.5) = 37.5,
// and 600 by 100 in 300 by 400 gives min(0.5, 4) = 0.5.
INSTANTIATE_TEST_SUITE_P(Sizes, PictureFit,
    testing::Values(FitCase { QSize(30, 40), QSize(300, 400), 10 },
        FitCase { QSize(8, 8), QSize(600, 300), 37.5 },
        FitCase { QSize(600, 800), QSize(300, 400), 0.5 },
        FitCase { QSize(600, 100), QSize(300, 400), 0.5 },
        FitCase { QSize(300, 400), QSize(300, 400), 1 }));

} // namespace swipedismisszoomabletest
