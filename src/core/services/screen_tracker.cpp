/*
 * Turns route locations into the screen name reported for the user's position. `updateFromRoute`
 * strips the location to a path, stores it as the current route and looks it up in an ordered
 * table, where the first matching row decides. A path without a name leaves the previous screen
 * name standing, so the two stored values can belong to different locations. An override set
 * through `setContextOverride` is kept apart from both and takes precedence in `currentScreen`
 * until it is cleared; a route change does not clear it.
 */
#include "core/services/screen_tracker.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// `Equals` keeps a short path from claiming its sub-pages. `/` needs it above all: as a prefix it
// would match every location that starts with a slash and hide the rows after it.
enum class Match { StartsWith, Equals };

struct ScreenRow {
    Match match;
    QStringView path;
    QStringView name; // empty: the location keeps the previous name
};

// First match wins, so longer prefixes come before the shorter ones they share a start with.
constexpr std::array kScreenRows {
    ScreenRow { Match::StartsWith, u"/settings/calendar", u"Calendar Settings" },
    ScreenRow { Match::StartsWith, u"/settings/google-calendar", u"Google Calendar" },
    ScreenRow { Match::StartsWith, u"/settings/job-workflow", u"Job Workflow" },
    ScreenRow { Match::StartsWith, u"/settings/shop", u"Shop Settings" },
    ScreenRow { Match::StartsWith, u"/settings/quote-pdf", u"Quote PDF Settings" },
    ScreenRow { Match::StartsWith, u"/settings/email-template", u"Email Templates" },
    ScreenRow { Match::StartsWith, u"/settings/sms", u"SMS Settings" },
    ScreenRow { Match::StartsWith, u"/settings/facilities", u"Facilities" },
    ScreenRow { Match::StartsWith, u"/settings/kanban", u"Kanban Setup" },
    ScreenRow { Match::StartsWith, u"/settings/price-list", u"Price Lists" },
    ScreenRow { Match::StartsWith, u"/settings/payment-methods", u"Payment Methods" },
    ScreenRow { Match::StartsWith, u"/settings/payment-gateways", u"Payment Gateways" },
    ScreenRow { Match::StartsWith, u"/settings/tax-rates", u"Tax Rates" },
    ScreenRow { Match::StartsWith, u"/settings/client-portal", u"Client Portal" },
    ScreenRow { Match::StartsWith, u"/settings/drawing-line-styles", u"Drawing Styles" },
    ScreenRow { Match::StartsWith, u"/settings/delivery", u"Delivery Settings" },
    ScreenRow { Match::StartsWith, u"/settings/work-hours", u"Work Hours" },
    ScreenRow { Match::StartsWith, u"/settings/notifications", u"Notification Settings" },
    ScreenRow { Match::StartsWith, u"/settings/profile", u"Profile" },
    ScreenRow { Match::StartsWith, u"/settings/preferences", u"Preferences" },
    ScreenRow { Match::StartsWith, u"/settings/contract-templates", u"Contracts" },
    ScreenRow { Match::StartsWith, u"/settings/document-numbering", u"Document Numbering" },
    ScreenRow { Match::StartsWith, u"/settings/invoice", u"Invoice Settings" },
    ScreenRow { Match::StartsWith, u"/settings/trash", u"Trash" },
    ScreenRow { Match::StartsWith, u"/settings/api", u"API Settings" },
    ScreenRow { Match::StartsWith, u"/settings/backoffice", u"Backoffice" },
    ScreenRow { Match::StartsWith, u"/settings/admin", u"Admin" },
    ScreenRow { Match::Equals, u"/settings", u"Settings" },
    ScreenRow { Match::StartsWith, u"/auth", u"" },
    ScreenRow { Match::Equals, u"/splash", u"" },
    ScreenRow { Match::Equals, u"/", u"Marketplace" },
    ScreenRow { Match::Equals, u"/search", u"Marketplace" },
    ScreenRow { Match::Equals, u"/catalog", u"Catalog" },
    ScreenRow { Match::Equals, u"/favorites", u"Favorites" },
    ScreenRow { Match::Equals, u"/messages", u"Messages" },
    ScreenRow { Match::Equals, u"/dashboard", u"Dashboard" },
    ScreenRow { Match::Equals, u"/notifications", u"Notifications" },
    ScreenRow { Match::StartsWith, u"/calendar/activity/edit", u"Edit Activity" },
    ScreenRow { Match::StartsWith, u"/calendar/activity", u"Activity Details" },
    ScreenRow { Match::StartsWith, u"/calendar/schedule", u"Week Schedule" },
    ScreenRow { Match::Equals, u"/calendar", u"Calendar" },
    ScreenRow { Match::StartsWith, u"/daily-routes", u"Daily Routes" },
    ScreenRow { Match::StartsWith, u"/best-day-route", u"Best Day Route" },
    ScreenRow { Match::StartsWith, u"/csv-import", u"CSV Import" },
    ScreenRow { Match::StartsWith, u"/clients/create", u"New Client" },
    ScreenRow { Match::StartsWith, u"/clients/edit", u"Edit Client" },
    ScreenRow { Match::StartsWith, u"/clients/detail", u"Client Details" },
    ScreenRow { Match::Equals, u"/clients", u"Clients List" },
    ScreenRow { Match::StartsWith, u"/projects/create", u"New Project" },
    ScreenRow { Match::StartsWith, u"/projects/edit", u"Edit Project" },
    ScreenRow { Match::StartsWith, u"/projects/detail", u"Project Details" },
    ScreenRow { Match::StartsWith, u"/projects/kanban", u"Kanban" },
    ScreenRow { Match::StartsWith, u"/projects/job-map", u"Job Map" },
    ScreenRow { Match::Equals, u"/projects", u"Projects" },
    ScreenRow { Match::StartsWith, u"/quotes/create", u"New Quote" },
    ScreenRow { Match::StartsWith, u"/quotes/edit", u"Edit Quote" },
    ScreenRow { Match::StartsWith, u"/quotes/detail", u"Quote Details" },
    ScreenRow { Match::Equals, u"/quotes", u"Quotes" },
    ScreenRow { Match::StartsWith, u"/orders/detail", u"Order Details" },
    ScreenRow { Match::Equals, u"/orders", u"Orders" },
    ScreenRow { Match::StartsWith, u"/invoices/create", u"New Invoice" },
    ScreenRow { Match::StartsWith, u"/invoices/edit", u"Edit Invoice" },
    ScreenRow { Match::StartsWith, u"/invoices/detail", u"Invoice Details" },
    ScreenRow { Match::Equals, u"/invoices", u"Invoices" },
    ScreenRow { Match::StartsWith, u"/payment", u"Payments" },
    ScreenRow { Match::StartsWith, u"/commissions", u"Commissions" },
    ScreenRow { Match::StartsWith, u"/piece-analytics", u"Piece Analytics" },
    ScreenRow { Match::StartsWith, u"/piece/create", u"New Piece" },
    ScreenRow { Match::StartsWith, u"/piece/edit", u"Edit Piece" },
    ScreenRow { Match::StartsWith, u"/piece/label", u"Labels" },
    ScreenRow { Match::StartsWith, u"/piece", u"Piece Details" },
    ScreenRow { Match::StartsWith, u"/inventory", u"Inventory" },
    ScreenRow { Match::StartsWith, u"/drawing", u"Drawing" },
    ScreenRow { Match::Equals, u"/layout", u"Kitchen Layout" },
    ScreenRow { Match::Equals, u"/materials", u"Materials" },
    ScreenRow { Match::Equals, u"/suppliers", u"Suppliers" },
    ScreenRow { Match::Equals, u"/edge-finishes", u"Edge Finishes" },
    ScreenRow { Match::StartsWith, u"/analytics", u"Analytics" },
    ScreenRow { Match::StartsWith, u"/financial-metrics", u"Financial Metrics" },
    ScreenRow { Match::StartsWith, u"/financial", u"Financial" },
    ScreenRow { Match::StartsWith, u"/company/team", u"Team" },
    ScreenRow { Match::StartsWith, u"/company", u"Company" },
    ScreenRow { Match::StartsWith, u"/quickbooks", u"QuickBooks" },
    ScreenRow { Match::StartsWith, u"/client-reviews", u"Client Reviews" },
    ScreenRow { Match::StartsWith, u"/reviews", u"Reviews" },
    ScreenRow { Match::StartsWith, u"/support-tickets", u"Support" },
    ScreenRow { Match::Equals, u"/tasks", u"Tasks" },
    ScreenRow { Match::StartsWith, u"/procurement", u"Procurement" },
    ScreenRow { Match::StartsWith, u"/products", u"Products" },
    ScreenRow { Match::Equals, u"/team-map", u"Team Map" },
    ScreenRow { Match::StartsWith, u"/time-clock", u"Time Clock" },
    ScreenRow { Match::StartsWith, u"/accounts", u"Accounts" },
    ScreenRow { Match::Equals, u"/changelog", u"Changelog" },
};

