/*
 * Turns routes into tab descriptions with the help of three tables: the sections of the menu,
 * titled pages outside it, and kinds of record known by their prefix. The menu's sections are
 * filtered by the company's permissions. A route is resolved from the strictest match to the
 * loosest: the same section, a record's page, a page whose segments all lead the route and, on
 * request, the section with the most leading segments in common. The first two steps compare the
 * raw text, the others whole path segments without query or fragment.
 */
#include "presentation/common/shell/workspace_tab_catalog.h"

#include "core/route_ids/workspace_route_ids.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/clients_quotes_billing_tasks.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_actions.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/company_roles_schedules.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/kitchen_3d_viewer.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"
#include "l10n/texts/project_page.h"
#include "l10n/texts/support_reviews_reports.h"
#include "l10n/texts/team_members_contacts_accounts.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

// The label is a function and not a text, so the table can be built once while each call takes the
// name in the language passed in.
struct CatalogEntry {
    QString route;
    QString (*label)(const AppLocalizations &);
    QString icon;
    QString permission; // empty: always shown
};

const QList<CatalogEntry> &catalogEntries()
{
    // The order matters twice: the menu shows the sections in it, and `nearestSection` keeps the
    // earlier entry on a full tie.
    static const QList<CatalogEntry> entries {
        { locationOf(routeids::dashboard), texts::dashboard, u"dashboard"_s, {} },
        { locationOf(routeids::projectsKanban), texts::projects, u"view_kanban"_s,
            u"projects.view"_s },
        { locationOf(routeids::calendar), texts::calendar, u"calendar_month"_s,
            u"calendar.view"_s },
        { locationOf(routeids::clients), texts::clients, u"people"_s, u"crm.view_clients"_s },
        { locationOf(routeids::accounts), texts::accounts, u"business"_s, u"crm.view_clients"_s },
        { locationOf(routeids::quotes), texts::quotes, u"request_quote"_s, u"crm.view_quotes"_s },
        { locationOf(routeids::orders), texts::orders, u"shopping_cart"_s, u"orders.view"_s },
        { locationOf(routeids::invoices), texts::invoices, u"receipt_long"_s, u"invoices.view"_s },
        { locationOf(routeids::messages), texts::notifGroupMessages, u"message"_s, {} },
        { locationOf(routeids::reminders), texts::reminders, u"notifications_active"_s, {} },
        { locationOf(routeids::companyTeam), texts::manageTeam, u"group"_s, u"team.view"_s },
        { locationOf(routeids::payments), texts::payments, u"payment"_s, u"payments.view"_s },
        { locationOf(routeids::commissions), texts::permGroupCommissions, u"receipt_long"_s,
            u"commissions.view"_s },
        { locationOf(routeids::analytics), texts::reports, u"bar_chart"_s, u"reports.view"_s },
        { locationOf(routeids::settings), texts::settings, u"settings"_s, {} },
    };
    return entries;
}

// Pages a tab may come to show that the new-tab menu does not offer, named as the sidebar and
// the app bar name them.
QList<WorkspaceTabSpec> titledPages(const AppLocalizations &l10n)
{
    // Built anew on each call because the labels are finished texts in the caller's language; a
    // static list would freeze the first one. The empty `invoiceId` keeps any particular invoice
    // out of the payment page's route.
    return {
        { locationOf(routeids::dailyRoutes), texts::dailyRoutes(l10n), u"route"_s },
        { locationOf(routeids::tasks), texts::myTasks(l10n), u"task_alt"_s },
        { locationOf(routeids::supportTickets), texts::supportTickets(l10n), u"support_agent"_s },
        { locationOf(routeids::quickbooks), u"QuickBooks"_s, u"sync_alt"_s },
        { locationOf(routeids::changelog), texts::changelog(l10n), u"auto_awesome"_s },
        { locationOf(routeids::globalSearchResults), texts::search(l10n), u"search"_s },
        { locationOf(routeids::notifications), texts::notifications(l10n), u"notifications"_s },
        { locationOf(routeids::layout), texts::layTitle(l10n), u"architecture"_s },
        { locationOf(routeids::layout3d), texts::lay3dTitle(l10n), u"3d_rotation"_s },
        { locationOf(routeids::teamMap), texts::teamMap(l10n), u"map"_s },
        { locationOf(routeids::catalogQuote), texts::catalogQuoteTitle(l10n), u"request_quote"_s },
        { locationOf(routeids::catalog), texts::catalog(l10n), u"menu_book"_s },
        { locationOf(routeids::companyEdit), texts::editCompany(l10n), u"business"_s },
        { locationOf(routeids::companySetup), texts::setUpCompany(l10n), u"business"_s },
        { locationOf(routeids::payment, { { u"invoiceId", QString() } }),
            texts::recordPayment(l10n), u"payment"_s },
        { locationOf(routeids::quickPayment), texts::newReceipt(l10n), u"payments"_s },
        { locationOf(routeids::csvImport), texts::importCsv(l10n), u"upload_file"_s },
        { locationOf(routeids::clientReviews), texts::customerReviews(l10n), u"reviews"_s },
        { locationOf(routeids::backoffice), u"Backoffice"_s, u"admin_panel_settings"_s },
    };
}

struct DetailKind {
    QString prefix;
    QString (*fallback)(const AppLocalizations &);
    QString icon;
};

// A detail page's location up to its record's id.
QString locationBeforeId(RouteId detail)
{
    return locationOf(detail, { { u"id", QString() } });
}

const QList<DetailKind> &detailKinds()
{
    static const QList<DetailKind> kinds {
        { locationBeforeId(routeids::projectDetail), texts::project, u"folder_open"_s },
        { locationBeforeId(routeids::clientDetail), texts::client, u"person"_s },
        { locationBeforeId(routeids::quoteDetail), texts::quote, u"request_quote"_s },
    };
    return kinds;
}

