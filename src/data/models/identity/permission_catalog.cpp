/*
 * Reads the permission catalogue from JSON and builds the permission groups for a team, from that
 * catalogue or from the tables held here. PermissionCatalog::fromJson hands the object to a field
 * table, whose list readers produce the groups and roles. TeamPermissionGroup::fromCatalog uses
 * the result when it has groups and otherwise takes the built-in ones, labelled through a
 * MessageLookup or in English. The key texts tie the parts together, so a key spelt differently in
 * one place no longer matches in the others.
 */
#include "data/models/identity/permission_catalog.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// sort_order and level are checked but not kept.
void checkWholeOrNull(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    // An absent value passes. Of those present, 3 passes, while 1.5 and the text "3" are refused.
    if (value && !value->is_number_integer())
        jsonio::failType(key, "a whole number");
}

// The pointers refer to string literals, which last as long as the program, so nothing here is
// owned or freed. message is the id handed to the MessageLookup, and english is the text that goes
// with it.
struct BuiltInPermission {
    const char *key;
    const char *message;
    const char *english;
};

// The list of permissions does not own its elements: copying a group copies only a reference to
// the array behind it. That is fine for the static tables below, but a group built from a
// temporary list would be left dangling.
struct BuiltInGroup {
    const char *message; // nullptr: the English title is the same in every language
    const char *english;
    const char *icon;
    std::initializer_list<BuiltInPermission> permissions;
};

