/*
 * Checks the animated mark through its parts' alphas at chosen points of the cycle, the pixels it
 * paints into a small image, and its repaint rule. Progress runs from 0 to 1: the parts fade in
 * one by one, stand complete, then fade out together.
 */
#include "presentation/common/widgets/images/torvanel_mark_painter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace markpaintertest {

struct AlphaCase {
    const char *name;
    qreal progress;
    std::array<qreal, TorvanelMarkPainter::kPartCount> alphas;
};

class MarkAlphas : public testing::TestWithParam<AlphaCase> { };

TEST_P(MarkAlphas, FadeInOneAfterAnotherAndOutTogether)
{
    const auto alphas = TorvanelMarkPainter::partAlphas(GetParam().progress);
    for (int i = 0; i < TorvanelMarkPainter::kPartCount; ++i)
        EXPECT_NEAR(alphas[i], GetParam().alphas[i], 0.01) << "part " << i + 1;
}

INSTANTIATE_TEST_SUITE_P(Progress, MarkAlphas,
    testing::Values(AlphaCase { "start", 0.0, { 0, 0, 0, 0, 0, 0, 0 } },
        AlphaCase { "plinthAndFirstDoor", 0.1, { 0.556, 0.278, 0, 0, 0, 0, 0 } },
        AlphaCase { "lastDoorComing", 0.6, { 1, 1, 1, 1, 1, 1, 0.444 } },
        AlphaCase { "complete", 0.7, { 1, 1, 1, 1, 1, 1, 1 } },
        AlphaCase { "fadingOut", 0.925, { 0.5, 0.5, 0.5, 0.5, 0.5, 0.5, 0.5 } },
        AlphaCase { "end", 1.0, { 0, 0, 0, 0, 0, 0, 0 } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MarkGeometry, IsCentredAtTheScaleOfTheShorterSide)
{
    // 40 / 64 = 0.625, so the mark has scale 1 on a side of 64.
    EXPECT_DOUBLE_EQ(TorvanelMarkPainter::scaleFor(QSizeF(40, 40)), 0.625);
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image is read.
        QPainter painter(&image);
        TorvanelMarkPainter(0.7, Qt::black).paint(painter, image.size());
    }
    // 24.375 wide: 7.8125 free on each side.
    EXPECT_EQ(qAlpha(image.pixel(6, 20)), 0);
    EXPECT_EQ(qAlpha(image.pixel(33, 20)), 0);
    EXPECT_GT(qAlpha(image.pixel(20, 39)), 0); // the plinth
    // The countertop keeps its own colour.
    const QColor countertop = image.pixelColor(20, 23);
    // Black has equal red and blue, so more red than blue shows that the passed colour was not
    // used here.
    EXPECT_GT(countertop.red(), countertop.blue());
}

TEST(MarkGeometry, NothingIsDrawnAtTheStartOfTheCycle)
{
    QImage image(40, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        TorvanelMarkPainter(0, Qt::black).paint(painter, image.size());
    }
    // ASSERT stops at the first painted pixel instead of reporting up to 1600 of them.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
}

TEST(MarkRepaint, OnlyWhenProgressOrColourDiffers)
{
    const TorvanelMarkPainter previous(0.5, Qt::black);
    EXPECT_FALSE(TorvanelMarkPainter(0.5, Qt::black).shouldRepaint(previous));
    EXPECT_TRUE(TorvanelMarkPainter(0.51, Qt::black).shouldRepaint(previous));
    EXPECT_TRUE(TorvanelMarkPainter(0.5, Qt::white).shouldRepaint(previous));
}

} // namespace markpaintertest
