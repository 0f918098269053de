/*
 * Translates the names of permissions and built-in roles. A table ties message names to text
 * functions, and permissionMessageLookup wraps the search in it as a callable that the permission
 * catalogue and the role names use for their labels. The key-based functions on top find the
 * matching permission or role and return its label. Nothing here fails on an unknown name: a
 * message falls back to its English text, a permission to its key and a role to its own label.
 */
#include "presentation/common/permissions/permission_label.h"

#include "core/errors/error_messages.h"
#include "data/models/identity/permission_catalog.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/permissions_roles_stages.h"

#include <cstring>

namespace {

// Pairs a message name with the function that produces its text. The function is called at lookup
// time with the caller's localizations, so one constant table serves all languages.
struct PermissionMessage {
    const char *message;
    QString (*text)(const AppLocalizations &);
};

// The catalogue's texts of the built-in permissions, by the message names the groups use.
const PermissionMessage kPermissionMessages[] = {
    { "projects", texts::projects },
    { "orders", texts::orders },
    { "permGroupFinancial", texts::permGroupFinancial },
    { "permGroupReports", texts::permGroupReports },
    { "calendar", texts::calendar },
    { "permGroupFacilities", texts::permGroupFacilities },
    { "notifGroupMessages", texts::notifGroupMessages },
    { "permGroupTasks", texts::permGroupTasks },
    { "permGroupPricing", texts::permGroupPricing },
    { "integrations", texts::integrations },
    { "permGroupImports", texts::permGroupImports },
    { "permGroupCommissions", texts::permGroupCommissions },
    { "company", texts::company },
    { "manageTeam", texts::manageTeam },
    { "permGroupVisibility", texts::permGroupVisibility },
    { "permViewClients", texts::permViewClients },
    { "permCreateClients", texts::permCreateClients },
    { "permEditClients", texts::permEditClients },
    { "permDeleteClients", texts::permDeleteClients },
    { "permSetClientDiscount", texts::permSetClientDiscount },
    { "permViewQuotes", texts::permViewQuotes },
    { "permCreateQuotes", texts::permCreateQuotes },
    { "permEditQuotes", texts::permEditQuotes },
    { "permDeleteQuotes", texts::permDeleteQuotes },
    { "permSendQuotes", texts::permSendQuotes },
    { "permApproveQuotes", texts::permApproveQuotes },
    { "permViewProjects", texts::permViewProjects },
    { "permCreateProjects", texts::permCreateProjects },
    { "permEditProjects", texts::permEditProjects },
    { "permDeleteProjects", texts::permDeleteProjects },
    { "permManageStages", texts::permManageStages },
    { "permViewOrders", texts::permViewOrders },
    { "permCreateOrders", texts::permCreateOrders },
    { "permEditOrders", texts::permEditOrders },
    { "permDeleteOrders", texts::permDeleteOrders },
    { "permCancelOrders", texts::permCancelOrders },
    { "permViewInvoices", texts::permViewInvoices },
    { "permCreateInvoices", texts::permCreateInvoices },
    { "permEditInvoices", texts::permEditInvoices },
    { "permDeleteInvoices", texts::permDeleteInvoices },
    { "permSendInvoices", texts::permSendInvoices },
    { "permViewPayments", texts::permViewPayments },
    { "permCreatePayments", texts::permCreatePayments },
    { "permRefundPayments", texts::permRefundPayments },
    { "permManagePaymentPlans", texts::permManagePaymentPlans },
    { "permViewFinancialDashboard", texts::permViewFinancialDashboard },
    { "permViewBankStatement", texts::permViewBankStatement },
    { "permViewAccounting", texts::permViewAccounting },
    { "permViewReports", texts::permViewReports },
    { "permExportReports", texts::permExportReports },
    { "permQuickBooks", texts::permQuickBooks },
    { "permViewCalendar", texts::permViewCalendar },
    { "permCreateActivities", texts::permCreateActivities },
    { "permEditActivities", texts::permEditActivities },
    { "permDeleteActivities", texts::permDeleteActivities },
    { "permAssignActivities", texts::permAssignActivities },
    { "permManageCalendar", texts::permManageCalendar },
    { "permViewFacilities", texts::permViewFacilities },
    { "permManageFacilities", texts::permManageFacilities },
    { "permViewMessages", texts::permViewMessages },
    { "permSendMessages", texts::permSendMessages },
    { "permAssignTasks", texts::permAssignTasks },
    { "permViewPricing", texts::permViewPricing },
    { "permViewPrices", texts::permViewPrices },
    { "permViewCosts", texts::permViewCosts },
    { "permManagePriceLists", texts::permManagePriceLists },
    { "permManageQuickBooks", texts::permManageQuickBooks },
    { "permManageEcommerce", texts::permManageEcommerce },
    { "permImportCsv", texts::permImportCsv },
    { "permImportContacts", texts::permImportContacts },
    { "permViewCommissions", texts::permViewCommissions },
    { "permManageCommissions", texts::permManageCommissions },
    { "permEditSettings", texts::permEditSettings },
    { "permViewAnalytics", texts::permViewAnalytics },
    { "permDeleteCompany", texts::permDeleteCompany },
    { "permViewTeam", texts::permViewTeam },
    { "permInviteMembers", texts::permInviteMembers },
    { "permEditMembers", texts::permEditMembers },
    { "permRemoveMembers", texts::permRemoveMembers },
    { "permBlockMembers", texts::permBlockMembers },
    { "permEditRoles", texts::permEditRoles },
    { "permEditPermissions", texts::permEditPermissions },
    { "permDashboardSummary", texts::permDashboardSummary },
    { "permDashboardPendingActions", texts::permDashboardPendingActions },
    { "permDashboardProjects", texts::permDashboardProjects },
    { "permDashboardMyTasks", texts::permDashboardMyTasks },
    { "permDashboardTodaysAgenda", texts::permDashboardTodaysAgenda },
    { "permDashboardRecentQuotes", texts::permDashboardRecentQuotes },
    { "permManageFinancialPriceLists", texts::permManageFinancialPriceLists },
    { "permManageAccounting", texts::permManageAccounting },
    { "permCloseAccounting", texts::permCloseAccounting },
    { "permManageServicePrices", texts::permManageServicePrices },
    { "permManagePricingSettings", texts::permManagePricingSettings },
    { "exportToQuickBooksTitle", texts::exportToQuickBooksTitle },
    { "permManageGoHighLevel", texts::permManageGoHighLevel },
    { "permDashboardUpcomingDeadlines", texts::permDashboardUpcomingDeadlines },
    { "permDashboardOverdueInvoices", texts::permDashboardOverdueInvoices },
    { "permDashboardRecentPayments", texts::permDashboardRecentPayments },
    { "permVisibilityAssignedOnly", texts::permVisibilityAssignedOnly },
    { "permGroupPieces", texts::permGroupPieces },
    { "permViewPieces", texts::permViewPieces },
    { "permCreatePieces", texts::permCreatePieces },
    { "permEditPieces", texts::permEditPieces },
    { "permDeletePieces", texts::permDeletePieces },
    { "permGroupSuppliers", texts::permGroupSuppliers },
    { "permViewSuppliers", texts::permViewSuppliers },
    { "permCreateSuppliers", texts::permCreateSuppliers },
    { "permEditSuppliers", texts::permEditSuppliers },
    { "permDeleteSuppliers", texts::permDeleteSuppliers },
    { "permGroupDrawings", texts::permGroupDrawings },
    { "permViewDrawings", texts::permViewDrawings },
    { "permCreateDrawings", texts::permCreateDrawings },
    { "permEditDrawings", texts::permEditDrawings },
    { "permDeleteDrawings", texts::permDeleteDrawings },
    { "permGroupLabels", texts::permGroupLabels },
    { "permPrintLabels", texts::permPrintLabels },
    { "permViewMarketplace", texts::permViewMarketplace },
    { "permCreateMarketplace", texts::permCreateMarketplace },
    { "permPurchaseMarketplace", texts::permPurchaseMarketplace },
    { "ownerRole", texts::ownerRole },
    { "adminRole", texts::adminRole },
    { "member", texts::member },
    { "roleFabricator", texts::roleFabricator },
    { "roleSales", texts::roleSales },
    { "roleFinance", texts::roleFinance },
    { "roleFacilityManager", texts::roleFacilityManager },
    { "roleAccountant", texts::roleAccountant },
    { "roleOwnerDescription", texts::roleOwnerDescription },
    { "roleAdminDescription", texts::roleAdminDescription },
    { "roleMemberDescription", texts::roleMemberDescription },
    { "roleFabricatorDescription", texts::roleFabricatorDescription },
    { "roleSalesDescription", texts::roleSalesDescription },
    { "roleFinanceDescription", texts::roleFinanceDescription },
    { "roleFacilityManagerDescription", texts::roleFacilityManagerDescription },
    { "roleAccountantDescription", texts::roleAccountantDescription },
};

// Searches the table from the top and returns the first match, so of two entries with the same
// name only the earlier would count. For "permViewClients" it calls texts::permViewClients with
// the given localizations. A message name without an entry yields the English text in every
// language, so a new permission, group or role text needs a row in the table to be translated.
QString permissionMessage(const AppLocalizations &l10n, const char *message, const char *english)
{
    for (const PermissionMessage &entry : kPermissionMessages) {
        // Compares the characters, not the pointers, as equal literals from different source files
        // need not share an address. Both names must be valid, null-terminated strings.
        if (std::strcmp(entry.message, message) == 0)
            return entry.text(l10n);
    }
    return QString::fromUtf8(english);
}

// Constructed at program start for the sake of its constructor, which receives
// permissionLabelForKey. Nothing in this file refers to the object by name, yet removing it would
// end that registration. It stands below the table, so the table is initialised first.
const PermissionLabelRegistration kPermissionLabels(permissionLabelForKey);

} // namespace