// The order written here is the order of the result, since groupsNamed walks groups and
// permissions from front to back. A new permission needs its key, a message id and an English
// text, and the key must not be in either table yet.
const std::initializer_list<BuiltInGroup> &builtInGroups()
{
    // The object has to be static: a reference to it is returned, and the arrays behind the outer
    // and inner lists live just as long as it does.
    static const std::initializer_list<BuiltInGroup> groups {
        { nullptr, "CRM", "\U0001F465",
            { { "crm.view_clients", "permViewClients", "View clients and leads" },
                { "crm.create_clients", "permCreateClients", "Create clients" },
                { "crm.edit_clients", "permEditClients", "Edit clients" },
                { "crm.delete_clients", "permDeleteClients", "Delete clients" },
                { "crm.set_client_discount", "permSetClientDiscount", "Set client discount" },
                { "crm.view_quotes", "permViewQuotes", "View quotes" },
                { "crm.create_quotes", "permCreateQuotes", "Create quotes" },
                { "crm.edit_quotes", "permEditQuotes", "Edit quotes" },
                { "crm.delete_quotes", "permDeleteQuotes", "Delete quotes" },
                { "crm.send_quotes", "permSendQuotes", "Send quotes" },
                { "crm.approve_quotes", "permApproveQuotes", "Approve/reject quotes" } } },
        { "projects", "Projects", "\U0001F4C1",
            { { "projects.view", "permViewProjects", "View projects" },
                { "projects.create", "permCreateProjects", "Create projects" },
                { "projects.edit", "permEditProjects", "Edit projects" },
                { "projects.delete", "permDeleteProjects", "Delete projects" },
                { "projects.manage_stages", "permManageStages", "Manage stages" } } },
        { "orders", "Orders", "\U0001F4CB",
            { { "orders.view", "permViewOrders", "View orders" },
                { "orders.create", "permCreateOrders", "Create orders" },
                { "orders.edit", "permEditOrders", "Edit orders" },
                { "orders.delete", "permDeleteOrders", "Delete orders" },
                { "orders.cancel", "permCancelOrders", "Cancel orders" } } },
        { "permGroupFinancial", "Financial", "\U0001F4B0",
            { { "invoices.view", "permViewInvoices", "View invoices" },
                { "invoices.create", "permCreateInvoices", "Create invoices" },
                { "invoices.edit", "permEditInvoices", "Edit invoices" },
                { "invoices.delete", "permDeleteInvoices", "Delete invoices" },
                { "invoices.send", "permSendInvoices", "Send invoices" },
                { "payments.view", "permViewPayments", "View payments" },
                { "payments.create", "permCreatePayments", "Record payments" },
                { "payments.refund", "permRefundPayments", "Refund payments" },
                { "payments.manage_plans", "permManagePaymentPlans", "Manage payment plans" },
                { "financial.view_dashboard", "permViewFinancialDashboard", "View Financial" },
                { "financial.view_bank_statement", "permViewBankStatement", "View Bank Statement" },
                { "financial.manage_price_lists", "permManageFinancialPriceLists",
                    "Manage financial price lists" },
                { "accounting.view", "permViewAccounting", "View accounting reports" },
                { "accounting.manage", "permManageAccounting",
                    "Manage chart of accounts and journal entries" },
                { "accounting.close", "permCloseAccounting",
                    "Close and reopen accounting periods" } } },
        { "permGroupReports", "Reports", "\U0001F4CA",
            { { "reports.view", "permViewReports", "View reports" },
                { "reports.export", "permExportReports", "Export reports" },
                { "reports.quickbooks", "permQuickBooks", "QuickBooks integration" } } },
        { "calendar", "Calendar", "\U0001F4C5",
            { { "calendar.view", "permViewCalendar", "View calendar" },
                { "calendar.create", "permCreateActivities", "Create activities" },
                { "calendar.edit", "permEditActivities", "Edit activities" },
                { "calendar.delete", "permDeleteActivities", "Delete activities" },
                { "calendar.assign", "permAssignActivities", "Assign activities" },
                { "calendar.manage", "permManageCalendar", "Manage calendar settings" } } },
        { "permGroupFacilities", "Facilities", "\U0001F3ED",
            { { "facilities.view", "permViewFacilities", "View facilities" },
                { "facilities.manage", "permManageFacilities", "Manage facilities" } } },
        { "notifGroupMessages", "Messages", "\U0001F4AC",
            { { "messages.view", "permViewMessages", "View messages" },
                { "messages.send", "permSendMessages", "Send messages" } } },
        { "permGroupTasks", "Tasks", "\u2705",
            { { "tasks.assign", "permAssignTasks", "Assign tasks to other people" } } },
        { "permGroupPricing", "Pricing", "\U0001F4B2",
            { { "pricing.view", "permViewPricing", "View pricing" },
                { "pricing.view_prices", "permViewPrices", "View prices" },
                { "pricing.view_costs", "permViewCosts", "View what the job cost and the profit" },
                { "pricing.manage_price_lists", "permManagePriceLists", "Manage price lists" },
                { "pricing.manage_service_prices", "permManageServicePrices",
                    "Manage service prices" },
                { "pricing.manage_settings", "permManagePricingSettings",
                    "Manage pricing settings" } } },
        { "integrations", "Integrations", "\U0001F517",
            { { "integrations.manage_quickbooks", "permManageQuickBooks", "Manage QuickBooks" },
                { "integrations.export_quickbooks", "exportToQuickBooksTitle",
                    "Export to QuickBooks" },
                { "integrations.manage_ecommerce", "permManageEcommerce", "Manage e-commerce" },
                { "integrations.manage_gohighlevel", "permManageGoHighLevel",
                    "Manage GoHighLevel" } } },
        { "permGroupImports", "Imports", "\U0001F4E5",
            { { "imports.csv", "permImportCsv", "Import CSV files" },
                { "imports.contacts", "permImportContacts", "Import contacts" } } },
        { "permGroupCommissions", "Commissions", "\U0001F4B0",
            { { "commissions.view", "permViewCommissions", "View commissions" },
                { "commissions.manage", "permManageCommissions", "Manage commissions" } } },
        { "company", "Company", "\U0001F3E2",
            { { "company.edit", "permEditSettings", "Edit settings" },
                { "company.analytics", "permViewAnalytics", "View analytics" },
                { "company.delete", "permDeleteCompany", "Delete company" } } },
        { "manageTeam", "Team", "\U0001F91D",
            { { "team.view", "permViewTeam", "View team members" },
                { "team.invite", "permInviteMembers", "Invite members" },
                { "team.edit", "permEditMembers", "Edit members" },
                { "team.remove", "permRemoveMembers", "Remove members" },
                { "team.block", "permBlockMembers", "Block/unblock members" },
                { "team.edit_roles", "permEditRoles", "Change member roles" },
                { "team.edit_permissions", "permEditPermissions", "Edit member permissions" } } },
        { nullptr, "Dashboard", "\U0001F4CA",
            { { "dashboard.summary", "permDashboardSummary", "Summary cards" },
                { "dashboard.pending_actions", "permDashboardPendingActions", "Pending actions" },
                { "dashboard.projects", "permDashboardProjects", "Projects board" },
                { "dashboard.my_tasks", "permDashboardMyTasks", "My tasks" },
                { "dashboard.todays_agenda", "permDashboardTodaysAgenda", "Today's agenda" },
                { "dashboard.upcoming_deadlines", "permDashboardUpcomingDeadlines",
                    "Upcoming deadlines" },
                { "dashboard.recent_quotes", "permDashboardRecentQuotes", "Recent quotes" },
                { "dashboard.overdue_invoices", "permDashboardOverdueInvoices",
                    "Overdue invoices" },
                { "dashboard.recent_payments", "permDashboardRecentPayments",
                    "Recent payments" } } },
        { "permGroupVisibility", "Visibility", "\U0001F441\uFE0F",
            { { "visibility.assigned_only", "permVisibilityAssignedOnly",
                "See only assigned items" } } },
    };
    return groups;
}

