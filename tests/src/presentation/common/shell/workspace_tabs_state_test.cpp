/*
 * Checks the rules behind the workspace's tabs: which title and route a tab gets, how opening,
 * closing, activating and renaming change the strip, and what is saved and restored. The
 * operations take a state and return a new one, so each test chains them and looks at the result.
 * Navigation is different: it goes through a tab's own router and leaves the state object in
 * place. Two ways of counting meet here: closing and renaming take an index into the tabs from 0,
 * while activating and activeIndex count the main workspace as 0, so that the tab at index i is
 * active at i + 1.
 */
#include "presentation/common/shell/workspace_tabs_state.h"

#include "workspace_tabs_fixture.h"

#include "core/router/app_router.h"
#include "core/router/router_session_provider.h"
#include "data/datasources/identity/user_preferences_datasource.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_map.h"
#include "l10n/app_localizations.h"
#include "presentation/common/session/auth_state.h"
#include "presentation/common/shell/workspace_tab_catalog.h"
#include "presentation/common/shell/workspace_tabs_provider.h"

#include "router/router.h"

#include "support/case_call.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;

namespace workspacetabsstatetest {

using workspacetabsfixture::labelsOf;
using workspacetabsfixture::routesOf;
using workspacetabsfixture::smallRouterFactory;

const AppLocalizations &english()
{
    // Static because callers get a reference, which has to outlive the call.
    static const AppLocalizations l10n(u"en"_s);
    return l10n;
}

QList<WorkspaceTabSpec> fullCatalog()
{
    // Without a company there are no permissions to filter by, so every section is listed.
    return workspaceTabCatalog(english(), std::nullopt);
}

WorkspaceTabSpec section(const QString &route)
{
    for (const WorkspaceTabSpec &spec : fullCatalog()) {
        if (spec.route == route)
            return spec;
    }
    // An ASSERT cannot be used in a function that returns a value. This records the failure and
    // hands back an empty spec, so the test runs on but is marked as failed.
    ADD_FAILURE() << "no section " << route.toStdString();
    return {};
}

// ---- Resolving a route to what a tab shows ----

struct SpecCase {
    const char *name;
    QString route;
    // Also chooses the function under test: with a value, even a blank one, the route is resolved
    // as a record page; without one, it is looked up in the catalogue.
    std::optional<QString> label;
    // Used only for the catalogue lookup: whether a route without an entry of its own may take the
    // closest one.
    bool nearest;
    // Empty when nothing covers the route, so that no tab should come of it.
    std::optional<WorkspaceTabSpec> expected;
};

class SpecResolution : public testing::TestWithParam<SpecCase> { };

TEST_P(SpecResolution, GivesTheEntryOrRecordPageThatCoversTheRoute)
{
    const SpecCase &c = GetParam();
    const auto spec = c.label ? detailTabSpec(english(), c.route, c.label)
                              : specForRoute(english(), fullCatalog(), c.route, c.nearest);
    EXPECT_EQ(spec, c.expected);
}

// Record pages are cut after the id: "/projects/detail/42/edit?x=1" gives "/projects/detail/42".
// The blank name "   " counts as none there, so the title falls back to "Project" and the last
// field stays empty, whereas " Ana Lima " is trimmed and fills both. With nearest set, one shared
// segment is enough, so "/projects/list" lands on "/projects/kanban", but "/nowhere" shares
// nothing and gives no spec. A page with an entry of its own has to win over its neighbours, as
// "/company/edit" does over "/company/team".
INSTANTIATE_TEST_SUITE_P(Routes, SpecResolution,
    testing::Values(SpecCase { "catalogueRoute", u"/quotes"_s, {}, false,
                        WorkspaceTabSpec { u"/quotes"_s, u"Quotes"_s, u"request_quote"_s, {} } },
        SpecCase { "editPageWithQueryGivesTheDetailPage", u"/projects/detail/42/edit?x=1"_s,
            u"   "_s, false,
            WorkspaceTabSpec { u"/projects/detail/42"_s, u"Project"_s, u"folder_open"_s, {} } },
        SpecCase { "givenNameIsTrimmed", u"/clients/detail/7#notes"_s, u" Ana Lima "_s, false,
            WorkspaceTabSpec {
                u"/clients/detail/7"_s, u"Ana Lima"_s, u"person"_s, u"Ana Lima"_s } },
        SpecCase { "detailWithoutId", u"/projects/detail/"_s, u"Kitchen"_s, false, {} },
        SpecCase { "blankId", u"/quotes/detail/ /edit"_s, u"Q"_s, false, {} },
        SpecCase { "notARecordPage", u"/projects/kanban/3"_s, u"Kitchen"_s, false, {} },
        SpecCase { "subPageWithoutNearest", u"/quotes/create"_s, {}, false, {} },
        SpecCase { "subPageNearest", u"/quotes/create"_s, {}, true,
            WorkspaceTabSpec { u"/quotes"_s, u"Quotes"_s, u"request_quote"_s, {} } },
        SpecCase { "settingsSubPage", u"/settings/company/hours"_s, {}, true,
            WorkspaceTabSpec { u"/settings"_s, u"Settings"_s, u"settings"_s, {} } },
        SpecCase { "calendarSubPage", u"/calendar/schedule"_s, {}, true,
            WorkspaceTabSpec { u"/calendar"_s, u"Calendar"_s, u"calendar_month"_s, {} } },
        SpecCase { "oneSharedSegmentIsEnough", u"/projects/list"_s, {}, true,
            WorkspaceTabSpec { u"/projects/kanban"_s, u"Projects"_s, u"view_kanban"_s, {} } },
        SpecCase { "companyTeamBeatsNothing", u"/company/team/invite"_s, {}, true,
            WorkspaceTabSpec { u"/company/team"_s, u"Team"_s, u"group"_s, {} } },
        SpecCase { "unknownSection", u"/nowhere"_s, {}, true, {} },
        // Pages outside the new-tab menu still name their tab (not "Main").
        SpecCase { "dailyRoutes", u"/daily-routes"_s, {}, false,
            WorkspaceTabSpec { u"/daily-routes"_s, u"Daily Routes"_s, u"route"_s, {} } },
        SpecCase { "tasksWithADiscussion", u"/tasks?discuss=5"_s, {}, true,
            WorkspaceTabSpec { u"/tasks"_s, u"My Tasks"_s, u"task_alt"_s, {} } },
        SpecCase { "supportTicketsSubPage", u"/support-tickets/t-1"_s, {}, true,
            WorkspaceTabSpec {
                u"/support-tickets"_s, u"Support Tickets"_s, u"support_agent"_s, {} } },
        SpecCase { "quickBooksHistory", u"/quickbooks/sync-history"_s, {}, true,
            WorkspaceTabSpec { u"/quickbooks"_s, u"QuickBooks"_s, u"sync_alt"_s, {} } },
        SpecCase { "changelog", u"/changelog"_s, {}, true,
            WorkspaceTabSpec { u"/changelog"_s, u"Changelog"_s, u"auto_awesome"_s, {} } },
        SpecCase { "searchWithQuery", u"/global-search-results"_s, {}, true,
            WorkspaceTabSpec { u"/global-search-results"_s, u"Search"_s, u"search"_s, {} } },
        SpecCase { "notifications", u"/notifications"_s, {}, true,
            WorkspaceTabSpec { u"/notifications"_s, u"Notifications"_s, u"notifications"_s, {} } },
        SpecCase { "layoutEditorWithQuery", u"/layout?projectId=4"_s, {}, true,
            WorkspaceTabSpec { u"/layout"_s, u"Kitchen layout"_s, u"architecture"_s, {} } },
        SpecCase { "kitchenIn3d", u"/layout/3d?projectId=4"_s, {}, true,
            WorkspaceTabSpec { u"/layout/3d"_s, u"Kitchen in 3D"_s, u"3d_rotation"_s, {} } },
        SpecCase { "teamMap", u"/team-map"_s, {}, true,
            WorkspaceTabSpec { u"/team-map"_s, u"Team Map"_s, u"map"_s, {} } },
        // Not the team's page beside it, nor "Main".
        SpecCase { "editCompany", u"/company/edit"_s, {}, true,
            WorkspaceTabSpec { u"/company/edit"_s, u"Edit Company"_s, u"business"_s, {} } },
        SpecCase { "companySetup", u"/company/setup?new=1"_s, {}, true,
            WorkspaceTabSpec { u"/company/setup"_s, u"Set Up Company"_s, u"business"_s, {} } },
        SpecCase { "recordPayment", u"/payment/12"_s, {}, true,
            WorkspaceTabSpec { u"/payment/"_s, u"Record Payment"_s, u"payment"_s, {} } },
        SpecCase { "newReceipt", u"/quick-payment"_s, {}, true,
            WorkspaceTabSpec { u"/quick-payment"_s, u"New Receipt"_s, u"payments"_s, {} } },
        SpecCase { "csvImport", u"/csv-import"_s, {}, true,
            WorkspaceTabSpec { u"/csv-import"_s, u"Import CSV"_s, u"upload_file"_s, {} } },
        SpecCase { "customerReviews", u"/client-reviews"_s, {}, true,
            WorkspaceTabSpec { u"/client-reviews"_s, u"Customer Reviews"_s, u"reviews"_s, {} } },
        // Not the settings it is reached from.
        SpecCase { "backoffice", u"/settings/backoffice"_s, {}, true,
            WorkspaceTabSpec {
                u"/settings/backoffice"_s, u"Backoffice"_s, u"admin_panel_settings"_s, {} } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkspaceTabTitles, NameTheCompanyFormAndThePaymentFormInTheUsersLanguage)
{
    for (const auto &[l10n, company, payment] :
        { std::tuple {
              AppLocalizations(u"pt"_s, u"BR"_s), u"Editar Empresa"_s, u"Registrar Pagamento"_s },
            std::tuple { AppLocalizations(u"es"_s), u"Editar Empresa"_s, u"Registrar Pago"_s } }) {
        // The catalogue and the lookup get the same localizations, so both speak one language. The
        // company title is the same in Portuguese and Spanish; it is the payment title that tells
        // the two apart.
        const QList<WorkspaceTabSpec> catalog = workspaceTabCatalog(l10n, std::nullopt);
        EXPECT_EQ(specForRoute(l10n, catalog, u"/company/edit"_s, true)->label, company);
        EXPECT_EQ(specForRoute(l10n, catalog, u"/payment/12"_s, true)->label, payment);
    }
}

TEST(WorkspaceTabRouters, TheStartOfATabIsTheSessionsHomeNotABlankPage)
{
    // "Back to home" on the unknown-location page goes to the start, whose route shows nothing.
    state::Container container;
    // The override has to be in place before the router factory is read below. It adds a start
    // route with an empty widget to the small table, so that going to "/" has a blank page to land
    // on if the tab is not sent home.
    container.overrideWithValue(appRouteTableProvider, AppRouteTable([](auto &, auto) {
        auto routes = workspacetabsfixture::smallRouteTable();
        routes.push_back(router::Route {
            .path = u"/"_s, .builder = [](const router::RouteState &) { return new QWidget; } });
        return routes;
    }));
    // A signed-in user with a company, the session whose home is the dashboard.
    container.set(routerSessionProvider,
        RouterSession { .status = AuthStatus::authenticated, .hasUser = true, .hasCompany = true });
    // "/nowhere" is not in the route table, so the tab begins on an unknown location, as in the
    // situation described above.
    const std::shared_ptr<router::Router> tab
        = container.read(workspaceTabRouterFactoryProvider)(u"/nowhere"_s);
    tab->go(u"/"_s);
    EXPECT_EQ(tab->state().uri.path(), u"/dashboard"_s);
    // An ordinary section is still reached as asked, so the jump to the dashboard belongs to the
    // start and not to every navigation.
    tab->go(u"/quotes"_s);
    EXPECT_EQ(tab->state().uri.path(), u"/quotes"_s);
}

TEST(WorkspaceTabCatalog, ShowsOnlyTheSectionsTheMemberMayOpen)
{
    AuthCompany member;
    member.userRole = u"member"_s;
    // The only permission granted is for quotes. The other four routes expected below appear
    // without one, while sections such as clients and calendar drop out.
    member.userPermissions = PermissionMap { { u"crm.view_quotes"_s, true } };
    QStringList routes;
    for (const WorkspaceTabSpec &spec : workspaceTabCatalog(english(), member))
        routes.append(spec.route);
    // The comparison covers the order too: filtering keeps the entries in this sequence.
    EXPECT_EQ(routes,
        (QStringList {
            u"/dashboard"_s, u"/quotes"_s, u"/messages"_s, u"/reminders"_s, u"/settings"_s }));
    // The same catalogue without a member to filter by. A section added to it or removed from it
    // changes this number.
    EXPECT_EQ(fullCatalog().size(), 15);
}

// ---- Operations on the open tabs ----

struct Tabs {
    // Replaced as a whole by each operation. Steps have to assign the result back, or the
    // operation has no effect.
    WorkspaceTabsState state;
    WorkspaceTabRouterFactory make = smallRouterFactory();

    // The route has to be a catalogue section; anything else is reported as a failure by
    // section().
    void open(const QString &route) { state = withOpened(state, section(route), make); }
    void navigate(int index, const QString &location)
    {
        // Moves the tab's own router only. The tab's route() stays the one it was opened with,
        // while currentRoute() follows.
        state.tabs.at(index).router()->go(location);
    }
};

struct OperationCase {
    const char *name;
    testsupport::CaseCall<void(Tabs &)> steps;
    QStringList routes;
    QStringList labels;
    // 0 is the main workspace, and the first tab is 1.
    int activeIndex;
    bool maximized;
};

class TabOperations : public testing::TestWithParam<OperationCase> { };

// Each case starts with no tabs and runs its steps on a fresh state. The routes compared are those
// the tabs were opened with, not where they have gone since.
TEST_P(TabOperations, LeaveTheTabsAsAgreed)
{
    const OperationCase &c = GetParam();
    Tabs tabs;
    c.steps(tabs);
    EXPECT_EQ(routesOf(tabs.state), c.routes);
    EXPECT_EQ(labelsOf(tabs.state), c.labels);
    EXPECT_EQ(tabs.state.activeIndex, c.activeIndex);
    EXPECT_EQ(tabs.state.maximized, c.maximized);
}

INSTANTIATE_TEST_SUITE_P(Steps, TabOperations,
    testing::Values(OperationCase { "openingTwiceActivatesTheFirst",
                        [](Tabs &t) {
                            t.open(u"/quotes"_s);
                            t.open(u"/dashboard"_s);
                            // Finds the tab at index 0 and activates it, so activeIndex goes from
                            // 2 back to 1 and no third tab appears.
                            t.open(u"/quotes"_s);
                        },
                        { u"/quotes"_s, u"/dashboard"_s }, { u"-"_s, u"-"_s }, 1, false },
        OperationCase { "aTabThatMovedOnStillMatchesItsInitialRoute",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                // The tab now shows "/clients", yet the last step still finds it by its first
                // route "/quotes".
                t.navigate(0, u"/clients"_s);
                t.open(u"/dashboard"_s);
                t.open(u"/quotes"_s);
            },
            { u"/quotes"_s, u"/dashboard"_s }, { u"-"_s, u"-"_s }, 1, false },
        OperationCase { "aTabShowingTheRouteMatches",
            [](Tabs &t) {
                t.open(u"/dashboard"_s);
                // The match here is with the page the tab shows, and the query does not count:
                // "/quotes?status=draft" answers to "/quotes". The expected list still says
                // "/dashboard", because that is how the tab was opened.
                t.navigate(0, u"/quotes?status=draft"_s);
                t.open(u"/settings"_s);
                t.open(u"/quotes"_s);
            },
            { u"/dashboard"_s, u"/settings"_s }, { u"-"_s, u"-"_s }, 1, false },
        OperationCase { "openingKeepsMaximized",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.state = withMaximizedToggled(t.state);
                // The new tab becomes the active one at position 2 and takes over the maximized
                // view.
                t.open(u"/clients"_s);
            },
            { u"/quotes"_s, u"/clients"_s }, { u"-"_s, u"-"_s }, 2, true },
        OperationCase { "closingTheActiveTabShowsTheMainWorkspace",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.open(u"/clients"_s);
                t.open(u"/calendar"_s);
                t.state = withActivated(t.state, 2);
                t.state = withMaximizedToggled(t.state);
                // Position 2 is the tab at index 1, so this closes the active tab "/clients". No
                // neighbour takes its place: the main workspace shows, and it cannot stay
                // maximized.
                t.state = withClosed(t.state, 1);
            },
            { u"/quotes"_s, u"/calendar"_s }, { u"-"_s, u"-"_s }, 0, false },
        OperationCase { "closingALeftTabKeepsTheActiveOne",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.open(u"/clients"_s);
                t.open(u"/calendar"_s);
                t.state = withMaximizedToggled(t.state);
                // Position 3 is active. With a tab to its left gone, the same tab "/calendar" sits
                // at position 2, so the index has to drop by one, and maximized stays on.
                t.state = withClosed(t.state, 0);
            },
            { u"/clients"_s, u"/calendar"_s }, { u"-"_s, u"-"_s }, 2, true },
        OperationCase { "closingARightTabKeepsTheIndex",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.open(u"/clients"_s);
                t.state = withActivated(t.state, 1);
                // Position 1 is the tab at index 0. The closed tab lies to its right, so the
                // active position does not move.
                t.state = withClosed(t.state, 1);
            },
            { u"/quotes"_s }, { u"-"_s }, 1, false },
        OperationCase { "closingOutOfRange",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                // With one tab the only valid index is 0, so 1 and -1 both leave the state alone.
                t.state = withClosed(t.state, 1);
                t.state = withClosed(t.state, -1);
            },
            { u"/quotes"_s }, { u"-"_s }, 1, false },
        OperationCase { "activatingOutOfRange",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.open(u"/clients"_s);
                // Two tabs allow positions 0 to 2. Both 3 and -1 are ignored, and the tab opened
                // last stays active.
                t.state = withActivated(t.state, 3);
                t.state = withActivated(t.state, -1);
            },
            { u"/quotes"_s, u"/clients"_s }, { u"-"_s, u"-"_s }, 2, false },
        OperationCase { "activatingTheMainWorkspaceEndsMaximized",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.state = withMaximizedToggled(t.state);
                t.state = withActivated(t.state, 0);
            },
            { u"/quotes"_s }, { u"-"_s }, 0, false },
        OperationCase { "maximizingTheMainWorkspace",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.state = withActivated(t.state, 0);
                // Has no effect, because only a tab can be maximized.
                t.state = withMaximizedToggled(t.state);
            },
            { u"/quotes"_s }, { u"-"_s }, 0, false },
        OperationCase { "renamingTrimsAndBlanksRestoreTheAutomaticName",
            [](Tabs &t) {
                t.open(u"/quotes"_s);
                t.open(u"/clients"_s);
                t.state = withRenamed(t.state, 0, u"  Open bids "_s);
                t.state = withRenamed(t.state, 1, u"Leads"_s);
                // A blank name is not stored but takes "Leads" away again, and the tab goes back
                // to having no name of its own.
                t.state = withRenamed(t.state, 1, u"   "_s);
                // Two tabs end at index 1, so this changes nothing.
                t.state = withRenamed(t.state, 2, u"Nobody"_s);
            },
            { u"/quotes"_s, u"/clients"_s }, { u"Open bids"_s, u"-"_s }, 2, false }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkspaceTabsRename, KeepsTheTabsRouterAndItsPlace)
{
    Tabs tabs;
    tabs.open(u"/quotes"_s);
    tabs.navigate(0, u"/quotes/detail/5"_s);
    // Taken before the rename, so that the comparison shows the same router object is carried
    // over. A new router would start at "/quotes" again and lose the record page the user had
    // reached.
    router::Router *before = tabs.state.tabs.at(0).router();
    tabs.state = withRenamed(tabs.state, 0, u"Bids"_s);
    EXPECT_EQ(tabs.state.tabs.at(0).router(), before);
    EXPECT_EQ(tabs.state.tabs.at(0).currentRoute(), u"/quotes/detail/5"_s);
}

