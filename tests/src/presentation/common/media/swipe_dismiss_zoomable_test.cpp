#include "presentation/common/media/swipe_dismiss_zoomable.h"

#include <QApplication>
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

    viewer->zoomBy(0.8);
    EXPECT_TRUE(viewer->swipeEnabled());
    swipeDown(160);
    EXPECT_EQ(dismissed, 1);
}

TEST_F(SwipeDismissZoomableTest, ZoomStaysWithinItsLimits)
{
    for (int i = 0; i < 20; ++i)
        viewer->zoomBy(2);
    EXPECT_DOUBLE_EQ(viewer->scale(), 4);
    for (int i = 0; i < 20; ++i)
        viewer->zoomBy(0.5);
    EXPECT_DOUBLE_EQ(viewer->scale(), 0.5);
    EXPECT_TRUE(viewer->swipeEnabled());
}

} // namespace swipedismisszoomabletest
