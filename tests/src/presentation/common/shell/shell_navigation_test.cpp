/*
 * Checks the rules that turn a user, a window width and a route into the shell's navigation.
 * ShellUserFacts reduces the signed-in user to flags, ShellLayout combines them with width and
 * path, and the shellnav functions list the visible destinations and pick the selected one. The
 * tests are mostly tables of plain values and need no widget or window.
 */
#include "presentation/common/shell/shell_navigation.h"

#include "data/models/identity/auth_response.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace shellnavigationtest {

// No permission map and a map that denies something are different inputs, hence the optional. All
// cases here keep the default role, so the role never explains a difference between them.
AuthUser userWith(
    UserType type, std::optional<PermissionMap> permissions, const QString &role = u"member"_s)
{
    AuthCompany company;
    company.id = u"c1"_s;
    company.userRole = role;
    company.userPermissions = std::move(permissions);
    AuthUser user;
    user.id = u"u1"_s;
    user.userType = type;
    user.company = company;
    return user;
}

const PermissionMap kAllViews { { u"projects.view"_s, true }, { u"calendar.view"_s, true },
    { u"messages.view"_s, true } };

struct FactsCase {
    const char *name;
    std::optional<AuthUser> user;
    ShellUserFacts expected;
};

class ShellFacts : public testing::TestWithParam<FactsCase> { };

TEST_P(ShellFacts, FollowUserTypeCompanyAndPermissions)
{
    EXPECT_EQ(ShellUserFacts::of(GetParam().user), GetParam().expected);
}

// Drops the company after building the user, and its permissions go with it. The expected facts
// are the same as for a signed-out user.
AuthUser withoutCompany()
{
    AuthUser user = userWith(UserType::Fabricator, kAllViews);
    user.company.reset();
    return user;
}

// A missing permission map still shows the chats, while an explicit false for messages.view hides
// them. Projects and calendar need more: the Professional has all three view permissions and still
// gets neither, and a Fabricator whose map does not mention them gets neither.
INSTANTIATE_TEST_SUITE_P(Table, ShellFacts,
    testing::Values(FactsCase { "signedOut", std::nullopt, { false, true, false, false } },
        FactsCase { "noCompany", withoutCompany(), { false, true, false, false } },
        FactsCase {
            "business", userWith(UserType::Fabricator, kAllViews), { true, true, true, true } },
        FactsCase { "professionalNeverGetsProjectsOrCalendar",
            userWith(UserType::Professional, kAllViews), { false, true, false, false } },
        FactsCase { "noMessagesPermission",
            userWith(UserType::Fabricator, PermissionMap { { u"messages.view"_s, false } }),
            { true, false, false, false } },
        FactsCase { "noPermissionMapShowsChats", userWith(UserType::Homeowner, std::nullopt),
            { false, true, false, false } }),
    [](const auto &info) { return std::string(info.param.name); });

struct LayoutCase {
    const char *name;
    bool business;
    int width;
    const char *path;
    ShellLayout expected;
};

class ShellLayouts : public testing::TestWithParam<LayoutCase> { };

TEST_P(ShellLayouts, ByWidthUserAndRoute)
{
    ShellUserFacts facts;
    // Only this flag is set; the other facts keep their defaults in every layout case.
    facts.businessUser = GetParam().business;
    EXPECT_EQ(ShellLayout::of(facts, GetParam().width, QString::fromUtf8(GetParam().path)),
        GetParam().expected);
}

constexpr auto Side = ShellNavigation::side;
constexpr auto Bar = ShellNavigation::bottomBar;
constexpr auto None = ShellNavigation::none;