// ---- Restoring the saved tabs ----

struct RestoreCase {
    const char *name;
    QList<SavedWorkspaceTab> saved;
    // Opens a calendar tab before restoring, for the case in which the user was quicker than the
    // saved list.
    bool tabAlreadyOpen;
    QStringList routes;
    QStringList labels;
};

class Restoring : public testing::TestWithParam<RestoreCase> { };

TEST_P(Restoring, KeepsTheTabsThatStillResolve)
{
    const RestoreCase &c = GetParam();
    Tabs tabs;
    if (c.tabAlreadyOpen)
        tabs.open(u"/calendar"_s);
    // Positions count from 1, so the number of tabs is the position of the last one. With no tabs
    // it is 0, the main workspace.
    tabs.state = withActivated(tabs.state, tabs.state.tabs.size());
    AuthCompany member;
    member.userRole = u"member"_s;
    // Quotes, clients and the calendar are allowed; invoices and projects are not.
    member.userPermissions = PermissionMap { { u"crm.view_quotes"_s, true },
        { u"crm.view_clients"_s, true }, { u"calendar.view"_s, true } };
    // Stands in for the lookup of record pages. It takes no member, so the permissions above
    // filter the catalogue sections but not the records.
    const auto resolve = [](const QString &route, const std::optional<QString> &label) {
        return detailTabSpec(english(), route, label);
    };
    const WorkspaceTabsState restored = withRestored(
        tabs.state, c.saved, workspaceTabCatalog(english(), member), resolve, tabs.make);
    EXPECT_EQ(routesOf(restored), c.routes);
    EXPECT_EQ(labelsOf(restored), c.labels);
    // Restoring does not bring a restored tab to the front: the main workspace stays active, or
    // the calendar tab that was already open.
    EXPECT_EQ(restored.activeIndex, c.tabAlreadyOpen ? 1 : 0);
    EXPECT_FALSE(restored.maximized);
    // Each restored tab begins at its resolved route. The saved "/projects/detail/9/edit"
    // therefore opens on the detail page, not on the edit page.
    for (const WorkspaceTab &tab : restored.tabs)
        EXPECT_EQ(tab.currentRoute(), tab.route());
}

