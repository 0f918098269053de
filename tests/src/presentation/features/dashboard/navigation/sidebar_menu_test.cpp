/*
 * Checks the dashboard's side menu, from a user's rights, role and the company's switches to the
 * sections that come out. One table runs users through visibleSidebarMenu and compares which
 * routes are shown, locked or gone; another runs paths through activeSidebarRoute to see which
 * entry lights up. Single tests cover order, emptied sections, the QuickBooks dot and counter
 * keys. Each test builds its own user and menu and shares only constants, so none depends on
 * another having run.
 */
#include "presentation/features/dashboard/navigation/sidebar_menu.h"

#include "../dashboard_test_users.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace sidebarmenutest {

using dashboardtest::companyUser;

// Flattens the menu in display order and keeps duplicates, so the size of the result is the number
// of entries shown.
QStringList routesOf(const QList<SidebarSection> &sections)
{
    QStringList routes;
    for (const SidebarSection &section : sections) {
        for (const SidebarItem &item : section.items)
            routes.append(item.route);
    }
    return routes;
}

// Returns the first entry with this route, or nullptr. The pointer leads into the caller's list,
// so that list must outlive it; a temporary list will do only when the result is compared with
// nullptr in the same expression.
const SidebarItem *itemAt(const QList<SidebarSection> &sections, const QString &route)
{
    for (const SidebarSection &section : sections) {
        for (const SidebarItem &item : section.items) {
            if (item.route == route)
                return &item;
        }
    }
    return nullptr;
}

// A fixed language, because some tests compare titles and labels such as "Reports" and
// "Backoffice" as text.
AppLocalizations english()
{
    return AppLocalizations(QLocale(u"en"_s));
}

// The granted quotes right is the control: /quotes must stay open while the two denied entries
// lock or vanish.
const PermissionMap kNoInvoices { { u"invoices.view"_s, false }, { u"commissions.view"_s, false },
    { u"crm.view_quotes"_s, true } };
// Commissions is gated by the right its page reads with, not by the invoices' right.
const PermissionMap kInvoicesOnly { { u"invoices.view"_s, true },
    { u"commissions.view"_s, false } };
// The reverse of kInvoicesOnly; together they show that neither right opens the other's entry.
const PermissionMap kCommissionsOnly { { u"invoices.view"_s, false },
    { u"commissions.view"_s, true } };

// One row per gate: who the user is, the company's switches, and what the menu then shows.
struct GateCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters
    // GoogleTest accepts there.
    const char *name;
    QString role;
    PermissionMap permissions;
    QStringList disabledModules;
    SidebarMenuOrder order;
    QStringList present;
    // A subset of `present`: a route named only here is never looked at.
    QStringList locked;
    QStringList absent;
};

class SidebarGates : public testing::TestWithParam<GateCase> { };

TEST_P(SidebarGates, ShowLockOrHideEntries)
{
    const GateCase &gate = GetParam();
    const auto user = companyUser(gate.permissions, gate.role, gate.disabledModules);
    const QList<SidebarSection> sections = visibleSidebarMenu(user, english(), false, gate.order);
    for (const QString &route : gate.present) {
        const SidebarItem *item = itemAt(sections, route);
        // Stops the case here, as the next line reads through the pointer.
        ASSERT_NE(item, nullptr) << route.toStdString();
        // Works both ways: a present route missing from `locked` must be open, not merely shown.
        EXPECT_EQ(item->permissionLocked, gate.locked.contains(route)) << route.toStdString();
    }
    for (const QString &route : gate.absent)
        EXPECT_EQ(itemAt(sections, route), nullptr) << route.toStdString();
}

