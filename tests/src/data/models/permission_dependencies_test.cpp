/*
 * Pins the map that says which permissions bring others along, first as built in and then as
 * replaced by a loaded catalogue. The map is static state behind PermissionDependencies, so the
 * fixture resets it around each test; without that, the catalogue loaded in one test could decide
 * the results of another. Lookups are checked from held permissions to a wanted one, and from a
 * single key to what it brings or still needs.
 */
#include "data/models/permission_dependencies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class PermissionDependenciesTest : public testing::Test {
protected:
    void SetUp() override { PermissionDependencies::resetForTesting(); }
    void TearDown() override { PermissionDependencies::resetForTesting(); }
};

TEST_F(PermissionDependenciesTest, ImpliesOnlyFromGrantedDependants)
{
    const PermissionMap creates { { u"projects.create"_s, true } };
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(creates, u"crm.view_clients"_s));
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(creates, u"team.view"_s));
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(creates, u"facilities.view"_s));
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(creates, u"projects.view"_s));
    // A key stored with false counts as not held, and an absent map holds nothing, so neither
    // implies anything.
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(
        PermissionMap { { u"projects.create"_s, false } }, u"crm.view_clients"_s));
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(std::nullopt, u"team.view"_s));
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(creates, u"company.delete"_s));
}

TEST_F(PermissionDependenciesTest, ListsWhatAKeyGrantsAndWhatIsMissing)
{
    EXPECT_EQ(PermissionDependencies::getImplicitlyGrantedBy(u"drawings.create"_s),
        (QStringList { u"projects.view"_s, u"pricing.view"_s, u"pricing.view_prices"_s }));
    // Three keys go with projects.create. One is held, so two are left, and they must come in this
    // order because QStringList compares by position.
    EXPECT_EQ(PermissionDependencies::getMissingDependencies(
                  PermissionMap { { u"crm.view_clients"_s, true } }, u"projects.create"_s),
        (QStringList { u"team.view"_s, u"facilities.view"_s }));
    EXPECT_EQ(PermissionDependencies::getMissingDependencies({}, u"calendar.assign"_s),
        QStringList { u"team.view"_s });
}

TEST_F(PermissionDependenciesTest, ACatalogueMapReplacesTheBuiltInOneUntilAnotherArrives)
{
    PermissionCatalog catalog;
    // The catalogue is keyed by the implied permission and lists the keys that bring it, so
    // tasks.assign brings team.view here.
    catalog.dependencies = { { u"team.view"_s, { u"tasks.assign"_s } } };
    PermissionDependencies::loadFromCatalog(catalog);
    // A loaded map takes the place of the built-in one instead of being merged with it, so the
    // projects.create rule is gone.
    EXPECT_FALSE(PermissionDependencies::hasImplicitPermission(
        PermissionMap { { u"projects.create"_s, true } }, u"crm.view_clients"_s));
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(
        PermissionMap { { u"tasks.assign"_s, true } }, u"team.view"_s));

    // A catalogue without dependencies does not clear the map: tasks.assign still implies
    // team.view.
    PermissionDependencies::loadFromCatalog(PermissionCatalog {});
    EXPECT_TRUE(PermissionDependencies::hasImplicitPermission(
        PermissionMap { { u"tasks.assign"_s, true } }, u"team.view"_s));
}

} // namespace
