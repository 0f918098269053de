/*
 * Tests the cutting function by itself and then the page that runs it. The parameterised cases
 * feed encoded bytes and an area to cropAndEncode and check the size and format that come back.
 * The page tests inject their own job in its place, often one held by a semaphore, so that presses
 * can be made while a cut is running, and they record how often and with what the page ends. A
 * last group saves pictures of the page in several languages and widths.
 */
#include "presentation/common/media/image_crop_screen.h"

#include "support/render_folder.h"
#include "support/wait.h"

#include "l10n/localization_scope.h"
#include "ui/theme_controller.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QMutex>
#include <QSemaphore>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

using namespace Qt::StringLiterals;

namespace imagecropscreentest {

QByteArray encoded(QSize size, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(0x30, 0x60, 0xC0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Detects the format from the content. The bytes are taken by value because QBuffer needs an array
// it may modify.
QByteArray formatOf(QByteArray bytes)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer);
}

struct CropCase {
    const char *name;
    QByteArray bytes;
    QRect area;
    QSize cut; // empty: the crop fails
    QByteArray format;
};

class CropJobTest : public testing::TestWithParam<CropCase> { };

// In "cutAtTheEdge" the area starts at column 100 of a picture 120 wide, so 20 of its 80 columns
// remain and the result is 20 by 80. An area wholly outside the picture, or bytes that are no
// picture, must give an empty array.
INSTANTIATE_TEST_SUITE_P(Pictures, CropJobTest,
    testing::Values(
        CropCase { "png", encoded({ 300, 200 }, "PNG"), { 50, 20, 150, 150 }, { 150, 150 }, "png" },
        CropCase {
            "jpeg", encoded({ 300, 200 }, "JPEG"), { 0, 0, 100, 100 }, { 100, 100 }, "jpeg" },
        CropCase {
            "cutAtTheEdge", encoded({ 120, 80 }, "PNG"), { 100, 0, 80, 80 }, { 20, 80 }, "png" },
        CropCase { "outside", encoded({ 120, 80 }, "PNG"), { 200, 200, 10, 10 }, {}, {} },
        CropCase { "notAPicture", "hello", { 0, 0, 10, 10 }, {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_P(CropJobTest, CutsTheAreaInThePicturesOwnFormat)
{
    const QByteArray result = cropAndEncode(GetParam().bytes, GetParam().area);
    // The failing cases leave the size at its default of -1 by -1, which QSize counts as empty.
    if (GetParam().cut.isEmpty()) {
        EXPECT_TRUE(result.isEmpty());
        return;
    }
    EXPECT_EQ(formatOf(result), GetParam().format);
    EXPECT_EQ(QImage::fromData(result).size(), GetParam().cut);
}

class ImageCropScreenTest : public testing::Test {
protected:
    void SetUp() override
    {
        ui::applyTheme(ui::Theme::light());
        window.resize(480, 640);
        window.show();
    }

    // Opens the page over a 400 by 300 picture with the given job doing the cut. The window owns
    // the page and has no layout, so the geometry is set by hand.
    ImageCropScreen *open(ImageCropJob job)
    {
        screen = new ImageCropScreen(
            encoded({ 400, 300 }, "PNG"),
            [this](std::optional<QByteArray> result) {
                // Counted rather than flagged, so that ending twice would be noticed.
                ++finished;
                outcome = std::move(result);
            },
            std::move(job), &window);
        screen->setGeometry(window.rect());
        screen->show();
        return screen;
    }

    QAbstractButton *button(const QString &name)
    {
        return screen->findChild<QAbstractButton *>(name);
    }

    QWidget window;
    // Turns null by itself when the page is destroyed.
    QPointer<ImageCropScreen> screen;
    int finished = 0;
    std::optional<QByteArray> outcome;
};

TEST_F(ImageCropScreenTest, CloseEndsWithNothing)
{
    open(cropAndEncode);
    QTest::mouseClick(button(u"cropClose"_s), Qt::LeftButton);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(outcome.has_value());
}

TEST_F(ImageCropScreenTest, DoneCutsOnAWorkerOnceAndEndsWithTheCut)
{
    // The job writes these on a worker thread while the test reads them on the UI thread, hence
    // the atomics. onUiThread starts as true, so the test cannot pass unless the job has run and
    // cleared it.
    std::atomic<int> calls = 0;
    std::atomic<bool> onUiThread = true;
    QSemaphore release;
    QThread *ui = QThread::currentThread();
    open([&](QByteArray bytes, QRect area) {
        ++calls;
        onUiThread = QThread::currentThread() == ui;
        // The semaphore starts at zero, so the cut stays in progress until the test releases it.
        // The call is counted before this point, so a second job would show up even while blocked.
        release.acquire();
        return cropAndEncode(std::move(bytes), area);
    });
    QTest::mouseClick(button(u"cropDone"_s), Qt::LeftButton);
    // The UI thread is free while the cut runs: a second press starts nothing.
    EXPECT_TRUE(screen->isCropping());
    EXPECT_TRUE(screen->findChild<QWidget *>(u"cropProgress"_s)->isVisible());
    QTest::mouseClick(button(u"cropDone"_s), Qt::LeftButton);
    release.release();
    ASSERT_TRUE(testsupport::waitUntil([&] { return finished == 1; }));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(onUiThread);
    ASSERT_TRUE(outcome.has_value());
    const QImage cut = QImage::fromData(*outcome);
    EXPECT_EQ(cut.width(), cut.height());
    // The picture is 400 by 300, so the square measures 300 × 0.8 = 240 in the picture's own
    // pixels, whatever the window's size.
    EXPECT_EQ(cut.width(), 240); // 80 % of the shorter side
}

TEST_F(ImageCropScreenTest, AFailedCutLeavesThePageOpenForAnotherTry)
{
    std::atomic<int> calls = 0;
    open([&](QByteArray bytes, QRect area) {
        // The first call answers an empty array, which is how a cut reports failure; the second
        // cuts for real.
        return ++calls == 1 ? QByteArray() : cropAndEncode(std::move(bytes), area);
    });
    QTest::mouseClick(button(u"cropDone"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return !screen->isCropping(); }));
    // A failed cut must not call the finishing callback, since that would end the page.
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(screen->isVisible());
    QTest::mouseClick(button(u"cropDone"_s), Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil([&] { return finished == 1; }));
    EXPECT_TRUE(outcome.has_value());
}

TEST_F(ImageCropScreenTest, ClosingWhileTheCutRunsDropsItsResult)
{
    QSemaphore release;
    open([&](QByteArray bytes, QRect area) {
        release.acquire();
        return cropAndEncode(std::move(bytes), area);
    });
    QTest::mouseClick(button(u"cropDone"_s), Qt::LeftButton);
    QTest::mouseClick(button(u"cropClose"_s), Qt::LeftButton);
    release.release();
    // Closing has already ended the page once with nothing. The released cut now gets 300 ms in
    // which it must not end it a second time.
    ASSERT_TRUE(
        testsupport::holdsFor([&] { return finished == 1; }, std::chrono::milliseconds(300)));
    EXPECT_FALSE(outcome.has_value());
}

struct CropRenderCase {
    const char *language;
    int width;
};

// The fixture already derives from testing::Test, so the parameter interface is added alone;
// TestWithParam would bring in a second Test base.
class ImageCropScreenRenderTest : public ImageCropScreenTest,
                                  public testing::WithParamInterface<CropRenderCase> { };

INSTANTIATE_TEST_SUITE_P(Languages, ImageCropScreenRenderTest,
    testing::Values(CropRenderCase { "en", 500 }, CropRenderCase { "pt_BR", 500 },
        CropRenderCase { "es", 500 }, CropRenderCase { "en", 1280 },
        CropRenderCase { "pt_BR", 1280 }),
    [](const auto &info) {
        return std::string(info.param.language) + "_" + std::to_string(info.param.width);
    });

TEST_P(ImageCropScreenRenderTest, DrawsThePage)
{
    const CropRenderCase &c = GetParam();
    LocalizationScope scope(&window, QLocale(QString::fromLatin1(c.language)));
    // open() copies the window's rectangle, so the width has to be set first.
    window.resize(c.width, 640);
    open(cropAndEncode);
    testsupport::runQueuedWork();
    // Passes when the picture could be saved; it is not compared with a reference. A file is named
    // like image-crop-screen-pt_BR-1280.png.
    EXPECT_TRUE(window.grab().save(testsupport::renderFolder()
        + u"/image-crop-screen-%1-%2.png"_s.arg(QString::fromLatin1(c.language)).arg(c.width)));
}

} // namespace imagecropscreentest
