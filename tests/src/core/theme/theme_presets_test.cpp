/*
 * Pins the conversion between colours and hex text in both directions, plus the size and first
 * entry of the preset list. Colours are compared as ARGB text, so the alpha counts in each
 * comparison and a failure is readable.
 */
#include "core/theme/theme_presets.h"

#include "src/core/theme/argb_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using themetest::argbText;

namespace {

struct HexCase {
    const char *name;
    std::optional<QString> text;
    // Written as 0xAARRGGBB; nullopt means the text must be refused.
    std::optional<QRgb> expected;
};

class HexToColor : public testing::TestWithParam<HexCase> { };

TEST_P(HexToColor, ReadsSixHexDigitsOrNothing)
{
    const HexCase &c = GetParam();
    const std::optional<QColor> color = hexToColor(c.text);
    // A missing colour also goes through argbText, so a refused text has to give the same result
    // as an empty optional.
    EXPECT_EQ(
        argbText(color), c.expected ? argbText(*c.expected) : argbText(std::optional<QColor>()));
}

// Leading hashes are not counted, but exactly six hex digits must remain. "0x6B8A" and "+E6B8A"
// are six characters long and could pass as numbers, so checking the length and converting would
// not be enough.
INSTANTIATE_TEST_SUITE_P(Texts, HexToColor,
    testing::Values(HexCase { "upperCase", u"#2E6B8A"_s, 0xFF2E6B8A },
        HexCase { "lowerCase", u"#2e6b8a"_s, 0xFF2E6B8A },
        HexCase { "withoutHash", u"2E6B8A"_s, 0xFF2E6B8A },
        HexCase { "hashTwice", u"##2E6B8A"_s, 0xFF2E6B8A },
        HexCase { "black", u"#000000"_s, 0xFF000000 },
        HexCase { "fiveDigits", u"#2E6B8"_s, std::nullopt },
        HexCase { "alphaPair", u"#FF2E6B8A"_s, std::nullopt },
        HexCase { "notHex", u"#2E6G8A"_s, std::nullopt },
        HexCase { "hexPrefix", u"0x6B8A"_s, std::nullopt },
        HexCase { "signed", u"+E6B8A"_s, std::nullopt }, HexCase { "empty", u""_s, std::nullopt },
        HexCase { "absent", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ColorToHex, WritesUpperCaseDigitsWithoutAlpha)
{
    EXPECT_EQ(colorToHex(QColor::fromRgba(0xFF2E6B8A)), u"#2E6B8A"_s);
    EXPECT_EQ(colorToHex(QColor::fromRgba(0x802E6B8A)), u"#2E6B8A"_s);
    // Small values keep their leading zeros: 0x0A alone must still fill six digits.
    EXPECT_EQ(colorToHex(QColor::fromRgba(0xFF00000A)), u"#00000A"_s);
    EXPECT_EQ(argbText(hexToColor(colorToHex(QColor::fromRgba(0x40C4563A)))), u"#FFC4563A"_s)
        << "the text gives the colour back, opaque";
}

TEST(ThemePresets, StartWithTheBrandNavy)
{
    const QList<ThemePreset> &presets = ThemePreset::presets();
    // Stops the test here if the size is wrong, since first() needs a non-empty list.
    ASSERT_EQ(presets.size(), 6);
    EXPECT_EQ(presets.first().id, u"default"_s);
    EXPECT_EQ(argbText(presets.first().color), u"#FF22384F"_s);
}

} // namespace