// The first two rows differ only in the restricted_menu_items switch, which turns a member's
// /invoices from locked to absent; the admin row keeps its locked /analytics under the same
// switch. In the drawer a member loses locked entries even without the switch, while a manager
// still sees them.
INSTANTIATE_TEST_SUITE_P(Table, SidebarGates,
    testing::Values(
        GateCase { "memberSeesLockedInSidebar", u"member"_s, kNoInvoices, {},
            SidebarMenuOrder::sidebar, { u"/invoices"_s, u"/commissions"_s, u"/quotes"_s },
            { u"/invoices"_s, u"/commissions"_s }, {} },
        GateCase { "restrictedMenuHidesLockedFromMember", u"member"_s, kNoInvoices,
            { u"restricted_menu_items"_s }, SidebarMenuOrder::sidebar, { u"/quotes"_s }, {},
            { u"/invoices"_s, u"/commissions"_s } },
        GateCase { "restrictedMenuKeepsLockedForAdmin", u"admin"_s,
            { { u"reports.view"_s, false } }, { u"restricted_menu_items"_s },
            SidebarMenuOrder::sidebar, { u"/analytics"_s }, { u"/analytics"_s }, {} },
        GateCase { "switchedOffModulesVanish", u"owner"_s, {}, { u"quickbooks"_s, u"reports"_s },
            SidebarMenuOrder::sidebar, { u"/changelog"_s }, {},
            { u"/analytics"_s, u"/quickbooks"_s } },
        GateCase { "drawerHidesLockedFromMember", u"member"_s, kNoInvoices, {},
            SidebarMenuOrder::drawer, { u"/quotes"_s }, {}, { u"/invoices"_s, u"/commissions"_s } },
        GateCase { "invoicesWithoutCommissionsLocksOnlyCommissions", u"member"_s, kInvoicesOnly, {},
            SidebarMenuOrder::sidebar, { u"/invoices"_s, u"/commissions"_s }, { u"/commissions"_s },
            {} },
        GateCase { "commissionsWithoutInvoicesOpensCommissions", u"sales"_s, kCommissionsOnly, {},
            SidebarMenuOrder::sidebar, { u"/invoices"_s, u"/commissions"_s }, { u"/invoices"_s },
            {} },
        GateCase { "drawerShowsLockedToNonMember", u"manager"_s, kNoInvoices, {},
            SidebarMenuOrder::drawer, { u"/invoices"_s, u"/commissions"_s },
            { u"/invoices"_s, u"/commissions"_s }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SidebarMenu, WholeSectionGoesWhenNothingIsLeftInIt)
{
    const PermissionMap noReports { { u"reports.view"_s, false },
        { u"reports.quickbooks"_s, false } };
    const QList<SidebarSection> drawer
        = visibleSidebarMenu(companyUser(noReports), english(), false, SidebarMenuOrder::drawer);
    for (const SidebarSection &section : drawer)
        EXPECT_NE(section.title, u"Reports"_s);
    // Applies the switches straight to the unfiltered menu, so the owner's sections can go only
    // through the disabled modules.
    const QList<SidebarSection> switchedOff = applyDisabledModules(
        buildSidebarMenu(companyUser({}, u"owner"_s), english(), false, SidebarMenuOrder::sidebar),
        { u"quickbooks"_s, u"reports"_s }, true);
    // Counts sections, not entries, so a section left standing with no entries would break it.
    EXPECT_EQ(switchedOff.size(), 4);
}

TEST(SidebarMenu, OrderDiffersOnlyInWhereMessagesStands)
{
    const auto user = companyUser({}, u"owner"_s);
    const auto firstSection = [&](SidebarMenuOrder order) {
        const QList<SidebarSection> sections = buildSidebarMenu(user, english(), false, order);
        QStringList routes;
        for (const SidebarItem &item : sections.first().items)
            routes.append(item.route);
        return routes;
    };
    EXPECT_EQ(firstSection(SidebarMenuOrder::sidebar).last(), u"/messages"_s);
    // Counted from zero, so Messages is the drawer's sixth entry; a missing one would give -1.
    EXPECT_EQ(firstSection(SidebarMenuOrder::drawer).indexOf(u"/messages"_s), 5);
}

TEST(SidebarMenu, WithoutCompanyNothingIsLockedOrHidden)
{
    AuthUser user = companyUser({});
    // Leaves a signed-in user with no company, and so no role, rights or switches of a company to
    // gate by.
    user.company.reset();
    const QList<SidebarSection> sections
        = visibleSidebarMenu(user, english(), false, SidebarMenuOrder::sidebar);
    for (const SidebarSection &section : sections) {
        for (const SidebarItem &item : section.items)
            EXPECT_FALSE(item.permissionLocked) << item.route.toStdString();
    }
    // The loop above can't notice an entry that was hidden, so the full count is checked too.
    EXPECT_EQ(routesOf(sections).size(), 19);
}

TEST(SidebarMenu, BackofficeOnlyForOperatorsAndLastInSettings)
{
    AuthUser user = companyUser({}, u"owner"_s);
    EXPECT_EQ(itemAt(buildSidebarMenu(user, english(), false, SidebarMenuOrder::sidebar),
                  u"/settings/backoffice"_s),
        nullptr);
    // The operator flag is separate from the company role: being owner alone did not bring the
    // entry.
    user.isAdmin = true;
    const QList<SidebarSection> sections
        = buildSidebarMenu(user, english(), false, SidebarMenuOrder::sidebar);
    EXPECT_EQ(sections.last().items.last().label, u"Backoffice"_s);
}

TEST(SidebarMenu, QuickBooksDotFollowsTheConnection)
{
    const auto user = companyUser({}, u"owner"_s);
    for (const bool active : { true, false }) {
        const auto sections = buildSidebarMenu(user, english(), active, SidebarMenuOrder::sidebar);
        const SidebarItem *quickBooks = itemAt(sections, u"/quickbooks"_s);
        ASSERT_NE(quickBooks, nullptr);
        // The colour is read through in both states, so the entry must carry one even when the
        // connection is inactive.
        EXPECT_EQ(quickBooks->statusColor->rgba(),
            active ? kQuickBooksActiveColor : kQuickBooksInactiveColor);
    }
}

struct ActiveCase {
    const char *path;
    // Empty when no entry should light up.
    std::optional<QString> active;
};

class ActiveEntry : public testing::TestWithParam<ActiveCase> { };

TEST_P(ActiveEntry, LongestMatchingRouteWins)
{
    AuthUser user = companyUser({}, u"owner"_s);
    // Puts /settings/backoffice in the menu, so that it competes with the shorter /settings.
    user.isAdmin = true;
    const auto sections = buildSidebarMenu(user, english(), false, SidebarMenuOrder::sidebar);
    EXPECT_EQ(activeSidebarRoute(sections, QString::fromUtf8(GetParam().path)), GetParam().active);
}

// "/settings/backoffice/companies" lies under both /settings and /settings/backoffice, and the
// longer wins. A match must end at a path boundary: "/invoices/42" lights /invoices, "/invoicesx"
// nothing. "/projects/77" does not fall to its sibling /projects/kanban.
INSTANTIATE_TEST_SUITE_P(Table, ActiveEntry,
    testing::Values(ActiveCase { "/settings/backoffice", u"/settings/backoffice"_s },
        ActiveCase { "/settings/backoffice/companies", u"/settings/backoffice"_s },
        ActiveCase { "/settings", u"/settings"_s },
        ActiveCase { "/settings/profile", u"/settings"_s },
        ActiveCase { "/projects/kanban", u"/projects/kanban"_s },
        ActiveCase { "/projects/77", std::nullopt }, ActiveCase { "/invoices/42", u"/invoices"_s },
        ActiveCase { "/invoicesx", std::nullopt }, ActiveCase { "/dashboard", u"/dashboard"_s },
        ActiveCase { "/layout", std::nullopt }));

TEST(SidebarMenu, CounterKeysOnlyOnUnlockedCountedEntries)
{
    SidebarItem invoices { .route = u"/invoices"_s };
    EXPECT_EQ(sidebarCounterKey(invoices), u"invoices"_s);
    // The same entry loses its key once locked, so the lock alone decides here.
    invoices.permissionLocked = true;
    EXPECT_EQ(sidebarCounterKey(invoices), std::nullopt);
    EXPECT_EQ(sidebarCounterKey(SidebarItem { .route = u"/calendar"_s }), u"calendar"_s);
    EXPECT_EQ(sidebarCounterKey(SidebarItem { .route = u"/reminders"_s }), u"reminders"_s);
    // Open but not counted, which gives the same empty result as a locked entry.
    EXPECT_EQ(sidebarCounterKey(SidebarItem { .route = u"/quotes"_s }), std::nullopt);
}

} // namespace sidebarmenutest
