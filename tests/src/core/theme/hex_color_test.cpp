/*
 * Checks how colour texts are read and compared. A table feeds the same text to parseHexColor,
 * which yields no colour for text it rejects, and to colorFromHex, which yields grey instead;
 * hexEquals is tested on its own.
 */
#include "core/theme/hex_color.h"

#include "src/core/theme/argb_text.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using themetest::argbText;

namespace {

// An empty text stands for a value that is absent, an empty expected for one that does not read as
// a colour.
struct HexTextCase {
    const char *name;
    std::optional<QString> text;
    std::optional<QRgb> expected;
};

class HexColorText : public testing::TestWithParam<HexTextCase> { };

// Stored layouts, stage and company colours all come this way: what reads is the colour,
// everything else none (and grey where a colour must be shown).
TEST_P(HexColorText, ReadsSixOrEightDigitsAfterAnOptionalHash)
{
    const HexTextCase &c = GetParam();
    const std::optional<QColor> read = parseHexColor(c.text);
    // An absent colour becomes "none", which keeps it apart from the fully transparent one, whose
    // text is #00000000.
    EXPECT_EQ(
        argbText(read), c.expected ? argbText(*c.expected) : argbText(std::optional<QColor>()));
    // colorFromHex takes a text and not an optional one, so the absent case stops before it.
    if (c.text)
        EXPECT_EQ(argbText(colorFromHex(*c.text)), argbText(c.expected.value_or(0xFF9E9E9E)));
}

// Six digits get the alpha FF, while eight digits begin with it: #80D6CFC2 is D6CFC2 at alpha 80.
// The signed and hexPrefix rows matter because Qt's own number parsing in base 16 would accept a
// plus sign or 0x.
INSTANTIATE_TEST_SUITE_P(Texts, HexColorText,
    testing::Values(HexTextCase { "opaque", u"#D6CFC2"_s, 0xFFD6CFC2 },
        HexTextCase { "withoutHash", u"D6CFC2"_s, 0xFFD6CFC2 },
        HexTextCase { "lowerCase", u"1976d2"_s, 0xFF1976D2 },
        HexTextCase { "withAlpha", u"#80D6CFC2"_s, 0x80D6CFC2 },
        HexTextCase { "alphaWithoutHash", u"80FF0000"_s, 0x80FF0000 },
        HexTextCase { "black", u"#000000"_s, 0xFF000000 },
        HexTextCase { "transparent", u"#00000000"_s, 0x00000000 },
        HexTextCase { "short", u"#FFF"_s, std::nullopt },
        HexTextCase { "fiveDigits", u"#D6CFC"_s, std::nullopt },
        HexTextCase { "sevenDigits", u"#D6CFC20"_s, std::nullopt },
        HexTextCase { "notHex", u"#GG0000"_s, std::nullopt },
        HexTextCase { "lastNotHex", u"#D6CFCZ"_s, std::nullopt },
        HexTextCase { "signed", u"#+6CFC2"_s, std::nullopt },
        HexTextCase { "hexPrefix", u"0xD6CFC2"_s, std::nullopt },
        HexTextCase { "hashTwice", u"##D6CFC2"_s, std::nullopt },
        HexTextCase { "hashInside", u"d6c#fc2"_s, std::nullopt },
        HexTextCase { "blanks", u" #D6CFC2"_s, std::nullopt },
        HexTextCase { "empty", u""_s, std::nullopt },
        HexTextCase { "absent", std::nullopt, std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(HexEquals, IgnoresCaseAndTheLeadingHash)
{
    EXPECT_TRUE(hexEquals(u"#abcdef"_s, u"ABCDEF"_s));
    EXPECT_FALSE(hexEquals(u"#abcdef"_s, u"#ABCDEE"_s));
    // An absent colour is not equal to a given one.
    EXPECT_FALSE(hexEquals(std::nullopt, u"#ABCDEF"_s));
}

} // namespace
