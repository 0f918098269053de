/*
 * Checks that the full version is the version and build number joined by a plus sign, and the
 * version alone when the build is empty.
 */
#include "core/utils/app_info.h"

#include <gtest/gtest.h>

namespace {

struct FullVersionCase {
    const char *name;
    const char *version;
    const char *build;
    const char *expected;
};

class AppInfoFullVersion : public testing::TestWithParam<FullVersionCase> { };

TEST_P(AppInfoFullVersion, JoinsTheBuildNumberWhenThereIsOne)
{
    const AppInfo info { .version = QString::fromUtf8(GetParam().version),
        .buildNumber = QString::fromUtf8(GetParam().build) };
    EXPECT_EQ(info.fullVersion(), QString::fromUtf8(GetParam().expected));
}

// "2.4.1" with build "87" gives "2.4.1+87"; an empty build must not leave a trailing plus.
INSTANTIATE_TEST_SUITE_P(Versions, AppInfoFullVersion,
    testing::Values(FullVersionCase { "withBuild", "2.4.1", "87", "2.4.1+87" },
        FullVersionCase { "withoutBuild", "2.4.1", "", "2.4.1" }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
