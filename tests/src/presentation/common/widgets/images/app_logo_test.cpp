/*
 * Checks the logo in three steps: which form a theme leads to and how wide its box is, how the
 * AppLogo widget draws that form, and how `paintAppLogo` falls back from the vector file to the
 * raster one and then to nothing. The first two use the program's own pictures, while the fallback
 * cases write small good, broken or absent files to a temporary folder. Pixel colours tell which
 * picture was drawn.
 */
#include "presentation/common/widgets/images/app_logo.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace applogotest {

// `requested` and `dark` go in, `drawn` and `widthAt64` are expected. The width is for a box 64
// high: square forms stay at 64, those with the name take about 3.1 times the height.
struct LogoCase {
    const char *name;
    AppLogoVariant requested;
    bool dark;
    AppLogoVariant drawn;
    qreal widthAt64;
};

class LogoForms : public testing::TestWithParam<LogoCase> { };

TEST_P(LogoForms, DarkThemesTakeTheWhiteFormAndTheNameWidensTheBox)
{
    const LogoCase &c = GetParam();
    EXPECT_EQ(effectiveLogoVariant(c.requested, c.dark), c.drawn);
    // The width is asked of the requested form, not the drawn one, so switching to the white form
    // must not change the layout.
    EXPECT_NEAR(appLogoWidth(c.requested, 64), c.widthAt64, 0.01);
    const AppLogoAssets assets = appLogoAssets(c.drawn);
    EXPECT_TRUE(QSvgRenderer(assets.vector).isValid());
    EXPECT_FALSE(QImage(assets.raster).isNull());
}

INSTANTIATE_TEST_SUITE_P(Forms, LogoForms,
    testing::Values(
        LogoCase { "squareLight", AppLogoVariant::color, false, AppLogoVariant::color, 64 },
        LogoCase { "squareDark", AppLogoVariant::color, true, AppLogoVariant::white, 64 },
        LogoCase { "whiteStaysWhite", AppLogoVariant::white, false, AppLogoVariant::white, 64 },
        LogoCase { "horizontalLight", AppLogoVariant::horizontal, false, AppLogoVariant::horizontal,
            198.33 },
        LogoCase { "horizontalDark", AppLogoVariant::horizontal, true,
            AppLogoVariant::whiteHorizontal, 198.33 },
        LogoCase { "whiteHorizontalLight", AppLogoVariant::whiteHorizontal, false,
            AppLogoVariant::whiteHorizontal, 198.33 }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AppLogoView, DrawsTheMarkInTheThemesFormInsideItsBox)
{
    for (const bool dark : { false, true }) {
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        AppLogo logo(64, AppLogoVariant::horizontal);
        // The width of 198.33 is rounded up to whole pixels, so the right edge of the name is not
        // cut.
        EXPECT_EQ(logo.size(), QSize(199, 64));
        QImage image(logo.size(), QImage::Format_ARGB32_Premultiplied);
        // Starting from transparent means that an opaque pixel can only come from the logo.
        image.fill(Qt::transparent);
        logo.render(&image);
        // A wall-unit door of the mark, near its top left.
        const QColor door = image.pixelColor(10, 10);
        EXPECT_GT(door.alpha(), 0) << dark;
        // The mark must be light on the dark theme and dark on the light one, so the comparison
        // flips with `dark`.
        EXPECT_EQ(qGray(door.rgb()) > 128, dark);
    }
    // The theme outlives the test, so the light one is put back.
    ui::applyTheme(ui::Theme::light());
}

enum class Picture { good, broken, missing };

struct FallbackCase {
    const char *name;
    Picture vector;
    Picture raster;
    AppLogoSource drawn;
    // The box's centre and its top middle: the raster picture is twice as wide as tall, so fitted
    // in a square box it leaves the top band empty.
    QColor centre;
    QColor topMiddle;
};

class LogoFallback : public testing::TestWithParam<FallbackCase> {
protected:
    // A missing picture still returns its path, only no file is made there. A broken one gets a
    // cut-off piece of SVG, which is unreadable as a vector and as a raster picture alike.
    QString writePicture(const QString &name, Picture picture, const QByteArray &good)
    {
        const QString path = _folder.filePath(name);
        if (picture == Picture::missing)
            return path;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(picture == Picture::good ? good : QByteArray("<svg><rect"));
        return path;
    }

    // Square like the box, so it fills it and both sampled points turn green.
    static QByteArray greenSquareSvg()
    {
        return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)"
               R"(<rect width="10" height="10" fill="#00ff00"/></svg>)";
    }

    // Red, to tell it from the green vector. At 20 by 10 it is fitted into the 40 by 40 box as 40
    // by 20, covering y from 10 to 30: the point at y 20 is red and the one at y 5 stays
    // transparent.
    static QByteArray redWidePng()
    {
        QImage image(20, 10, QImage::Format_ARGB32);
        image.fill(Qt::red);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    QTemporaryDir _folder;
};

TEST_P(LogoFallback, DrawsTheFirstPictureThatWorksInsideTheSameBox)
{
    const FallbackCase &c = GetParam();
    const AppLogoAssets assets { writePicture(u"logo.svg"_s, c.vector, greenSquareSvg()),
        writePicture(u"logo.png"_s, c.raster, redWidePng()) };

    QImage image(40, 40, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    const AppLogoSource drawn = paintAppLogo(painter, QRectF(0, 0, 40, 40), assets);
    painter.end();

    EXPECT_EQ(drawn, c.drawn);
    EXPECT_EQ(image.pixelColor(20, 20), c.centre);
    EXPECT_EQ(image.pixelColor(20, 5), c.topMiddle);
}

// With both files good the vector wins. A broken vector and an absent one lead to the same raster
// picture, and when neither file works the box is left untouched and the result is `none`.
INSTANTIATE_TEST_SUITE_P(Pictures, LogoFallback,
    testing::Values(FallbackCase { "goodVector", Picture::good, Picture::good,
                        AppLogoSource::vector, Qt::green, Qt::green },
        FallbackCase { "brokenVectorTakesRaster", Picture::broken, Picture::good,
            AppLogoSource::raster, Qt::red, Qt::transparent },
        FallbackCase { "missingVectorTakesRaster", Picture::missing, Picture::good,
            AppLogoSource::raster, Qt::red, Qt::transparent },
        FallbackCase { "bothBrokenLeavesTheBoxEmpty", Picture::broken, Picture::broken,
            AppLogoSource::none, Qt::transparent, Qt::transparent },
        FallbackCase { "bothMissingLeavesTheBoxEmpty", Picture::missing, Picture::missing,
            AppLogoSource::none, Qt::transparent, Qt::transparent }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace applogotest
