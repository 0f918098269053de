/*
 * Checks the two ways an awaited crop can end: with encoded picture bytes after the cut button, or
 * with an empty optional after the close button. One parameterised test starts the crop as a
 * coroutine owned by a shown window, presses the button its case names and waits for the coroutine
 * to store the outcome. The picture is a plain PNG built in memory.
 */
#include "presentation/common/media/crop_screen_cropping.h"
#include "presentation/common/media/image_crop_screen.h"

#include "core/tasks/run_for_owner.h"

#include "support/wait.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace cropscreencroppingtest {

QByteArray picture()
{
    QImage image(QSize(400, 300), QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

struct CropCase {
    const char *name;
    const char *button;
    bool cut;
};

class CropScreenCroppingTest : public testing::TestWithParam<CropCase> { };

TEST_P(CropScreenCroppingTest, AnswersTheCutOrNothingWhenClosed)
{
    QWidget window;
    window.resize(480, 640);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    CropScreenCropping cropping;
    bool done = false;
    std::optional<QByteArray> outcome;
    runForOwner(&window, [&]() -> QCoro::Task<void> {
        QCoro::Task<std::optional<QByteArray>> cropTask = cropping.crop(&window, picture());
        outcome = co_await std::move(cropTask);
        done = true;
    });
    // Nothing is awaited before this lookup, so crop() has to put its screen under the window
    // before it first suspends.
    auto *screen = window.findChild<ImageCropScreen *>();
    ASSERT_NE(screen, nullptr);

    QTest::mouseClick(screen->findChild<QAbstractButton *>(QString::fromLatin1(GetParam().button)),
        Qt::LeftButton);
    // The flag is raised after the outcome is stored, so the outcome can be read once this wait
    // succeeds.
    ASSERT_TRUE(testsupport::waitUntil([&] { return done; }));

    EXPECT_EQ(outcome.has_value(), GetParam().cut);
    if (outcome) {
        EXPECT_FALSE(QImage::fromData(*outcome).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, CropScreenCroppingTest,
    testing::Values(CropCase { "closedWithoutCutting", "cropClose", false },
        CropCase { "cut", "cropDone", true }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace cropscreencroppingtest
