#include "backend/accounting/quickbooks_books.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/session.h"

#include <random>

namespace backend {

namespace {

const char *const kQuickBooksConnection = "qb.connection";
// The shop's sales tax in the pretend books, percent.
constexpr double kSeededSalesTaxRate = 7.25;

Json defaultQuickBooksSettings()
{
    return Json { { "auto_sync_enabled", false }, { "auto_sync_interval", 60 },
        { "sync_customers_on_connect", true }, { "sync_products_on_connect", true },
        { "auto_export_invoices", false }, { "auto_retry_failed", true },
        { "max_retry_attempts", 3 } };
}

std::string newRealmId()
{
    std::random_device random;
    std::uniform_int_distribution<long long> digits(100000000000LL, 999999999999LL);
    return "9130" + std::to_string(digits(random));
}

std::string momentSecondsAhead(std::int64_t seconds)
{
    return clockNow().addSecs(seconds).toString(Qt::ISODateWithMs).toStdString();
}

struct QuickBooksSeedLine {
    const char *item;
    double quantity;
    double unitPrice;
};

// A pretend invoice or estimate of `lines`, taxed at the shop's rate, in whole cents.
Json seededQuickBooksDocument(
    const std::string &number, const Json &customer, std::vector<QuickBooksSeedLine> lines)
{
    documentfigures::InvoiceInputs inputs;
    Json shown = Json::array();
    for (const QuickBooksSeedLine &line : lines) {
        inputs.lines.push_back({ line.quantity, line.unitPrice, true });
        shown.push_back(Json { { "item", line.item }, { "quantity", line.quantity },
            { "unit_price", line.unitPrice } });
    }
    const documentfigures::InvoiceFigures bare = documentfigures::invoiceFiguresOf(inputs);
    inputs.tax = documentfigures::fromCents(
        documentfigures::percentOf(bare.taxableSubtotal, kSeededSalesTaxRate));
    const documentfigures::InvoiceFigures figures = documentfigures::invoiceFiguresOf(inputs);
    for (std::size_t i = 0; i < shown.size(); ++i)
        shown[i]["amount"] = documentfigures::fromCents(figures.lineTotals[i]);
    return Json { { "doc_number", number }, { "customer_id", customer["id"] },
        { "customer_name", customer["display_name"] }, { "lines", shown },
        { "subtotal", documentfigures::fromCents(figures.subtotal) },
        { "tax", documentfigures::fromCents(figures.tax) },
        { "total", documentfigures::fromCents(figures.total) },
        { "balance", documentfigures::fromCents(figures.total) }, { "txn_date", todayText() } };
}

// The phone the pretend side holds for a local client: the local one with its last digit moved
// on, so that the two sides differ.
std::string phoneChangedBy(const std::string &phone, int step)
{
    if (phone.empty())
        return "(555) 010-00" + std::to_string(10 + step);
    std::string changed = phone;
    char &last = changed.back();
    if (last >= '0' && last <= '9')
        last = char('0' + (last - '0' + step) % 10);
    else
        changed += std::to_string(step);
    return changed;
}

} // namespace

std::optional<Json> QuickBooksBooks::connection(std::int64_t companyId)
{
    for (Json &kept :
        _records.list(scopeOf(companyId, kQuickBooksConnection), wholeCollection()).items) {
        if (flagOf(kept, "is_active"))
            return std::move(kept);
    }
    return std::nullopt;
}

Json QuickBooksBooks::requireConnection(std::int64_t companyId)
{
    auto found = connection(companyId);
    if (!found)
        throw ApiError(404, "not_found", "QuickBooks is not connected for this company.");
    return std::move(*found);
}

Json QuickBooksBooks::connect(std::int64_t companyId, std::int64_t userId)
{
    const RecordScope scope = scopeOf(companyId, kQuickBooksConnection);
    const Json expiries { { "is_active", true }, { "connected_by", userId },
        { "token_expires_at", momentSecondsAhead(3600) },
        { "refresh_token_expires_at", momentSecondsAhead(100 * 24 * 3600) } };
    const auto kept = _records.list(scope, wholeCollection()).items;
    if (!kept.empty())
        return *_records.update(scope, recordId(kept.front()), expiries);
    Json fields = expiries;
    fields["realm_id"] = newRealmId();
    fields["sync_settings"] = defaultQuickBooksSettings();
    fields["last_synced_at"] = nullptr;
    const Json made = _records.insert(scope, fields);
    seed(companyId);
    return made;
}

void QuickBooksBooks::disconnect(std::int64_t companyId)
{
    const Json kept = requireConnection(companyId);
    _records.update(scopeOf(companyId, kQuickBooksConnection), recordId(kept),
        Json { { "is_active", false }, { "disconnected_at", nowText() } });
}

Json QuickBooksBooks::updateSettings(std::int64_t companyId, const Json &changes)
{
    const Json kept = requireConnection(companyId);
    Json settings = kept.value("sync_settings", defaultQuickBooksSettings());
    settings.update(changes);
    return *_records.update(scopeOf(companyId, kQuickBooksConnection), recordId(kept),
        Json { { "sync_settings", settings } });
}

void QuickBooksBooks::markSynced(std::int64_t companyId)
{
    const Json kept = requireConnection(companyId);
    _records.update(scopeOf(companyId, kQuickBooksConnection), recordId(kept),
        Json { { "last_synced_at", nowText() } });
}

std::vector<Json> QuickBooksBooks::all(std::int64_t companyId, const char *kind)
{
    return _records.list(scopeOf(companyId, kind), wholeCollection()).items;
}

std::optional<Json> QuickBooksBooks::findBy(
    std::int64_t companyId, const char *kind, const char *key, const std::string &value)
{
    for (Json &record : all(companyId, kind)) {
        if (textOf(record, key) == value)
            return std::move(record);
    }
    return std::nullopt;
}

Json QuickBooksBooks::add(std::int64_t companyId, const char *kind, const Json &fields)
{
    return _records.insert(scopeOf(companyId, kind), fields);
}

Json QuickBooksBooks::change(
    std::int64_t companyId, const char *kind, std::int64_t id, const Json &changes)
{
    return *_records.update(scopeOf(companyId, kind), id, changes);
}

std::optional<Json> QuickBooksBooks::find(std::int64_t companyId, const char *kind, std::int64_t id)
{
    return _records.find(scopeOf(companyId, kind), id);
}

Json QuickBooksBooks::statusOf(const Json &connection, bool expired)
{
    return Json { { "id", connection["id"] }, { "companyId", connection["company_id"] },
        { "realmId", connection["realm_id"] }, { "environment", "sandbox" }, { "isActive", true },
        { "connected", true }, { "lastSyncedAt", connection.value("last_synced_at", Json()) },
        { "tokenExpiresAt", connection["token_expires_at"] },
        { "refreshTokenExpiresAt", connection["refresh_token_expires_at"] },
        { "syncSettings", connection.value("sync_settings", defaultQuickBooksSettings()) },
        { "createdAt", connection["created_at"] }, { "updatedAt", connection["updated_at"] },
        { "needs_refresh", expired }, { "refresh_token_expired", expired } };
}

void QuickBooksBooks::seed(std::int64_t companyId)
{
    if (!all(companyId, kCustomers).empty())
        return;
    // The first local clients are customers on the pretend side too, with other phone numbers
    // (held there as pending changes) and, for the third, another e-mail address that the next
    // import of updates finds.
    ListQuery oldest;
    oldest.limit = 3;
    const auto clients = _records.list(scopeOf(companyId, "clients"), oldest).items;
    for (std::size_t i = 0; i < clients.size(); ++i) {
        const Json &client = clients[i];
        const std::string name = textOf(client, "name");
        const std::string phone = phoneChangedBy(textOf(client, "phone"), int(i) + 1);
        const std::string email = i == 2
            ? "accounts@" + std::to_string(recordId(client)) + ".example.com"
            : textOf(client, "email");
        const Json customer = add(companyId, kCustomers,
            Json { { "display_name", name }, { "email", email }, { "phone", phone },
                { "balance", 0 }, { "local_client_id", nullptr } });
        if (i < 2) {
            add(companyId, kPendingChanges,
                Json { { "qb_entity_type", "customer" }, { "qb_entity_id", customer["id"] },
                    { "operation", "update" },
                    { "summary", name + ": phone " + textOf(client, "phone") + " → " + phone },
                    { "status", "pending" }, { "target_type", "client" },
                    { "target_id", client["id"] }, { "changes", Json { { "phone", phone } } } });
        }
    }
    const Json harbor = add(companyId, kCustomers,
        Json { { "display_name", "Harbor View Condos" },
            { "email", "office@harborview.example.com" }, { "phone", "(555) 201-3344" },
            { "local_client_id", nullptr } });
    const Json bakery = add(companyId, kCustomers,
        Json { { "display_name", "Maple Street Bakery" },
            { "email", "owner@maplebakery.example.com" }, { "phone", "(555) 880-1207" },
            { "local_client_id", nullptr } });
    for (const auto &[name, type, price] :
        std::vector<std::tuple<const char *, const char *, double>> {
            { "Shaker Base Cabinet 36in", "Inventory", 412.50 },
            { "Soft-Close Hinge (pair)", "Inventory", 8.75 },
            { "Crown Moulding 8ft", "Inventory", 36.40 },
            { "Installation Labor (hour)", "Service", 85.00 } }) {
        add(companyId, kItems,
            Json { { "name", name }, { "type", type }, { "unit_price", price },
                { "taxable", std::string(type) != "Service" }, { "local_item_id", nullptr } });
    }
    add(companyId, kVendors, Json { { "display_name", "Northwood Plywood Supply" } });
    add(companyId, kVendors, Json { { "display_name", "Blum Hardware Distributors" } });
    add(companyId, kTaxCodes,
        Json { { "code", "TAX" }, { "description", "Sales tax" }, { "rate", kSeededSalesTaxRate },
            { "is_taxable", true } });
    add(companyId, kTaxCodes,
        Json { { "code", "NON" }, { "description", "Not taxable" }, { "rate", 0 },
            { "is_taxable", false } });
    for (const char *method : { "Cash", "Check", "Credit Card" })
        add(companyId, kPaymentMethods, Json { { "name", method }, { "type", "NON_CREDIT_CARD" } });
    const Json condoInvoice = add(companyId, kInvoices,
        seededQuickBooksDocument("1041", harbor,
            { { "Shaker Base Cabinet 36in", 3, 412.50 },
                { "Soft-Close Hinge (pair)", 12, 8.75 } }));
    add(companyId, kInvoices,
        seededQuickBooksDocument("1042", bakery,
            { { "Crown Moulding 8ft", 6, 36.40 }, { "Installation Labor (hour)", 2.5, 85.00 } }));
    add(companyId, kEstimates,
        seededQuickBooksDocument("E-207", bakery,
            { { "Shaker Base Cabinet 36in", 4, 412.50 },
                { "Soft-Close Hinge (pair)", 16, 8.75 } }));
    add(companyId, kPayments,
        Json { { "customer_id", harbor["id"] }, { "customer_name", "Harbor View Condos" },
            { "invoice_id", condoInvoice["id"] }, { "amount", 500.00 }, { "txn_date", todayText() },
            { "local_payment_id", nullptr } });
}

} // namespace backend