// The path's segments; the query and the fragment are no part of them ("/layout?projectId=4"
// is the layout page).
QStringList segmentsOf(const QString &route)
{
    static const QRegularExpression tail(u"[?#].*$"_s);
    // Everything from the first "?" or "#" is cut, and empty parts are skipped: "/clients//7/?a=1"
    // gives "clients" and "7".
    return QString(route).remove(tail).split(u'/', Qt::SkipEmptyParts);
}

qsizetype sharedLeadingSegments(const QStringList &a, const QStringList &b)
{
    qsizetype count = 0;
    // Stops at the first difference, so later equal segments do not count: "a/b/c" and "a/x/c"
    // share 1.
    while (count < a.size() && count < b.size() && a.at(count) == b.at(count))
        ++count;
    return count;
}

// The page whose every segment leads the route, the longest such: "/company/edit" names no
// other page of the company.
std::optional<WorkspaceTabSpec> pageAbove(
    const QList<WorkspaceTabSpec> &pages, const QString &route)
{
    const QStringList segments = segmentsOf(route);
    std::optional<WorkspaceTabSpec> best;
    qsizetype bestCount = 0;
    for (const WorkspaceTabSpec &page : pages) {
        const QStringList pageSegments = segmentsOf(page.route);
        // For "/a/b/c" both "/a" and "/a/b" qualify and the second wins with 2 segments, while
        // "/a/x" shares only 1 of its 2 and is out. Since the count starts at 0 and must be
        // exceeded, a page without segments never matches, and the earlier of two equally long
        // pages stays.
        if (pageSegments.size() > bestCount
            && sharedLeadingSegments(segments, pageSegments) == pageSegments.size()) {
            best = page;
            bestCount = pageSegments.size();
        }
    }
    return best;
}

} // namespace

QList<WorkspaceTabSpec> workspaceTabCatalog(
    const AppLocalizations &l10n, const std::optional<AuthCompany> &company)
{
    static const PermissionDependencies dependencies;
    QList<WorkspaceTabSpec> catalog;
    for (const CatalogEntry &entry : catalogEntries()) {
        // The order of the tests counts: `company` is dereferenced only after the test for its
        // absence.
        const bool permitted = entry.permission.isEmpty() || !company
            || company->hasPermission(entry.permission, dependencies);
        if (permitted)
            catalog.append(
                { .route = entry.route, .label = entry.label(l10n), .icon = entry.icon });
    }
    return catalog;
}

std::optional<WorkspaceTabSpec> detailTabSpec(
    const AppLocalizations &l10n, const QString &route, const std::optional<QString> &label)
{
    for (const DetailKind &kind : detailKinds()) {
        if (!route.startsWith(kind.prefix))
            continue;
        // With the prefix "/p/", the route "/p/42/files?x=1" leaves "42/files?x=1"; the cut at
        // index 2 gives the id "42" and the tab's route "/p/42". Subpages and queries of one
        // record thus lead to the same tab route.
        const QString rest = route.mid(kind.prefix.size());
        const qsizetype end = rest.indexOf(QRegularExpression(u"[/?#]"_s));
        const QString id = (end < 0 ? rest : rest.left(end)).trimmed();
        // A matching prefix settles the matter: with a blank id the remaining kinds are not tried.
        if (id.isEmpty())
            return std::nullopt;
        const QString name = label.value_or(QString()).trimmed();
        WorkspaceTabSpec spec { .route = kind.prefix + id, .icon = kind.icon };
        // `label` has a text in both cases, but `givenLabel` is set only for a chosen name, so the
        // kind's name in the current language is not taken for one.
        spec.label = name.isEmpty() ? kind.fallback(l10n) : name;
        if (!name.isEmpty())
            spec.givenLabel = name;
        return spec;
    }
    return std::nullopt;
}

std::optional<WorkspaceTabSpec> nearestSection(
    const QList<WorkspaceTabSpec> &catalog, const QString &route)
{
    const QStringList segments = segmentsOf(route);
    std::optional<WorkspaceTabSpec> best;
    qsizetype bestCount = 0;
    qsizetype bestLength = 0;
    for (const WorkspaceTabSpec &entry : catalog) {
        const QStringList entrySegments = segmentsOf(entry.route);
        const qsizetype count = sharedLeadingSegments(segments, entrySegments);
        // An entry with nothing in common is no candidate, however short it is; if all are like
        // that, the result is none.
        if (count == 0)
            continue;
        // Unlike in `pageAbove`, the entry need not lie wholly on the route. For "/a/b/c", "/a"
        // and "/a/x" both share 1 segment and the shorter "/a" wins, but "/a/b/x" beats both with
        // 2.
        if (count > bestCount || (count == bestCount && entrySegments.size() < bestLength)) {
            best = entry;
            bestCount = count;
            bestLength = entrySegments.size();
        }
    }
    return best;
}

std::optional<WorkspaceTabSpec> specForRoute(const AppLocalizations &l10n,
    const QList<WorkspaceTabSpec> &catalog, const QString &route, bool nearest)
{
    for (const WorkspaceTabSpec &entry : catalog) {
        // Compares the full text, so a section's route with a query added is not found here and
        // goes on to the looser steps.
        if (entry.route == route)
            return entry;
    }
    // Comes before the looser steps so that a record's page gets its own tab and not that of a
    // page above it; with no label passed, it takes the kind's name.
    if (auto detail = detailTabSpec(l10n, route))
        return detail;
    if (auto page = pageAbove(titledPages(l10n), route))
        return page;
    // Left to the caller because this step can name a section that merely shares a first segment
    // with the route.
    if (nearest)
        return nearestSection(catalog, route);
    return std::nullopt;
}
