/*
 * Checks how a requested logo form and a dark flag resolve to the form that is drawn, how wide the
 * requested form's box is, and that the drawn form's asset loads as an SVG. A second test renders
 * the widget under both themes and samples a pixel. It changes the shared theme through
 * ui::applyTheme, so it sets the light one again at its end.
 */
#include "presentation/common/widgets/app_logo.h"

#include "ui/theme.h"
#include "ui/theme_controller.h"

#include <QImage>
#include <QSvgRenderer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace applogotest {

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
    // The width is asked of the requested form, not the drawn one: a horizontal logo keeps 198.33
    // when a dark theme turns it white.
    EXPECT_NEAR(appLogoWidth(c.requested, 64), c.widthAt64, 0.01);
    EXPECT_TRUE(QSvgRenderer(appLogoAsset(c.drawn)).isValid());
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
        // The fractional width of 198.33 is rounded up to whole pixels.
        EXPECT_EQ(logo.size(), QSize(199, 64));
        QImage image(logo.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so without this the alpha check below would prove
        // nothing.
        image.fill(Qt::transparent);
        logo.render(&image);
        // A wall-unit door of the mark, near its top left.
        const QColor door = image.pixelColor(10, 10);
        EXPECT_GT(door.alpha(), 0) << dark;
        EXPECT_EQ(qGray(door.rgb()) > 128, dark);
    }
    ui::applyTheme(ui::Theme::light());
}

} // namespace applogotest
