/*
 * Works out what navigation the shell shows from the user, the window's width and the current
 * path. ShellUserFacts::of() reduces the user to a few flags, which ShellLayout::of() and
 * currentIndex() then take. currentIndex() builds its list through navRoutes(), so an index fits
 * the list made from the same flags.
 */
#include "presentation/common/widgets/shell_navigation.h"

#include "data/models/auth_response.h"
#include "data/models/permission_dependencies.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Matched by startsWith, so order does not matter and a short entry covers longer ones: "/payment"
// also matches "/payment-plan". "/settings" alone is not matched, only the two template paths
// below it.
const std::array kCrmPrefixes { u"/dashboard"_s, u"/clients"_s, u"/accounts"_s, u"/projects"_s,
    u"/quotes"_s, u"/orders"_s, u"/invoices"_s, u"/payments"_s, u"/commissions"_s, u"/calendar"_s,
    u"/company/team"_s, u"/quickbooks"_s, u"/analytics"_s, u"/contracts/detail"_s,
    u"/settings/contract-templates"_s, u"/settings/install-sign-off-templates"_s, u"/payment"_s,
    u"/payment-plan"_s, u"/client-reviews"_s, u"/team-map"_s, u"/daily-routes"_s,
    u"/best-day-route"_s, u"/csv-import"_s, u"/quote-widget"_s, u"/global-search-results"_s,
    u"/quick-payment"_s, u"/tasks"_s, u"/calendar/schedule"_s, u"/changelog"_s };

const QString kDashboard = u"/dashboard"_s;
const QString kProjects = u"/projects/kanban"_s;
const QString kCalendar = u"/calendar"_s;
const QString kMessages = u"/messages"_s;
const QString kSettings = u"/settings"_s;

} // namespace

ShellUserFacts ShellUserFacts::of(const std::optional<AuthUser> &user)
{
    static const PermissionDependencies dependencies;
    ShellUserFacts facts;
    // Without a user or a company the facts keep their defaults.
    if (!user || !user->company)
        return facts;
    const AuthCompany &company = *user->company;
    facts.businessUser = user->userType == UserType::Fabricator;
    // A company that carries no permissions at all still shows messages, and the user type plays
    // no part; projects and calendar need both a business user and the permission.
    facts.messagesVisible
        = !company.userPermissions || company.hasPermission(u"messages.view"_s, dependencies);
    facts.projectsVisible
        = facts.businessUser && company.hasPermission(u"projects.view"_s, dependencies);
    facts.calendarVisible
        = facts.businessUser && company.hasPermission(u"calendar.view"_s, dependencies);
    return facts;
}

ShellLayout ShellLayout::of(const ShellUserFacts &facts, int windowWidth, const QString &path)
{
    ShellLayout layout;
    const bool wide = windowWidth >= shellnav::kSideNavigationWidth;
    layout.tabsFit = facts.businessUser && windowWidth >= shellnav::kWorkspaceTabsWidth;
    layout.allLabels = windowWidth >= shellnav::kAllLabelsWidth;
    // The side navigation wins over hidesBottomNav(), so a business user on a wide window keeps it
    // even on "/layout". When neither branch applies, the default navigation stands.
    if (facts.businessUser && wide)
        layout.navigation = ShellNavigation::side;
    else if (shellnav::hidesBottomNav(path))
        layout.navigation = ShellNavigation::none;
    // The drawer stands in for the side navigation on narrower windows, so the two never appear
    // together.
    layout.drawer = facts.businessUser && !wide && shellnav::isCrmRoute(path);
    return layout;
}

namespace shellnav {

bool isCrmRoute(const QString &path)
{
    for (const QString &prefix : kCrmPrefixes) {
        if (path.startsWith(prefix))
            return true;
    }
    return false;
}

bool isSettingsRoute(const QString &path)
{
    return path.startsWith(u"/settings"_s) || path.startsWith(u"/notifications"_s)
        || path.startsWith(u"/support-tickets"_s);
}

bool hidesBottomNav(const QString &path)
{
    // An exact match: paths below "/layout" keep the navigation.
    return path == u"/layout"_s;
}

// Positions shift with what is visible: with calendar and messages but no projects, calendar is 1,
// messages 2 and settings 3. Dashboard is always first and settings last.
QStringList navRoutes(bool calendarVisible, bool messagesVisible, bool projectsVisible)
{
    QStringList routes { kDashboard };
    if (projectsVisible)
        routes.append(kProjects);
    if (calendarVisible)
        routes.append(kCalendar);
    if (messagesVisible)
        routes.append(kMessages);
    routes.append(kSettings);
    return routes;
}

int currentIndex(const ShellUserFacts &facts, const QString &path)
{
    const QStringList routes
        = navRoutes(facts.calendarVisible, facts.messagesVisible, facts.projectsVisible);
    // A path whose section is hidden falls through to the dashboard: "/chat/5" selects messages,
    // at 3 when all are visible, but gives 0 when messages are not.
    QString selected = kDashboard;
    if (facts.projectsVisible && path.startsWith(u"/projects"_s))
        selected = kProjects;
    else if (facts.calendarVisible && path.startsWith(u"/calendar"_s))
        selected = kCalendar;
    else if (facts.messagesVisible
        && (path.startsWith(u"/messages"_s) || path.startsWith(u"/chat"_s)))
        selected = kMessages;
    else if (isSettingsRoute(path))
        selected = kSettings;
    // The branches select only routes that navRoutes() included under the same flags; the lower
    // bound keeps a failed lookup, -1, from getting out as an index.
    return std::max(0, int(routes.indexOf(selected)));
}

} // namespace shellnav
