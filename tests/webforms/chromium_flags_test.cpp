/*
 * Runs chromiumFlagsFor over a table of given flags, root or not, and platform name, comparing the
 * whole string, so the order and spacing of the flags count too.
 */
#include "webforms/chromium_flags.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FlagsCase {
    const char *name;
    const char *given;
    bool root;
    const char *platform;
    const char *expected;
};

class ChromiumFlags : public testing::TestWithParam<FlagsCase> { };

TEST_P(ChromiumFlags, TurnOffTheSandboxOnlyForRootAndTheGpuOnlyWithoutAWindow)
{
    const FlagsCase &c = GetParam();
    EXPECT_EQ(chromiumFlagsFor(QString::fromUtf8(c.given), c.root, QString::fromUtf8(c.platform)),
        QString::fromUtf8(c.expected));
}

// In the last case the double space becomes one, the given --disable-gpu is not added again for
// offscreen, and --no-sandbox goes on the end.
INSTANTIATE_TEST_SUITE_P(Runs, ChromiumFlags,
    testing::Values(FlagsCase { "userOnScreen", "", false, "xcb", "" },
        FlagsCase { "userOffscreen", "", false, "offscreen", "--disable-gpu" },
        FlagsCase { "rootMinimal", "", true, "minimal", "--no-sandbox --disable-gpu" },
        FlagsCase { "rootOnScreen", "", true, "wayland", "--no-sandbox" },
        FlagsCase { "givenFlagsKeptOnce", "--lang=pt-BR  --disable-gpu", true, "offscreen",
            "--lang=pt-BR --disable-gpu --no-sandbox" }),
    [](const testing::TestParamInfo<FlagsCase> &info) { return std::string(info.param.name); });

} // namespace
