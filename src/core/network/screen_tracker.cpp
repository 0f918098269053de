/*
 * Turns router locations into the route and the readable screen name that requests report.
 * updateFromRoute strips the location down to a bare path, stores it as the route and looks the
 * name up in a fixed table that is searched from top to bottom. A location without a name of its
 * own leaves the last name in place. currentScreen prefers an override set by the screen itself,
 * and a route change does not clear that override, so whoever sets it must also clear it.
 */
#include "core/network/screen_tracker.h"

#include "core/route_ids/entry_route_ids.h"
#include "core/route_ids/placeholder_route_ids.h"
#include "core/route_ids/workspace_route_ids.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// StartsWith compares plain characters and takes no notice of where a path segment ends, so
// "/piece" also matches "/piece-analytics". Equals takes the exact path: the "/materials" row does
// not match "/materials/5". Choose Equals for a page whose deeper paths must not take its name.
enum class Match { StartsWith, Equals };

// The rows hold views, not copies, so their texts must be constants that live as long as the
// program. A new row must stand above any StartsWith row whose path is a prefix of its own, or it
// is never reached: "/financial-metrics" stands above "/financial" for this reason.
struct ScreenRow {
    Match match;
    QStringView path;
    QStringView name; // empty: the location keeps the previous name
};

// First match wins, so longer prefixes come before the shorter ones they share a start with.
constexpr std::array kScreenRows {
    ScreenRow { Match::StartsWith, routeids::calendarSettings.path, u"Calendar Settings" },
    ScreenRow { Match::StartsWith, routeids::googleCalendarSettings.path, u"Google Calendar" },
    ScreenRow { Match::StartsWith, u"/settings/job-workflow", u"Job Workflow" },
    ScreenRow { Match::StartsWith, u"/settings/shop", u"Shop Settings" },
    ScreenRow { Match::StartsWith, routeids::quotePdfSettings.path, u"Quote PDF Settings" },
    ScreenRow { Match::StartsWith, routeids::emailTemplateSettings.path, u"Email Templates" },
    ScreenRow { Match::StartsWith, routeids::smsSettings.path, u"SMS Settings" },
    ScreenRow { Match::StartsWith, routeids::facilitySettings.path, u"Facilities" },
    ScreenRow { Match::StartsWith, u"/settings/kanban", u"Kanban Setup" },
    ScreenRow { Match::StartsWith, u"/settings/price-list", u"Price Lists" },
    ScreenRow { Match::StartsWith, routeids::paymentMethodSettings.path, u"Payment Methods" },
    ScreenRow { Match::StartsWith, routeids::paymentGatewaySettings.path, u"Payment Gateways" },
    ScreenRow { Match::StartsWith, routeids::taxRateSettings.path, u"Tax Rates" },
    ScreenRow { Match::StartsWith, routeids::clientPortalSettings.path, u"Client Portal" },
    ScreenRow { Match::StartsWith, u"/settings/drawing-line-styles", u"Drawing Styles" },
    ScreenRow { Match::StartsWith, u"/settings/delivery", u"Delivery Settings" },
    ScreenRow { Match::StartsWith, routeids::workHoursSettings.path, u"Work Hours" },
    ScreenRow { Match::StartsWith, routeids::notificationSettings.path, u"Notification Settings" },
    ScreenRow { Match::StartsWith, routeids::profileSettings.path, u"Profile" },
    ScreenRow { Match::StartsWith, routeids::preferenceSettings.path, u"Preferences" },
    ScreenRow { Match::StartsWith, routeids::contractTemplateSettings.path, u"Contracts" },
    ScreenRow {
        Match::StartsWith, routeids::documentNumberingSettings.path, u"Document Numbering" },
    ScreenRow { Match::StartsWith, routeids::invoiceSettings.path, u"Invoice Settings" },
    ScreenRow { Match::StartsWith, routeids::trash.path, u"Trash" },
    ScreenRow { Match::StartsWith, routeids::apiSettings.path, u"API Settings" },
    ScreenRow { Match::StartsWith, routeids::backoffice.path, u"Backoffice" },
    ScreenRow { Match::StartsWith, u"/settings/admin", u"Admin" },
    ScreenRow { Match::Equals, routeids::settings.path, u"Settings" },
    ScreenRow { Match::StartsWith, u"/auth", u"" },
    ScreenRow { Match::Equals, routeids::splash.path, u"" },
    ScreenRow { Match::Equals, routeids::root.path, u"Marketplace" },
    ScreenRow { Match::Equals, u"/search", u"Marketplace" },
    ScreenRow { Match::Equals, routeids::catalog.path, u"Catalog" },
    ScreenRow { Match::Equals, u"/favorites", u"Favorites" },
    ScreenRow { Match::Equals, routeids::messages.path, u"Messages" },
    ScreenRow { Match::Equals, routeids::dashboard.path, u"Dashboard" },
    ScreenRow { Match::Equals, routeids::notifications.path, u"Notifications" },
    ScreenRow { Match::StartsWith, routeids::calendarActivityEdit.name, u"Edit Activity" },
    ScreenRow { Match::StartsWith, routeids::calendarActivity.name, u"Activity Details" },
    ScreenRow { Match::StartsWith, routeids::calendarSchedule.path, u"Week Schedule" },
    ScreenRow { Match::Equals, routeids::calendar.path, u"Calendar" },
    ScreenRow { Match::StartsWith, routeids::dailyRoutes.path, u"Daily Routes" },
    ScreenRow { Match::StartsWith, routeids::bestDayRoute.path, u"Best Day Route" },
    ScreenRow { Match::StartsWith, routeids::csvImport.path, u"CSV Import" },
    ScreenRow { Match::StartsWith, routeids::clientCreate.path, u"New Client" },
    ScreenRow { Match::StartsWith, routeids::clientEdit.name, u"Edit Client" },
    ScreenRow { Match::StartsWith, routeids::clientDetail.name, u"Client Details" },
    ScreenRow { Match::Equals, routeids::clients.path, u"Clients List" },
    ScreenRow { Match::StartsWith, routeids::projectCreate.path, u"New Project" },
    ScreenRow { Match::StartsWith, routeids::projectEdit.name, u"Edit Project" },
    ScreenRow { Match::StartsWith, routeids::projectDetail.name, u"Project Details" },
    ScreenRow { Match::StartsWith, routeids::projectsKanban.path, u"Kanban" },
    ScreenRow { Match::StartsWith, routeids::jobMap.path, u"Job Map" },
    ScreenRow { Match::Equals, routeids::projects.path, u"Projects" },
    ScreenRow { Match::StartsWith, routeids::quoteCreate.path, u"New Quote" },
    ScreenRow { Match::StartsWith, routeids::quoteEdit.name, u"Edit Quote" },
    ScreenRow { Match::StartsWith, routeids::quoteDetail.name, u"Quote Details" },
    ScreenRow { Match::Equals, routeids::quotes.path, u"Quotes" },
    ScreenRow { Match::StartsWith, routeids::orderDetail.name, u"Order Details" },
    ScreenRow { Match::Equals, routeids::orders.path, u"Orders" },
    ScreenRow { Match::StartsWith, routeids::invoiceCreate.path, u"New Invoice" },
    ScreenRow { Match::StartsWith, routeids::invoiceEdit.name, u"Edit Invoice" },
    ScreenRow { Match::StartsWith, routeids::invoiceDetail.name, u"Invoice Details" },
    ScreenRow { Match::Equals, routeids::invoices.path, u"Invoices" },
    ScreenRow { Match::StartsWith, routeids::payment.name, u"Payments" },
    ScreenRow { Match::StartsWith, routeids::commissions.path, u"Commissions" },
    ScreenRow { Match::StartsWith, u"/piece-analytics", u"Piece Analytics" },
    ScreenRow { Match::StartsWith, u"/piece/create", u"New Piece" },
    ScreenRow { Match::StartsWith, u"/piece/edit", u"Edit Piece" },
    ScreenRow { Match::StartsWith, u"/piece/label", u"Labels" },
    ScreenRow { Match::StartsWith, u"/piece", u"Piece Details" },
    ScreenRow { Match::StartsWith, u"/inventory", u"Inventory" },
    ScreenRow { Match::StartsWith, u"/drawing", u"Drawing" },
    ScreenRow { Match::Equals, routeids::layout.path, u"Kitchen Layout" },
    ScreenRow { Match::Equals, u"/materials", u"Materials" },
    ScreenRow { Match::Equals, u"/suppliers", u"Suppliers" },
    ScreenRow { Match::Equals, u"/edge-finishes", u"Edge Finishes" },
    ScreenRow { Match::StartsWith, routeids::analytics.path, u"Analytics" },
    ScreenRow { Match::StartsWith, u"/financial-metrics", u"Financial Metrics" },
    ScreenRow { Match::StartsWith, u"/financial", u"Financial" },
    ScreenRow { Match::StartsWith, routeids::companyTeam.path, u"Team" },
    ScreenRow { Match::StartsWith, u"/company", u"Company" },
    ScreenRow { Match::StartsWith, routeids::quickbooks.path, u"QuickBooks" },
    ScreenRow { Match::StartsWith, routeids::clientReviews.path, u"Client Reviews" },
    ScreenRow { Match::StartsWith, routeids::reviews.path, u"Reviews" },
    ScreenRow { Match::StartsWith, routeids::supportTickets.path, u"Support" },
    ScreenRow { Match::Equals, routeids::tasks.path, u"Tasks" },
    ScreenRow { Match::StartsWith, u"/procurement", u"Procurement" },
    ScreenRow { Match::StartsWith, u"/products", u"Products" },
    ScreenRow { Match::Equals, routeids::teamMap.path, u"Team Map" },
    ScreenRow { Match::StartsWith, u"/time-clock", u"Time Clock" },
    ScreenRow { Match::StartsWith, routeids::accounts.path, u"Accounts" },
    ScreenRow { Match::Equals, routeids::changelog.path, u"Changelog" },
};

