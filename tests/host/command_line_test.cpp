/*
 * Checks how raw program arguments become text and which of them is taken as a link to open, by
 * comparing results for literal inputs; no state passes between the cases.
 */
#include "host/command_line.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ArgumentsCase {
    const char *name;
    // No null pointer closes the list, so the count passed with it is the only bound on reading.
    std::vector<const char *> argv; // with the program name first
    QStringList expected;
};

class CommandLineArguments : public testing::TestWithParam<ArgumentsCase> { };

TEST_P(CommandLineArguments, DropsTheProgramNameAndKeepsPositions)
{
    const ArgumentsCase &c = GetParam();
    EXPECT_EQ(commandLineArguments(int(c.argv.size()), c.argv.data()), c.expected);
}

// An argument of invalid UTF-8 keeps its place as an empty string: "x", "\xff\xfe", "y" still
// gives three entries. The case names become test names, so they hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLineArguments,
    testing::Values(ArgumentsCase { "none", { "torvanel_app" }, {} },
        ArgumentsCase {
            "spacesAndEmpty", { "torvanel_app", "a", "b c", "" }, { u"a"_s, u"b c"_s, u""_s } },
        ArgumentsCase {
            "nonAscii", { "torvanel_app", "cozinha-ção", "ñ" }, { u"cozinha-ção"_s, u"ñ"_s } },
        ArgumentsCase { "invalidUtf8BecomesEmpty", { "torvanel_app", "x", "\xff\xfe", "y" },
            { u"x"_s, u""_s, u"y"_s } },
        ArgumentsCase { "noProgramName", {}, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LinkArgument, TheFirstLinkOfOurSchemeOrTheWeb)
{
    // The scheme matches in any letter case, and the link comes back as typed.
    EXPECT_EQ(linkArgument({ u"--verbose"_s, u"TORVANEL://projects/4"_s, u"https://x.test"_s }),
        u"TORVANEL://projects/4"_s);
    EXPECT_EQ(linkArgument({ u"/tmp/file.txt"_s, u"https://x.test/a"_s }), u"https://x.test/a"_s);
    EXPECT_EQ(linkArgument({ u"file:///etc/passwd"_s, u"mailto:a@b.test"_s }), QString());
    // The backend's origin, in either form of its option, is never opened as a link.
    EXPECT_EQ(linkArgument({ u"--api-origin"_s, u"https://shop.test"_s, u"torvanel://q/1"_s }),
        u"torvanel://q/1"_s);
    EXPECT_EQ(linkArgument({ u"--api-origin=https://shop.test"_s }), QString());
}

TEST(Utf8ToText, NullIsEmpty)
{
    // QString equality treats null and empty alike, so either result passes.
    EXPECT_EQ(utf8ToText(nullptr), QString());
}

} // namespace
