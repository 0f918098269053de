/*
 * Tests the rules by which holding one permission implies others. PermissionDependencies starts
 * with a built-in map and answers three questions from it: whether a key is implied by what is
 * held, what a key grants, and which of its needs are still missing. Loading a catalogue with
 * dependencies replaces that map for later calls on the same object.
 */
#include "data/models/identity/permission_dependencies.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(PermissionDependencies, ImpliesOnlyFromGrantedDependants)
{
    const PermissionDependencies builtIn;
    const PermissionMap creates { { u"projects.create"_s, true } };
    EXPECT_TRUE(builtIn.hasImplicitPermission(creates, u"crm.view_clients"_s));
    EXPECT_TRUE(builtIn.hasImplicitPermission(creates, u"team.view"_s));
    EXPECT_TRUE(builtIn.hasImplicitPermission(creates, u"facilities.view"_s));
    // A permission does not imply every related one: creating projects brings clients, team and
    // facilities into view, but not projects.view.
    EXPECT_FALSE(builtIn.hasImplicitPermission(creates, u"projects.view"_s));
    EXPECT_FALSE(builtIn.hasImplicitPermission(
        PermissionMap { { u"projects.create"_s, false } }, u"crm.view_clients"_s));
    // Having no map at all is a valid input and implies nothing.
    EXPECT_FALSE(builtIn.hasImplicitPermission(std::nullopt, u"team.view"_s));
    EXPECT_FALSE(builtIn.hasImplicitPermission(creates, u"company.delete"_s));
}

TEST(PermissionDependencies, ListsWhatAKeyGrantsAndWhatIsMissing)
{
    const PermissionDependencies builtIn;
    EXPECT_EQ(builtIn.getImplicitlyGrantedBy(u"drawings.create"_s),
        (QStringList { u"projects.view"_s, u"pricing.view"_s, u"pricing.view_prices"_s }));
    // projects.create needs three permissions. crm.view_clients is already held, so the other two
    // are listed. The comparison is between lists, so their order counts too.
    EXPECT_EQ(builtIn.getMissingDependencies(
                  PermissionMap { { u"crm.view_clients"_s, true } }, u"projects.create"_s),
        (QStringList { u"team.view"_s, u"facilities.view"_s }));
    EXPECT_EQ(
        builtIn.getMissingDependencies({}, u"calendar.assign"_s), QStringList { u"team.view"_s });
    // As the backend's catalogue has it: editing quotes needs seeing them.
    EXPECT_EQ(builtIn.getMissingDependencies(
                  PermissionMap { { u"crm.view_clients"_s, true }, { u"projects.view"_s, true },
                      { u"pricing.view"_s, true }, { u"pricing.view_prices"_s, true },
                      { u"drawings.view"_s, true } },
                  u"crm.edit_quotes"_s),
        QStringList { u"crm.view_quotes"_s });
}

TEST(PermissionDependencies, ACatalogueMapReplacesTheBuiltInOneUntilAnotherArrives)
{
    PermissionDependencies dependencies;
    PermissionCatalog catalog;
    // The key is the permission that gets implied, and the list names those that imply it: holding
    // tasks.assign gives team.view.
    catalog.dependencies = { { u"team.view"_s, { u"tasks.assign"_s } } };
    dependencies.loadFromCatalog(catalog);
    // The map is replaced, not merged, so the built-in rule for projects.create no longer applies.
    EXPECT_FALSE(dependencies.hasImplicitPermission(
        PermissionMap { { u"projects.create"_s, true } }, u"crm.view_clients"_s));
    EXPECT_TRUE(dependencies.hasImplicitPermission(
        PermissionMap { { u"tasks.assign"_s, true } }, u"team.view"_s));

    // A catalogue without dependencies changes nothing: the map loaded before stays, and the
    // built-in one does not come back.
    dependencies.loadFromCatalog(PermissionCatalog {});
    EXPECT_TRUE(dependencies.hasImplicitPermission(
        PermissionMap { { u"tasks.assign"_s, true } }, u"team.view"_s));
}

} // namespace
