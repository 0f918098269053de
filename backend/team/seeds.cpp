/*
 * Holds the built-in roles, their default permissions and the default project stages, and writes
 * them into a new company. `seedCompany` inserts the stages first and then one record per role,
 * whose map comes from `defaultPermissions`. That function is also the source of the known
 * permission keys for other code, so the table below decides both which keys exist and who holds
 * them at first. The stage names depend on the language; the role names do not.
 */
#include "backend/team/seeds.h"

#include <array>
#include <string_view>

namespace backend {

namespace {

// One permission and who holds it by default. The string is indexed by a role's position in
// `kTableRoles`, so it needs exactly one character per role there; a new role means a new
// character in each row.
struct PermissionRow {
    const char *key;
    // Granted (1) or not (0) for owner, admin, member, installer, sales, finance and facility
    // manager, in this order; the accountant's map is derived.
    const char *grants;
};

// For example, "1100111" on "crm.view_clients" grants it to owner, admin, sales, finance and
// facility manager, but not to member or installer. In "visibility.assigned_only" a 1 holds the
// role back instead, which is why it is the one row where the owner has 0. A key added here
// appears in the map of each built-in role and in the client's catalogue.
const PermissionRow kPermissionTable[] = {
    { "pieces.view", "1111111" },
    { "pieces.create", "1111001" },
    { "pieces.edit", "1111001" },
    { "pieces.delete", "1100001" },
    { "crm.view_clients", "1100111" },
    { "crm.create_clients", "1100101" },
    { "crm.edit_clients", "1100101" },
    { "crm.delete_clients", "1000000" },
    { "crm.set_client_discount", "1100011" },
    { "crm.view_quotes", "1100111" },
    { "crm.create_quotes", "1100101" },
    { "crm.edit_quotes", "1100101" },
    { "crm.delete_quotes", "1000000" },
    { "crm.send_quotes", "1100101" },
    { "crm.approve_quotes", "1100011" },
    { "projects.view", "1101111" },
    { "projects.create", "1100101" },
    { "projects.edit", "1101001" },
    { "projects.delete", "1000000" },
    { "projects.manage_stages", "1100001" },
    { "orders.view", "1100111" },
    { "orders.create", "1100111" },
    { "orders.edit", "1100011" },
    { "orders.delete", "1000000" },
    { "orders.cancel", "1100011" },
    { "invoices.view", "1100011" },
    { "invoices.create", "1100011" },
    { "invoices.edit", "1100011" },
    { "invoices.delete", "1000010" },
    { "invoices.send", "1100011" },
    { "payments.view", "1100011" },
    { "payments.create", "1100011" },
    { "payments.refund", "1000010" },
    { "payments.manage_plans", "1100011" },
    { "financial.view_dashboard", "1100011" },
    { "financial.view_bank_statement", "1100011" },
    { "financial.manage_price_lists", "1100010" },
    { "accounting.view", "1100010" },
    { "accounting.manage", "1100010" },
    { "accounting.close", "1100000" },
    { "suppliers.view", "1111111" },
    { "suppliers.create", "1100011" },
    { "suppliers.edit", "1100011" },
    { "suppliers.delete", "1000000" },
    { "reports.view", "1100011" },
    { "reports.export", "1100011" },
    { "reports.quickbooks", "1000010" },
    { "calendar.view", "1111111" },
    { "calendar.create", "1100101" },
    { "calendar.edit", "1100001" },
    { "calendar.delete", "1100001" },
    { "calendar.assign", "1100001" },
    { "calendar.manage", "1100001" },
    { "drawings.view", "1111101" },
    { "drawings.create", "1101001" },
    { "drawings.edit", "1101001" },
    { "drawings.delete", "1100001" },
    { "facilities.view", "1111111" },
    { "facilities.manage", "1100000" },
    { "messages.view", "1111111" },
    { "messages.send", "1111111" },
    { "labels.print", "1111001" },
    { "marketplace.view", "1111101" },
    { "marketplace.create", "1111001" },
    { "marketplace.purchase", "1100000" },
    { "pricing.view", "1100011" },
    { "pricing.view_prices", "1100011" },
    { "pricing.view_costs", "1100010" },
    { "pricing.manage_price_lists", "1100010" },
    { "pricing.manage_service_prices", "1100000" },
    { "pricing.manage_settings", "1100000" },
    { "integrations.manage_quickbooks", "1000000" },
    { "integrations.export_quickbooks", "1100011" },
    { "integrations.manage_ecommerce", "1000000" },
    { "integrations.manage_gohighlevel", "1000000" },
    { "imports.csv", "1100001" },
    { "imports.contacts", "1100101" },
    { "commissions.view", "1100111" },
    { "commissions.manage", "1100010" },
    { "company.edit", "1100000" },
    { "company.analytics", "1100111" },
    { "company.delete", "1000000" },
    { "team.view", "1111111" },
    { "team.invite", "1100001" },
    { "team.edit", "1100001" },
    { "team.remove", "1100001" },
    { "team.block", "1100001" },
    { "team.edit_roles", "1100000" },
    { "team.edit_permissions", "1100000" },
    { "dashboard.summary", "1111111" },
    { "dashboard.pending_actions", "1111111" },
    { "dashboard.projects", "1111101" },
    { "dashboard.my_tasks", "1111111" },
    { "dashboard.todays_agenda", "1111111" },
    { "dashboard.upcoming_deadlines", "1111111" },
    { "dashboard.recent_quotes", "1100111" },
    { "dashboard.overdue_invoices", "1100011" },
    { "dashboard.recent_payments", "1100011" },
    { "tasks.assign", "1111111" },
    { "visibility.assigned_only", "0011100" },
};

// The order is that of the characters in `PermissionRow::grants`; moving a name here without
// moving its column would hand one role another's permissions. The column called installer belongs
// to the key "fabricator". The accountant has no column, since `defaultPermissions` handles that
// role on its own.
constexpr std::array<std::string_view, 7> kTableRoles
    = { "owner", "admin", "member", "fabricator", "sales", "finance", "facility_manager" };

struct RoleSeed {
    const char *key;
    const char *name;
};

// The roles each company starts with. A key must be one that `defaultPermissions` knows, or the
// role would be seeded with an empty map.
const RoleSeed kRoles[] = {
    { "owner", "Owner" },
    { "admin", "Admin" },
    { "member", "Member" },
    { "fabricator", "Installer" },
    { "sales", "Sales" },
    { "finance", "Finance" },
    { "facility_manager", "Facility Manager" },
    { "accountant", "Accountant" },
};

// One default stage of the board. The rows' order becomes `sort_order`, from 0 for "lead" to 11
// for "lost", so inserting a row shifts the numbers of those after it.
struct StageSeed {
    // The same in every language. `seedKanbanStages` also picks the default, final and cancelled
    // stages by comparing it, so renaming "lead" or "completed" here alone would leave no stage
    // with that flag.
    const char *slug;
    const char *name; // English
    const char *portuguese;
    const char *spanish;
    const char *color;
    const char *icon;
    const char *role; // empty: no stage role
};

// The pipeline that the automatic transitions' default rules move projects along.
const StageSeed kStages[] = {
    { "lead", "Lead", "Prospecção", "Prospección", "#2196F3", "person_add", "" },
    { "design", "Design", "Em projeto", "Diseño", "#FFC107", "architecture", "" },
    { "quoted", "Quoted", "Orçado", "Presupuestado", "#FF9800", "request_quote", "quote" },
    { "approved", "Approved", "Aprovado", "Aprobado", "#3B6E4D", "check_circle", "" },
    { "template", "Field measure", "Medição em campo", "Medición en obra", "#00897B", "straighten",
        "template" },
    { "layout", "Layout", "Layout", "Distribución", "#5C6BC0", "design_services", "" },
    { "production", "Ordered", "Pedido feito", "Pedido realizado", "#7B1FA2",
        "precision_manufacturing", "order" },
    { "installation", "Installation", "Instalação", "Instalación", "#1976D2", "home_repair_service",
        "installation" },
    { "invoice", "Invoice", "Faturamento", "Facturación", "#6D4C41", "receipt_long", "invoicing" },
    { "completed", "Completed", "Concluído", "Completado", "#9E9E9E", "done_all", "" },
    { "cancelled", "Cancelled", "Cancelado", "Cancelado", "#A63A2B", "cancel", "" },
    { "lost", "Lost", "Perdido", "Perdido", "#616161", "sentiment_dissatisfied", "" },
};

const char *stageName(const StageSeed &stage, const std::string &language)
{
    // Matches by prefix, so "pt" and "pt-BR" both give Portuguese. The comparison is
    // case-sensitive: "PT" falls through to English, as does an empty string.
    if (language.starts_with("pt"))
        return stage.portuguese;
    if (language.starts_with("es"))
        return stage.spanish;
    return stage.name;
}

} // namespace

Json defaultPermissions(const std::string &role)
{
    Json map = Json::object();
    if (role == "accountant") {
        // The accountant gets each key too, with "accounting.view" alone true. The view makes this
        // a comparison of text; `==` on two `const char *` would compare addresses.
        for (const auto &row : kPermissionTable)
            map[row.key] = std::string_view(row.key) == "accounting.view";
        return map;
    }
    for (std::size_t column = 0; column < kTableRoles.size(); ++column) {
        // A role that matches no column leaves the map empty, which differs from a known role's
        // map, where refused keys are present as false.
        if (kTableRoles[column] != role)
            continue;
        // Writes a boolean for each key, granted or not. The catalogue relies on this when it
        // lists all keys from the owner's map.
        for (const auto &row : kPermissionTable)
            map[row.key] = row.grants[column] == '1';
    }
    return map;
}

void seedKanbanStages(Records &records, std::int64_t companyId, const std::string &language)
{
    const RecordScope scope { companyId, "kanban-stages", std::nullopt };
    // Counts up once per inserted stage, giving consecutive positions starting at 0.
    int order = 0;
    for (const auto &stage : kStages) {
        // Lets the flags below compare the slug's text with `==`, which a plain `const char *`
        // would not do.
        const std::string_view slug = stage.slug;
        // The flags follow from the slug: "lead" is the default, "completed" is final, and both
        // "cancelled" and "lost" count as cancelled. An empty `role` is stored as null, so
        // "quoted" gets the stage role "quote" while "design" gets none. Existing stages are not
        // looked for, so a second call inserts the whole set again.
        records.insert(scope,
            Json {
                { "name", stageName(stage, language) },
                { "slug", stage.slug },
                { "color_hex", stage.color },
                { "icon_name", stage.icon },
                { "sort_order", order++ },
                { "is_active", true },
                { "is_default", slug == "lead" },
                { "is_final", slug == "completed" },
                { "is_cancelled", slug == "cancelled" || slug == "lost" },
                { "is_visible_on_board", true },
                { "allowed_transitions", nullptr },
                { "auto_actions", Json::array() },
                { "wip_limit", nullptr },
                { "stage_role", *stage.role ? Json(stage.role) : Json(nullptr) },
                { "requirements", Json::array() },
            });
    }
}

void seedCompany(Records &records, std::int64_t companyId, const std::string &language)
{
    seedKanbanStages(records, companyId, language);
    const RecordScope roles { companyId, "companies/roles", companyId };
    for (const auto &role : kRoles) {
        // Each role stores a copy of its defaults as they are at this moment. Later edits to the
        // permission table do not reach records already inserted, and the catalogue shows a
        // built-in role's stored map.
        records.insert(roles,
            Json {
                { "key", role.key },
                { "name", role.name },
                { "is_system", true },
                { "permissions_map", defaultPermissions(role.key) },
            });
    }
}

std::string builtInRoleName(const std::string &role)
{
    // Searches `kRoles` rather than `kTableRoles`, so "accountant" is found as well.
    for (const auto &seed : kRoles) {
        if (role == seed.key)
            return seed.name;
    }
    return role;
}

} // namespace backend