// The groups of the service's catalogue that the built-in ones leave out, for naming a
// catalogue's groups and permissions in the user's language.
const std::initializer_list<BuiltInGroup> &otherCatalogueGroups()
{
    // None of these keys occurs in builtInGroups, so namedGroups can join the two tables without
    // listing a permission twice. Keep it so when adding an entry.
    static const std::initializer_list<BuiltInGroup> groups {
        { "permGroupPieces", "Pieces", "\U0001F9E9",
            { { "pieces.view", "permViewPieces", "View pieces" },
                { "pieces.create", "permCreatePieces", "Create pieces" },
                { "pieces.edit", "permEditPieces", "Edit pieces" },
                { "pieces.delete", "permDeletePieces", "Delete pieces" } } },
        { "permGroupSuppliers", "Suppliers", "\U0001F69A",
            { { "suppliers.view", "permViewSuppliers", "View suppliers" },
                { "suppliers.create", "permCreateSuppliers", "Create suppliers" },
                { "suppliers.edit", "permEditSuppliers", "Edit suppliers" },
                { "suppliers.delete", "permDeleteSuppliers", "Delete suppliers" } } },
        { "permGroupDrawings", "Drawings", "\U0001F4D0",
            { { "drawings.view", "permViewDrawings", "View drawings" },
                { "drawings.create", "permCreateDrawings", "Create drawings" },
                { "drawings.edit", "permEditDrawings", "Edit drawings" },
                { "drawings.delete", "permDeleteDrawings", "Delete drawings" } } },
        { "permGroupLabels", "Labels", "\U0001F3F7\uFE0F",
            { { "labels.print", "permPrintLabels", "Print labels" } } },
        { nullptr, "Marketplace", "\U0001F6D2",
            { { "marketplace.view", "permViewMarketplace", "View the marketplace" },
                { "marketplace.create", "permCreateMarketplace", "Offer items on the marketplace" },
                { "marketplace.purchase", "permPurchaseMarketplace", "Buy on the marketplace" } } },
    };
    return groups;
}

QString lookUp(const MessageLookup &messages, const char *message, const char *english)
{
    // There are two ways to get the plain English text: the entry has no message id, as with
    // "CRM", or the caller gave an empty lookup, which must not be called. Otherwise the English
    // text goes along as the second argument, and the lookup decides what to do with it.
    if (!message || !messages)
        return QString::fromUtf8(english);
    return messages(message, english);
}

// The label, or the key when there is none.
QString labelOrKey(const Json &json, std::string_view key)
{
    const auto label = jsonio::readOptionalString(json, key);
    // The parameter names the label's own field, while the literal "key" names the field that
    // identifies the permission or role. An object with the key tasks.assign and no label is thus
    // labelled "tasks.assign".
    return label ? *label : jsonio::readString(json, "key");
}

// Anything but true denies; a map of another kind grants nothing.
PermissionMap readGrants(const Json &json, std::string_view key)
{
    PermissionMap grants;
    if (const Json *map = jsonio::find(json, key); map && map->is_object()) {
        // A denied permission is stored as well, with false, which keeps it distinct from one that
        // is not mentioned. An entry such as "crm.view_quotes": 1 is stored as false, because 1 is
        // not a boolean. The test of the kind must come first, as get<bool> throws on other kinds.
        for (const auto &[permission, granted] : map->items())
            grants.set(
                QString::fromStdString(permission), granted.is_boolean() && granted.get<bool>());
    }
    return grants;
}

