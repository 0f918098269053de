/*
 * Builds the workspace menu from tables of entries and narrows it to what one user should see. A
 * table row passes through itemFrom, which settles the permission lock, and sectionFrom, which
 * groups the results under a title; buildSidebarMenu joins the sections. visibleSidebarMenu runs
 * that build first and the filters after it, since the filters judge entries by the lock and route
 * set during the build. The functions return new values and leave their arguments alone, and
 * activeSidebarRoute and sidebarCounterKey read finished entries by the same routes.
 */
#include "presentation/features/dashboard/navigation/sidebar_menu.h"

#include "core/navigation/company_modules.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/theme/fixed_colors.h"
#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_dependencies.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/import_dashboard_onboarding_facilities.h"
#include "l10n/texts/project_files_checklist_phases_reminders.h"

using namespace Qt::StringLiterals;

namespace {

struct ItemSpec {
    QString icon;
    QString label;
    QRgb accent; // 0: the theme's primary
    QString route;
    QString permission; // empty: none
};

// Without a company no entry is locked, so the menu of a session that is still loading carries no
// locks. An entry with an empty permission keeps permissionKey unset and permissionLocked false,
// which lets it pass both lock filters.
SidebarItem itemFrom(const ItemSpec &spec, const std::optional<AuthCompany> &company)
{
    SidebarItem item { .icon = spec.icon,
        .label = spec.label,
        .accentColor = spec.accent ? QColor::fromRgba(spec.accent) : QColor(),
        .route = spec.route };
    if (!spec.permission.isEmpty()) {
        item.permissionKey = spec.permission;
        // Built on the first call that needs it and shared by later ones, so it isn't set up again
        // for each row.
        static const PermissionDependencies dependencies;
        item.permissionLocked = company && !company->hasPermission(spec.permission, dependencies);
    }
    return item;
}

QList<ItemSpec> crmSpecs(const AppLocalizations &l10n, SidebarMenuOrder order)
{
    const ItemSpec messages { u"message"_s, texts::notifGroupMessages(l10n), fixedcolors::kBlue500,
        locationOf(routeids::messages), u"messages.view"_s };
    QList<ItemSpec> specs {
        { u"dashboard"_s, texts::dashboard(l10n), 0, locationOf(routeids::dashboard), {} },
        { u"people"_s, texts::clients(l10n), fixedcolors::kOrange500, locationOf(routeids::clients),
            u"crm.view_clients"_s },
        { u"business"_s, texts::accounts(l10n), fixedcolors::kBrown500,
            locationOf(routeids::accounts), u"crm.view_clients"_s },
        { u"group"_s, texts::manageTeam(l10n), fixedcolors::kPink500,
            locationOf(routeids::companyTeam), u"team.view"_s },
        { u"calendar_month"_s, texts::calendar(l10n), fixedcolors::kTeal500,
            locationOf(routeids::calendar), u"calendar.view"_s },
        { u"notifications_active"_s, texts::reminders(l10n), fixedcolors::kBlue500,
            locationOf(routeids::reminders), {} },
        { u"route"_s, texts::dailyRoutes(l10n), fixedcolors::kTeal500,
            locationOf(routeids::dailyRoutes), {} },
        { u"support_agent"_s, texts::supportTickets(l10n), fixedcolors::kBlue500,
            locationOf(routeids::supportTickets), {} },
    };
    // Index 5 is the place right after Calendar, the fifth row above: Dashboard 0, Clients 1,
    // Accounts 2, Team 3, Calendar 4. Adding or removing a row up to Calendar means adjusting this
    // number, or Messages lands elsewhere in the drawer.
    if (order == SidebarMenuOrder::drawer)
        specs.insert(5, messages);
    else
        specs.append(messages);
    return specs;
}

QList<ItemSpec> projectSpecs(const AppLocalizations &l10n)
{
    return {
        { u"folder_open"_s, texts::projects(l10n), fixedcolors::kBlue500,
            locationOf(routeids::projectsKanban), u"projects.view"_s },
        { u"request_quote"_s, texts::quotes(l10n), fixedcolors::kPurple500,
            locationOf(routeids::quotes), u"crm.view_quotes"_s },
        { u"receipt_long"_s, texts::orders(l10n), fixedcolors::kIndigo500,
            locationOf(routeids::orders), u"orders.view"_s },
        { u"description"_s, texts::invoices(l10n), fixedcolors::kCyan500,
            locationOf(routeids::invoices), u"invoices.view"_s },
        { u"payment"_s, texts::payments(l10n), fixedcolors::kForest, locationOf(routeids::payments),
            u"payments.view"_s },
        { u"receipt_long"_s, texts::permGroupCommissions(l10n), fixedcolors::kPurple500,
            locationOf(routeids::commissions), u"commissions.view"_s },
    };
}

SidebarSection sectionFrom(
    const QString &title, const QList<ItemSpec> &specs, const std::optional<AuthCompany> &company)
{
    SidebarSection section { .title = title };
    for (const ItemSpec &spec : specs)
        section.items.append(itemFrom(spec, company));
    return section;
}

} // namespace