// Entries are judged one by one, so a bad one does not cost the others. "/settings/company" is
// neither a section nor a record page and goes, in spite of its name "Shop". "/invoices" goes for
// lack of permission, while "/clients/detail/4" stays without a name. When a tab is already open,
// the whole saved list is passed over, so "/quotes" does not join the calendar.
INSTANTIATE_TEST_SUITE_P(SavedLists, Restoring,
    testing::Values(
        RestoreCase { "badEntriesAreDropped",
            { { u"/quotes"_s, std::nullopt }, { u"/settings/company"_s, u"Shop"_s },
                { u"/projects/detail/9/edit"_s, u"Kitchen"_s } },
            false, { u"/quotes"_s, u"/projects/detail/9"_s }, { u"-"_s, u"Kitchen"_s } },
        RestoreCase { "aSectionNoLongerAllowedIsDropped",
            { { u"/invoices"_s, std::nullopt }, { u"/clients/detail/4"_s, std::nullopt } }, false,
            { u"/clients/detail/4"_s }, { u"-"_s } },
        RestoreCase { "nothingResolvesLeavesTheStateAsItWas",
            { { u"/quotes/create"_s, std::nullopt }, { u""_s, u"x"_s } }, false, {}, {} },
        RestoreCase { "openTabsAreKept", { { u"/quotes"_s, std::nullopt } }, true,
            { u"/calendar"_s }, { u"-"_s } }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WorkspaceTabsSavedForm, CarriesWhereEachTabStandsWithoutItsQuery)
{
    Tabs tabs;
    tabs.open(u"/quotes"_s);
    tabs.open(u"/clients"_s);
    tabs.state = withRenamed(tabs.state, 1, u"Leads"_s);
    // The saved route is where the tab stands now, not "/quotes" where it was opened. Both the
    // query and the fragment are cut, which leaves "/quotes/detail/8".
    tabs.navigate(0, u"/quotes/detail/8?tab=lines#top"_s);
    // The tab without a name of its own is saved with no label, so its automatic title is not
    // frozen into the saved list.
    EXPECT_EQ(savedFormOf(tabs.state),
        (QList<SavedWorkspaceTab> {
            { u"/quotes/detail/8"_s, std::nullopt }, { u"/clients"_s, u"Leads"_s } }));
}

TEST(WorkspaceTabsSaveKey, ChangesWithNamesAndTabsButNotWithNavigation)
{
    Tabs tabs;
    tabs.open(u"/quotes"_s);
    const QString opened = saveKeyOf(tabs.state);
    tabs.navigate(0, u"/quotes/detail/1"_s);
    // The key leaves out the place within a tab, although the saved form carries it. Moving around
    // does not count as a change.
    EXPECT_EQ(saveKeyOf(tabs.state), opened);
    EXPECT_EQ(saveKeyOf(withActivated(tabs.state, 0)), opened);
    // The result is compared without being assigned back, so the rename does not reach the last
    // check below, where the added tab alone has to change the key.
    EXPECT_NE(saveKeyOf(withRenamed(tabs.state, 0, u"Bids"_s)), opened);
    tabs.open(u"/clients"_s);
    EXPECT_NE(saveKeyOf(tabs.state), opened);
}

// ---- Whose tabs are open ----

TEST(WorkspaceTabsOwner, ABusySessionKeepsItsUserSoTheTabsStay)
{
    AuthUser ana;
    ana.id = u"7"_s;
    // Sets the status and the user and leaves the rest at its defaults, so the cases differ in the
    // status alone.
    const auto withAna = [&ana](AuthStatus status) {
        AuthState session;
        session.status = status;
        session.user = ana;
        return session;
    };
    // The owner is the user's id. It has to stay "7" while the session is loading or has failed,
    // since a change of owner would read as another person's tabs.
    EXPECT_EQ(workspaceTabsOwnerOf(withAna(AuthStatus::authenticated)), u"7"_s);
    EXPECT_EQ(workspaceTabsOwnerOf(withAna(AuthStatus::loading)), u"7"_s)
        << "a profile update or a status check";
    EXPECT_EQ(workspaceTabsOwnerOf(withAna(AuthStatus::error)), u"7"_s);
    // A session without a user has no owner, whether it has ended or is only starting.
    EXPECT_EQ(workspaceTabsOwnerOf(AuthState::signedOut()), std::nullopt);
    EXPECT_EQ(workspaceTabsOwnerOf(AuthState::starting()), std::nullopt);
}

} // namespace workspacetabsstatetest