const auto &permissionDefFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PermissionDef;
    // A permission that says nothing about is_locked counts as unlocked. fromCatalog later turns
    // this flag into ownerOnly.
    static const auto fields = describe("PermissionDef", field("key", &R::key, readString),
        field("label", &R::label, labelOrKey), field("is_locked", &R::isLocked, readBoolOr, false));
    return fields;
}

const auto &permissionGroupDefFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PermissionGroupDef;
    // icon has a default and icon_emoji has none. fromCatalog relies on that difference: it
    // prefers the emoji and needs icon to hold something when the emoji is unset.
    static const auto fields = describe("PermissionGroupDef", field("key", &R::key, readString),
        field("label", &R::label, readString), field("icon", &R::icon, readStringOr, u"category"_s),
        field("icon_emoji", &R::iconEmoji, readOptionalString),
        field("permissions", &R::permissions, readRecordList<PermissionDef>));
    return fields;
}

const auto &roleDefFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RoleDef;
    // A role that names no base_role is treated as based on member. Its default permissions go
    // through readGrants, so a role without that map is read with no grants instead of being
    // refused.
    static const auto fields = describe("RoleDef", field("id", &R::id, readOptionalIdText),
        field("key", &R::key, readString), field("label", &R::label, labelOrKey),
        field("description", &R::description, readStringOr, QString()),
        field("color", &R::color, readStringOr, u"#6B7280"_s),
        field("default_permissions", &R::defaultPermissions, readGrants),
        field("base_role", &R::baseRole, readStringOr, u"member"_s));
    return fields;
}

// A missing map, or a value that is not an object, gives no dependencies. For "crm.edit_quotes":
// ["crm.view_quotes", 7] the result is one entry with the base crm.edit_quotes and the single
// dependant crm.view_quotes.
DependencyMap readDependencies(const Json &catalog, std::string_view key)
{
    DependencyMap dependencies;
    if (const Json *map = jsonio::find(catalog, key); map && map->is_object()) {
        for (const auto &[base, dependants] : map->items()) {
            // Without this check a bare text would pass as a list of one, because the JSON library
            // lets a loop run once over a single value.
            if (!dependants.is_array())
                jsonio::failType(key, "a map of lists");
            PermissionDependency dependency { .base = QString::fromStdString(base),
                .dependants = {} };
            // Non-text entries are skipped: no permission key can match them.
            for (const Json &dependant : dependants) {
                if (dependant.is_string())
                    dependency.dependants.append(dependant.get<QString>());
            }
            // An entry is added even when its list is empty or held no texts. The JSON type keeps
            // the order of its keys, so the entries come out in the order they were sent.
            dependencies.append(dependency);
        }
    }
    return dependencies;
}

// Entries that are not texts are skipped.
QStringList readLockedPermissions(const Json &catalog, std::string_view key)
{
    const Json *locked = jsonio::find(catalog, key);
    // An absent list is accepted and gives an empty result, but a present value of another kind is
    // refused. readDependencies is more lenient at this level, where it ignores a value that is
    // not an object.
    if (locked && !locked->is_array())
        jsonio::failType(key, "a list");
    QStringList keys;
    // The empty array gives the loop something to walk when the key is absent. Since one branch is
    // a temporary, the conditional yields a copy of the list rather than a reference into the
    // catalogue, and the loop keeps that copy alive until it ends.
    for (const Json &entry : locked ? *locked : Json::array()) {
        if (entry.is_string())
            keys.append(entry.get<QString>());
    }
    return keys;
}

// The dependencies and locked keys are checked before the lists are read.
const auto &permissionCatalogFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PermissionCatalog;
    // Built-in and custom roles share one shape and one reader. Only the list a role stands in
    // tells which kind it is, so keep the two apart when passing roles on.
    static const auto fields
        = describe("PermissionCatalog", field("dependencies", &R::dependencies, readDependencies),
            field("locked_permissions", &R::lockedPermissions, readLockedPermissions),
            field("groups", &R::groups, readRecordList<PermissionGroupDef>),
            field("built_in_roles", &R::builtInRoles, readRecordList<RoleDef>),
            field("custom_roles", &R::customRoles, readRecordList<RoleDef>));
    return fields;
}

} // namespace

PermissionDef PermissionDef::fromJson(const Json &json)
{
    jsonio::requireObject(json, "permission");
    // Runs before the fields are read, so a wrong sort_order is refused even though the finished
    // permission does not hold it.
    checkWholeOrNull(json, "sort_order");
    return recordfields::readFields(json, permissionDefFields());
}

