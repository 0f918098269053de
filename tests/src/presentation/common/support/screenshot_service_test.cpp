/*
 * Checks the screenshot service on its own, with a fixed time in place of the clock: what a
 * capture holds, how it is handed over, and that no widget means no capture.
 */
#include "presentation/common/support/screenshot_service.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace screenshotservicetest {

TEST(ScreenshotService, CapturesTheWorkspaceAtTwiceItsSize)
{
    ScreenshotService service([] { return qint64(1'700'000'000'000); });
    EXPECT_EQ(service.capture(), std::nullopt);

    QLabel workspace(u"Workspace"_s);
    workspace.resize(120, 40);
    service.setBoundary(&workspace);
    const auto shot = service.capture();

    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->fileName, u"screenshot_1700000000000.png"_s);
    // Twice 120 x 40 in each direction.
    EXPECT_EQ(QImage::fromData(shot->bytes, "PNG").size(), QSize(240, 80));
    EXPECT_EQ(service.pendingCapture()->bytes, shot->bytes);
    // Taking the capture also empties the slot, whereas pendingCapture() only looks.
    EXPECT_EQ(service.takePendingCapture()->fileName, shot->fileName);
    EXPECT_EQ(service.pendingCapture(), std::nullopt);
}

TEST(ScreenshotService, AGoneWorkspaceGivesNothing)
{
    ScreenshotService service([] { return qint64(1); });
    {
        // The label dies at the end of this block while still set as the boundary, so the service
        // has to notice that it is gone.
        QLabel workspace(u"Workspace"_s);
        workspace.resize(10, 10);
        service.setBoundary(&workspace);
    }
    EXPECT_EQ(service.capture(), std::nullopt);
}

} // namespace screenshotservicetest