QList<SidebarSection> buildSidebarMenu(const std::optional<AuthUser> &user,
    const AppLocalizations &l10n, bool quickBooksActive, SidebarMenuOrder order)
{
    const std::optional<AuthCompany> company = user ? user->company : std::nullopt;
    SidebarSection reports = sectionFrom(texts::reports(l10n),
        { { u"bar_chart"_s, texts::reports(l10n), fixedcolors::kDeepOrange500,
              locationOf(routeids::analytics), u"reports.view"_s },
            { u"sync_alt"_s, u"QuickBooks"_s, fixedcolors::kGreen500,
                locationOf(routeids::quickbooks), u"reports.quickbooks"_s } },
        company);
    // The status dot belongs to QuickBooks and is assigned by position, so that row has to stay
    // last in the list above; a row added behind it would take the dot. The colour is set whether
    // or not the entry is locked.
    reports.items.last().statusColor
        = QColor::fromRgba(quickBooksActive ? kQuickBooksActiveColor : kQuickBooksInactiveColor);
    QList<ItemSpec> settings {
        { u"settings"_s, texts::settings(l10n), fixedcolors::kGrey500,
            locationOf(routeids::settings), {} },
    };
    // Backoffice depends on the user's own isAdmin flag, not on the company role that
    // visibleSidebarMenu hands to applyDisabledModules. It has no permission, so it is either
    // absent or unlocked.
    if (user && user->isAdmin)
        settings.append({ u"admin_panel_settings"_s, u"Backoffice"_s, 0,
            locationOf(routeids::backoffice), {} });
    return {
        sectionFrom(u"CRM"_s, crmSpecs(l10n, order), company),
        sectionFrom(texts::projects(l10n), projectSpecs(l10n), company),
        reports,
        sectionFrom(texts::changelog(l10n),
            { { u"auto_awesome"_s, texts::changelog(l10n), fixedcolors::kBlue500,
                locationOf(routeids::changelog), {} } },
            company),
        sectionFrom(texts::settings(l10n), settings, company),
    };
}

// Entries drop out for two separate reasons: their module is switched off, which hits admins too,
// or the menu is restricted and the entry is locked, which spares admins. With just
// "restricted_menu_items" in the list, a locked Orders entry vanishes for a non-admin and stays,
// lock included, for an admin.
QList<SidebarSection> applyDisabledModules(
    const QList<SidebarSection> &sections, const QStringList &disabledModules, bool isAdmin)
{
    if (disabledModules.isEmpty())
        return sections;
    // This key travels in the same list as the module keys but acts on the whole menu.
    const bool restricted = !isAdmin && disabledModules.contains(u"restricted_menu_items"_s);
    const QHash<QString, QString> &moduleOf = CompanyModules::routeToKey();
    QList<SidebarSection> visible;
    for (const SidebarSection &section : sections) {
        SidebarSection kept { .title = section.title };
        for (const SidebarItem &item : section.items) {
            const QString module = moduleOf.value(item.route);
            // A route without a module yields an empty string; such an entry can't be switched
            // off, even if the list holds an empty key.
            const bool switchedOff = !module.isEmpty() && disabledModules.contains(module);
            if (!switchedOff && !(restricted && item.permissionLocked))
                kept.items.append(item);
        }
        // A section that lost all its entries is dropped, so no title stands over nothing.
        if (!kept.items.isEmpty())
            visible.append(kept);
    }
    return visible;
}

QList<SidebarSection> withoutLockedEntries(const QList<SidebarSection> &sections)
{
    QList<SidebarSection> kept;
    for (const SidebarSection &section : sections) {
        SidebarSection open { .title = section.title };
        for (const SidebarItem &item : section.items) {
            if (!item.permissionLocked)
                open.items.append(item);
        }
        if (!open.items.isEmpty())
            kept.append(open);
    }
    return kept;
}

std::optional<QString> activeSidebarRoute(
    const QList<SidebarSection> &sections, const QString &path)
{
    std::optional<QString> best;
    for (const SidebarSection &section : sections) {
        for (const SidebarItem &item : section.items) {
            // The added slash makes the match end at a path segment: for the route "/a", the path
            // "/a/7" matches and "/ab" doesn't.
            const bool matches = path == item.route || path.startsWith(item.route + u'/');
            // With "/a" and "/a/b" in the menu, the path "/a/b/3" matches both and ends at "/a/b",
            // whichever comes first. Between routes of equal length the earlier entry stays.
            if (matches && (!best || item.route.size() > best->size()))
                best = item.route;
        }
    }
    return best;
}

std::optional<QString> sidebarCounterKey(const SidebarItem &item)
{
    if (item.permissionLocked)
        return std::nullopt;
    // Routes are compared whole, so an entry gets its counter when its route equals the id's path
    // exactly.
    if (item.route == routeids::calendar.path)
        return u"calendar"_s;
    if (item.route == routeids::reminders.path)
        return u"reminders"_s;
    if (item.route == routeids::invoices.path)
        return u"invoices"_s;
    return std::nullopt;
}

QList<SidebarSection> visibleSidebarMenu(const std::optional<AuthUser> &user,
    const AppLocalizations &l10n, bool quickBooksActive, SidebarMenuOrder order)
{
    QList<SidebarSection> sections = buildSidebarMenu(user, l10n, quickBooksActive, order);
    const std::optional<AuthCompany> company = user ? user->company : std::nullopt;
    // Members lose locked entries in the drawer whatever the company's restriction says; in the
    // sidebar they keep them, with the lock, unless applyDisabledModules takes them away.
    if (order == SidebarMenuOrder::drawer && company && company->isMember())
        sections = withoutLockedEntries(sections);
    // Without a company the list of disabled modules is empty, so the sections come back unchanged
    // and the admin value has no effect.
    return applyDisabledModules(sections, company ? company->disabledModules : QStringList {},
        company ? company->isAdmin() : true);
}

bool facilitySwitcherShown(const std::optional<AuthUser> &user)
{
    return user && user->company && user->company->approvalStatus == ApprovalStatus::Approved;
}