// The pairs 379/380, 599/600 and 899/900 stand on both sides of each width limit. From 600 a
// business user gets side navigation, which stays even on /layout; with the bottom bar, /layout
// leaves no navigation at all. Below 600 the second value is true for a business user on
// /dashboard and /clients but not on /settings.
INSTANTIATE_TEST_SUITE_P(Table, ShellLayouts,
    testing::Values(
        LayoutCase { "business379", true, 379, "/dashboard", { Bar, true, false, false } },
        LayoutCase { "business380", true, 380, "/dashboard", { Bar, true, true, false } },
        LayoutCase { "business599", true, 599, "/clients", { Bar, true, true, false } },
        LayoutCase { "business599Settings", true, 599, "/settings", { Bar, false, true, false } },
        LayoutCase { "business600", true, 600, "/dashboard", { Side, false, true, false } },
        LayoutCase { "business899", true, 899, "/dashboard", { Side, false, true, false } },
        LayoutCase { "business900", true, 900, "/dashboard", { Side, false, true, true } },
        LayoutCase { "business900Layout", true, 900, "/layout", { Side, false, true, true } },
        LayoutCase { "other379", false, 379, "/dashboard", { Bar, false, false, false } },
        LayoutCase { "other900", false, 900, "/dashboard", { Bar, false, true, false } },
        LayoutCase { "otherLayout", false, 900, "/layout", { None, false, true, false } },
        LayoutCase { "businessNarrowLayout", true, 500, "/layout", { None, false, true, false } }),
    [](const auto &info) { return std::string(info.param.name); });

struct IndexCase {
    const char *path;
    ShellUserFacts facts;
    const char *selected;
};

class SelectedDestination : public testing::TestWithParam<IndexCase> { };

TEST_P(SelectedDestination, ForThePath)
{
    const IndexCase &c = GetParam();
    // The three flags are plain bools in the order calendar, messages, projects, so swapping two
    // of them would still compile.
    const QStringList routes = shellnav::navRoutes(
        c.facts.calendarVisible, c.facts.messagesVisible, c.facts.projectsVisible);
    // Compares the route and not its index, because an index shifts when a destination before it
    // is hidden.
    EXPECT_EQ(routes.at(shellnav::currentIndex(c.facts, QString::fromUtf8(c.path))),
        QString::fromUtf8(c.selected));
}

constexpr ShellUserFacts kBusiness { true, true, true, true };
constexpr ShellUserFacts kOther { false, true, false, false };
// Differs from kOther only in the messages flag, so /messages has no destination and the selection
// falls back to /dashboard.
constexpr ShellUserFacts kNoChats { false, false, false, false };

// A path selects its destination only if the user has it: /projects/77 gives /projects/kanban for
// kBusiness but /dashboard for kOther. Paths without an entry of their own are assigned to one,
// such as /notifications to /settings.
INSTANTIATE_TEST_SUITE_P(Table, SelectedDestination,
    testing::Values(IndexCase { "/projects/77", kBusiness, "/projects/kanban" },
        IndexCase { "/projects/77", kOther, "/dashboard" },
        IndexCase { "/calendar/schedule", kBusiness, "/calendar" },
        IndexCase { "/chat/5", kBusiness, "/messages" },
        IndexCase { "/messages", kNoChats, "/dashboard" },
        IndexCase { "/notifications", kOther, "/settings" },
        IndexCase { "/support-tickets/3", kOther, "/settings" },
        IndexCase { "/clients", kBusiness, "/dashboard" }));

TEST(ShellRoutes, CrmPrefixesArePlainPrefixes)
{
    // No path boundary is required after a prefix, so /dashboardx counts as well. A longer prefix
    // can match where its parent does not: /settings/contract-templates/2 is a CRM route and
    // /settings is not.
    for (const QString &path : { u"/payments"_s, u"/payment-plan/3"_s, u"/dashboardx"_s,
             u"/settings/contract-templates/2"_s, u"/changelog"_s })
        EXPECT_TRUE(shellnav::isCrmRoute(path)) << path.toStdString();
    for (const QString &path : { u"/settings"_s, u"/messages"_s, u"/layout"_s, u"/"_s })
        EXPECT_FALSE(shellnav::isCrmRoute(path)) << path.toStdString();
    EXPECT_TRUE(shellnav::hidesBottomNav(u"/layout"_s));
    // Unlike the prefixes above, /layout is compared as a whole path.
    EXPECT_FALSE(shellnav::hidesBottomNav(u"/layout/2"_s));
}

TEST(ShellRoutes, DestinationsInOrderByVisibility)
{
    EXPECT_EQ(shellnav::navRoutes(true, true, true),
        (QStringList { u"/dashboard"_s, u"/projects/kanban"_s, u"/calendar"_s, u"/messages"_s,
            u"/settings"_s }));
    // Dashboard and settings remain with every flag off, so there is still a destination to fall
    // back to.
    EXPECT_EQ(shellnav::navRoutes(false, false, false),
        (QStringList { u"/dashboard"_s, u"/settings"_s }));
}

} // namespace shellnavigationtest
