/*
 * Checks that warm colours are replaced by deeper ones on light surfaces and come back unchanged
 * on dark ones. One table drives both checks, with a single expected colour because dark must
 * return the input.
 */
#include "presentation/common/widgets/colors/warm_status_color.h"

#include "src/core/theme/argb_text.h"

#include <gtest/gtest.h>

using themetest::argbText;

namespace {

struct WarmCase {
    const char *name;
    QRgb given;
    QRgb onLight;
};

class ReadableWarmColor : public testing::TestWithParam<WarmCase> { };

TEST_P(ReadableWarmColor, DeepensWarmColoursOnLightSurfacesOnly)
{
    const WarmCase &c = GetParam();
    const QColor given = QColor::fromRgba(c.given);
    // Both sides are turned into text, so a failure prints colours in a readable form.
    EXPECT_EQ(argbText(readableWarmColor(given, ui::Brightness::Light)), argbText(c.onLight));
    EXPECT_EQ(argbText(readableWarmColor(given, ui::Brightness::Dark)), argbText(c.given));
}

// Ambers become FF8F00, while oranges and the palette's warning become EF6C00. The blue is left
// alone, and so is the amber with alpha 0x80, although its channels equal those of the opaque one
// that changes.
INSTANTIATE_TEST_SUITE_P(Colours, ReadableWarmColor,
    testing::Values(WarmCase { "amber300", 0xFFFFCA28, 0xFFFF8F00 },
        WarmCase { "amber", 0xFFFFC107, 0xFFFF8F00 },
        WarmCase { "amber600", 0xFFFFB300, 0xFFFF8F00 },
        WarmCase { "paletteWarning", 0xFF8F5E0F, 0xFFEF6C00 },
        WarmCase { "orange", 0xFFFF9800, 0xFFEF6C00 },
        WarmCase { "orange600", 0xFFFB8C00, 0xFFEF6C00 },
        WarmCase { "info", 0xFF2B5A86, 0xFF2B5A86 },
        WarmCase { "translucentAmber", 0x80FFC107, 0x80FFC107 }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