// The returned callable takes the English text along with the message name, so whoever calls it
// provides the fallback and need not check whether a translation was found.
MessageLookup permissionMessageLookup(const AppLocalizations &l10n)
{
    // The localizations are captured by value, so the callable stays valid after the caller's
    // reference has gone. It keeps the language it was made with; after a language change a new
    // one is needed.
    return [l10n](const char *message, const char *english) {
        return permissionMessage(l10n, message, english);
    };
}

// Builds the named groups anew on each call and walks them until a permission has exactly this
// key. The labels are already translated by the lookup, so the match is returned as it is. Code
// that needs many labels at once does better to build the groups once and go through them itself.
QString permissionLabelForKey(const AppLocalizations &l10n, const QString &key)
{
    for (const TeamPermissionGroup &group :
        TeamPermissionGroup::namedGroups(permissionMessageLookup(l10n))) {
        for (const TeamPermissionDef &permission : group.permissions) {
            // The comparison is case-sensitive and covers permission keys only; the name of a
            // group never matches.
            if (permission.key == key)
                return permission.label;
        }
    }
    // A key the catalogue does not know is shown as it stands, so the reader still sees which
    // permission is meant instead of an empty text.
    return key;
}

// A role counts as built in by its key alone, and its translated name then replaces whatever label
// the role carries. A role with any other key keeps the label it came with, untranslated.
QString builtInRoleLabel(const AppLocalizations &l10n, const RoleDef &role)
{
    for (const auto &entry : kTeamRoleNames) {
        // Two spellings of the key are accepted for each built-in role: the wire name from the
        // table and the identifier derived from the enum value. Dropping either would leave roles
        // stored in that form with their raw label.
        if (role.key == QLatin1StringView(entry.wire)
            || role.key == teamrole::identifier(entry.value))
            return teamrole::localizedLabel(entry.value, permissionMessageLookup(l10n));
    }
    return role.label;
}

// Serves callers that have only the role's stored text and no role definition.
QString storedRoleLabel(const AppLocalizations &l10n, const QString &role)
{
    // The text stands in as both key and label: a built-in role is recognised by the key and
    // translated, while any other text comes back unchanged through the label.
    return builtInRoleLabel(l10n, RoleDef { .key = role, .label = role });
}