// The prefix test compares characters, not path segments, and is case-sensitive: the `/payment`
// row also takes `/payments` and `/payment/7`. A new `StartsWith` row therefore has to be placed
// with regard to the rows whose paths begin the same way.
bool matches(const ScreenRow &row, QStringView path)
{
    return row.match == Match::Equals ? path == row.path : path.startsWith(row.path);
}

// Empty when the path matches no row or a row that keeps the previous name.
QString screenNameOf(QStringView path)
{
    // Row order decides between overlapping rows: `/calendar/activity/edit/5` also begins with
    // `/calendar/activity`, and gets Edit Activity because that row comes first. `/clients/42`
    // fits neither the `/clients` row, which wants equality, nor the create, edit and detail rows,
    // so it falls through to the end.
    for (const ScreenRow &row : kScreenRows) {
        if (matches(row, path))
            return row.name.toString();
    }
    // An unknown path and a row with an empty name look the same to the caller, which treats both
    // as no change.
    return {};
}

} // namespace

// Example: `/settings/shop/?tab=1` becomes `/settings/shop/`, then `/settings/shop`, and the name
// becomes Shop Settings. For `/auth/login` the route changes while the name stays.
void ScreenTracker::updateFromRoute(const QString &location)
{
    // The query goes first, since a slash before the `?` is at the end only once the query is cut
    // off.
    QString path = location.section(u'?', 0, 0);
    // One trailing slash is removed so that `Equals` rows match with or without it. The root `/`
    // becomes empty here.
    if (path.endsWith(u'/'))
        path.chop(1);
    // The root is therefore stored as no route, the same as an empty location.
    _currentRoute = path.isEmpty() ? std::nullopt : std::optional<QString>(path);
    // The lookup still needs `/`, or the root would not find its Marketplace row. The result is an
    // owned string, so the temporary path may end with this statement.
    const QString name = screenNameOf(path.isEmpty() ? u"/"_s : path);
    if (!name.isEmpty())
        _screenName = name;
}

std::optional<QString> ScreenTracker::currentScreen() const
{
    // An override hides the screen name without replacing it, so clearing the override brings back
    // the latest route name.
    if (_contextOverride && !_contextOverride->isEmpty())
        return _contextOverride;
    return _screenName;
}

void ScreenTracker::setContextOverride(const std::optional<QString> &name)
{
    // Trimming first makes a label of blanks count as none, and a stored override has no blanks at
    // its ends.
    const QString trimmed = name ? name->trimmed() : QString();
    _contextOverride = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}
