#include "presentation/common/shell/shell_navigation.h"

#include "core/route_ids/workspace_route_ids.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

constexpr std::array kCrmPrefixes { routeids::dashboard.path, routeids::clients.path,
    routeids::accounts.path, routeids::projects.path, routeids::quotes.path, routeids::orders.path,
    routeids::invoices.path, routeids::payments.path, routeids::commissions.path,
    routeids::calendar.path, routeids::companyTeam.path, routeids::quickbooks.path,
    routeids::analytics.path, routeids::contractDetail.path,
    routeids::contractTemplateSettings.path, routeids::installSignOffTemplates.path,
    routeids::payment.name, routeids::paymentPlan.name, routeids::clientReviews.path,
    routeids::teamMap.path, routeids::dailyRoutes.path, routeids::bestDayRoute.path,
    routeids::csvImport.path, routeids::quoteWidget.path, routeids::globalSearchResults.path,
    routeids::quickPayment.path, routeids::tasks.path, routeids::calendarSchedule.path,
    routeids::changelog.path };

const QString kDashboard = locationOf(routeids::dashboard);
const QString kProjects = locationOf(routeids::projectsKanban);
const QString kCalendar = locationOf(routeids::calendar);
const QString kMessages = locationOf(routeids::messages);
const QString kSettings = locationOf(routeids::settings);

} // namespace

ShellUserFacts ShellUserFacts::of(const std::optional<AuthUser> &user)
{
    static const PermissionDependencies dependencies;
    ShellUserFacts facts;
    if (!user || !user->company)
        return facts;
    const AuthCompany &company = *user->company;
    facts.businessUser = user->userType == UserType::Fabricator;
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
    if (facts.businessUser && wide)
        layout.navigation = ShellNavigation::side;
    else if (shellnav::hidesBottomNav(path))
        layout.navigation = ShellNavigation::none;
    layout.drawer = facts.businessUser && !wide && shellnav::isCrmRoute(path);
    return layout;
}

namespace shellnav {

bool isCrmRoute(const QString &path)
{
    for (const QStringView prefix : kCrmPrefixes) {
        if (path.startsWith(prefix))
            return true;
    }
    return false;
}

bool isSettingsRoute(const QString &path)
{
    return path.startsWith(routeids::settings.path) || path.startsWith(routeids::notifications.path)
        || path.startsWith(routeids::supportTickets.path);
}

bool hidesBottomNav(const QString &path)
{
    return path == routeids::layout.path;
}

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
    QString selected = kDashboard;
    if (facts.projectsVisible && path.startsWith(routeids::projects.path))
        selected = kProjects;
    else if (facts.calendarVisible && path.startsWith(routeids::calendar.path))
        selected = kCalendar;
    else if (facts.messagesVisible
        && (path.startsWith(routeids::messages.path) || path.startsWith(routeids::chat.name)))
        selected = kMessages;
    else if (isSettingsRoute(path))
        selected = kSettings;
    return std::max(0, int(routes.indexOf(selected)));
}

} // namespace shellnav