PermissionGroupDef PermissionGroupDef::fromJson(const Json &json)
{
    jsonio::requireObject(json, "group");
    checkWholeOrNull(json, "sort_order");
    return recordfields::readFields(json, permissionGroupDefFields());
}

RoleDef RoleDef::fromJson(const Json &json)
{
    jsonio::requireObject(json, "role");
    checkWholeOrNull(json, "sort_order");
    checkWholeOrNull(json, "level");
    // Called for its check only: the returned value is dropped, and the role is built without an
    // icon.
    jsonio::readOptionalString(json, "icon");
    return recordfields::readFields(json, roleDefFields());
}

PermissionCatalog PermissionCatalog::fromJson(const Json &json)
{
    jsonio::requireObject(json, "catalog");
    // The catalogue may come bare or wrapped. If there is a "data" entry, it must be an object and
    // is read in place of the outer one, so { "data": { "groups": [] } } gives the same result as
    // { "groups": [] }. Keys next to "data" are then ignored.
    const Json *data = jsonio::find(json, "data");
    return recordfields::readFields(
        data ? jsonio::requireObject(*data, "data") : json, permissionCatalogFields());
}

namespace {

// Turns a static table into values that own their texts, so the result can be changed or kept
// without touching the table. The labels are fixed at this point: after a change of language the
// groups have to be built again.
QList<TeamPermissionGroup> groupsNamed(
    const std::initializer_list<BuiltInGroup> &groups, const MessageLookup &messages)
{
    QList<TeamPermissionGroup> result;
    for (const BuiltInGroup &group : groups) {
        TeamPermissionGroup built { .label = lookUp(messages, group.message, group.english),
            .icon = QString::fromUtf8(group.icon),
            .permissions = {} };
        for (const BuiltInPermission &permission : group.permissions) {
            const QString key = QString::fromUtf8(permission.key);
            // The tables have no columns for these two flags, so they are derived from the key.
            // company.delete is kept for the owner, and visibility.assigned_only is marked as a
            // restriction because granting it narrows what a member sees. Every other key gets
            // false for both.
            built.permissions.append({ .key = key,
                .label = lookUp(messages, permission.message, permission.english),
                .ownerOnly = key == u"company.delete"_s,
                .isRestriction = key == u"visibility.assigned_only"_s });
        }
        result.append(built);
    }
    return result;
}

} // namespace

QList<TeamPermissionGroup> TeamPermissionGroup::groups(const MessageLookup &messages)
{
    return groupsNamed(builtInGroups(), messages);
}

QList<TeamPermissionGroup> TeamPermissionGroup::namedGroups(const MessageLookup &messages)
{
    // The built-in groups come first. Moving a group from one table to the other therefore changes
    // its place here and also adds it to, or removes it from, the result of groups().
    return groups(messages) + groupsNamed(otherCatalogueGroups(), messages);
}

// A catalogue without groups is treated like no catalogue, so the result is never empty. Labels
// from a catalogue are used as they were sent; messages matters only when the built-in groups are
// returned.
QList<TeamPermissionGroup> TeamPermissionGroup::fromCatalog(
    const std::optional<PermissionCatalog> &catalog, const MessageLookup &messages)
{
    if (!catalog || catalog->groups.isEmpty())
        return groups(messages);
    QList<TeamPermissionGroup> result;
    for (const PermissionGroupDef &group : catalog->groups) {
        // The emoji wins over icon. A group that sent neither shows the text "category", the
        // default from its field table.
        TeamPermissionGroup built {
            .label = group.label, .icon = group.iconEmoji.value_or(group.icon), .permissions = {}
        };
        for (const PermissionDef &permission : group.permissions) {
            // Here ownerOnly follows the catalogue's is_locked and not the key as in groupsNamed,
            // so company.delete is kept for the owner only if the catalogue locks it. The
            // restriction still depends on the key, because PermissionDef holds no flag for it;
            // the same key text is used in groupsNamed and has to stay equal.
            built.permissions.append({ .key = permission.key,
                .label = permission.label,
                .ownerOnly = permission.isLocked,
                .isRestriction = permission.key == u"visibility.assigned_only"_s });
        }
        result.append(built);
    }
    return result;
}
