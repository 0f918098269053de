/*
 * Checks the lookup table from route paths to module keys, the table's size, and how a project
 * card key is built from a name.
 */
#include "core/navigation/company_modules.h"

#include "support/printers.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

struct ModuleCase {
    const char *name;
    const char *route;
    // nullopt means the route must be absent from the map.
    std::optional<const char *> key;
};

class CompanyModuleOfRoute : public testing::TestWithParam<ModuleCase> { };

TEST_P(CompanyModuleOfRoute, LooksUpExactPaths)
{
    const ModuleCase &c = GetParam();
    // One reference serves both find and end, because iterators can be compared only within the
    // same container.
    const auto &map = CompanyModules::routeToKey();
    const auto found = map.constFind(QString::fromUtf8(c.route));
    if (c.key) {
        // A failed ASSERT leaves the test here, so the end iterator is not dereferenced below.
        ASSERT_NE(found, map.constEnd());
        EXPECT_EQ(*found, QString::fromUtf8(*c.key));
    } else {
        EXPECT_EQ(found, map.constEnd());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CompanyModuleOfRoute,
    testing::Values(ModuleCase { "reports", "/analytics", "reports" },
        ModuleCase { "team", "/company/team", "team" },
        ModuleCase { "changelog", "/changelog", "changelog" },
        ModuleCase { "dashboardHasNone", "/dashboard", std::nullopt },
        ModuleCase { "noPrefixMatch", "/clients/detail/5", std::nullopt }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CompanyModules, MapHoldsTheFourteenRoutesOnly)
{
    // Catches an added or removed route that the table above doesn't list.
    EXPECT_EQ(CompanyModules::routeToKey().size(), 14);
}

TEST(CompanyModules, ProjectCardKey)
{
    EXPECT_EQ(CompanyModules::projectCardKey(u"notes"_s), u"project_card.notes"_s);
}

} // namespace
