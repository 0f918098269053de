#include "presentation/features/projects/project_page/zoom_pan_image.h"

#include "support/case_call.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>

namespace zoompanimagetest {

/// A 400 x 200 picture in a 400 x 400 view: whole, it fills the width and leaves bands above
/// and below.
class ZoomPanImageTest : public testing::Test {
public:
    void SetUp() override
    {
        picture.fill(Qt::darkCyan);
        view.setImage(picture);
        view.resize(400, 400);
        view.show();
    }

    void wheel(int turn, QPointF at = { 200, 200 })
    {
        QWheelEvent event(at, view.mapToGlobal(at), {}, { 0, turn }, Qt::NoButton, Qt::NoModifier,
            Qt::NoScrollPhase, false);
        QApplication::sendEvent(&view, &event);
    }

    void drag(QPoint from, QPoint to)
    {
        QTest::mousePress(&view, Qt::LeftButton, {}, from);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), view.mapToGlobal(QPointF(to)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &move);
        QTest::mouseRelease(&view, Qt::LeftButton, {}, to);
    }

    QImage picture { 400, 200, QImage::Format_RGB32 };
    ZoomPanImage view;
};

TEST_F(ZoomPanImageTest, WheelAndKeysZoomBetweenWholeAndTheLargestZoom)
{
    struct Case {
        const char *what;
        testsupport::CaseCall<void(ZoomPanImageTest &)> act;
        qreal zoom;
    };
    const QList<Case> cases {
        { "wheel away", [](auto &t) { t.wheel(120); }, 1.25 },
        { "wheel back past whole", [](auto &t) { t.wheel(-120); }, 1 },
        { "plus", [](auto &t) { QTest::keyClick(&t.view, Qt::Key_Plus); }, 1.25 },
        { "equals, the plus key unshifted",
            [](auto &t) { QTest::keyClick(&t.view, Qt::Key_Equal); }, 1.25 },
        { "plus then minus",
            [](auto &t) {
                QTest::keyClick(&t.view, Qt::Key_Plus);
                QTest::keyClick(&t.view, Qt::Key_Minus);
            },
            1 },
        { "zero after zooming",
            [](auto &t) {
                t.wheel(120);
                t.wheel(120);
                QTest::keyClick(&t.view, Qt::Key_0);
            },
            1 },
        { "many turns stop at eight",
            [](auto &t) {
                for (int turn = 0; turn < 30; ++turn)
                    t.wheel(120);
            },
            8 },
    };
    for (const Case &each : cases) {
        view.setImage(picture);
        each.act(*this);
        EXPECT_DOUBLE_EQ(view.zoom(), each.zoom) << each.what;
    }
}

TEST_F(ZoomPanImageTest, ZoomKeepsThePointUnderTheWheelInPlace)
{
    // The picture's top-left quarter point sits at (100, 150) when whole.
    wheel(120, { 100, 150 });
    wheel(120, { 100, 150 });
    const qreal scale = view.zoom();
    // Across, its distance from the picture's centre grew by the zoom and the offset made up
    // for it; up and down the picture is still shorter than the view and stays centred.
    EXPECT_NEAR(view.offset().x(), (100 - 200) * (1 - scale), 1e-9);
    EXPECT_EQ(view.offset().y(), 0);
}

TEST_F(ZoomPanImageTest, PanningStopsWhereThePictureStillCoversTheView)
{
    drag({ 200, 200 }, { 300, 260 });
    EXPECT_EQ(view.offset(), QPointF()) << "a whole picture does not move";

    QTest::keyClick(&view, Qt::Key_Plus);
    QTest::keyClick(&view, Qt::Key_Plus);
    QTest::keyClick(&view, Qt::Key_Plus);
    QTest::keyClick(&view, Qt::Key_Plus);
    // At 2.44 the picture is 977 x 488: 288 to spare each side across, 44 up and down.
    const qreal spareX = (400 * view.zoom() - 400) / 2;
    const qreal spareY = (200 * view.zoom() - 400) / 2;
    drag({ 200, 200 }, { 900, 900 });
    EXPECT_NEAR(view.offset().x(), spareX, 1e-9);
    EXPECT_NEAR(view.offset().y(), spareY, 1e-9);
    QTest::keyClick(&view, Qt::Key_Right);
    EXPECT_NEAR(view.offset().x(), spareX - 40, 1e-9) << "the right arrow shows more to the right";

    QTest::keyClick(&view, Qt::Key_0);
    EXPECT_EQ(view.offset(), QPointF()) << "back to whole, the picture is centred again";
}

} // namespace zoompanimagetest