// The row's path is compared as it stands, in a case-sensitive way. The caller must already have
// removed the query and the trailing slash, since an Equals row would fail on either.
bool matches(const ScreenRow &row, QStringView path)
{
    return row.match == Match::Equals ? path == row.path : path.startsWith(row.path);
}

// Empty when the path matches no row or a row that keeps the previous name.
QString screenNameOf(QStringView path)
{
    // The search ends at the first matching row even when that row's name is empty. An "/auth"
    // location therefore returns an empty text at once instead of going on to later rows, and the
    // caller treats it like a path that no row knows.
    for (const ScreenRow &row : kScreenRows) {
        if (matches(row, path))
            return row.name.toString();
    }
    return {};
}

} // namespace

void ScreenTracker::updateFromRoute(const QString &location)
{
    // Cuts the query off, so "/quotes?status=open" is handled as "/quotes". Without this the
    // Equals rows would miss each location that carries parameters, and the parameters would end
    // up in the stored route.
    QString path = location.section(u'?', 0, 0);
    // One trailing slash is dropped so that "/materials/" still meets the Equals row for
    // "/materials". The root "/" becomes empty here, which the next two steps have to allow for.
    if (path.endsWith(u'/'))
        path.chop(1);
    // An empty path is stored as no route at all, which covers both an empty location and the root
    // "/".
    _currentRoute = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    // The lookup gets "/" back in place of the empty path, so the root can still find a name
    // although no route is stored for it. The view passed in may point at a temporary string,
    // which lives until the call has returned. An empty result leaves _screenName as it was, so
    // requests go on reporting the last named screen; before the first named location there is
    // none.
    const QString name = screenNameOf(path.isEmpty() ? u"/"_s : path);
    if (!name.isEmpty())
        _screenName = name;
}

std::optional<QString> ScreenTracker::currentScreen() const
{
    // The override wins over the route's name for as long as it is set. setContextOverride never
    // stores an empty text, so the emptiness test is a second guard.
    if (_contextOverride && !_contextOverride->isEmpty())
        return _contextOverride;
    return _screenName;
}

void ScreenTracker::setContextOverride(const std::optional<QString> &name)
{
    // An absent name and one made of blanks both end up as an empty text here, so a single test
    // below clears the override for either. "  Cut list " is stored as "Cut list".
    const QString trimmed = name ? name->trimmed() : QString();
    _contextOverride = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}
