/*
 * Keeps each company's QuickBooks connection and its pretend records in Records, one scope per
 * company id and collection name. Connecting writes or revives the connection record and seeds the
 * books on the first insert; the settings, sync stamp and disconnect steps first go through
 * requireConnection, so they answer 404 while no active connection exists. The generic reads and
 * writes take a collection name and serve the other QuickBooks classes.
 */
#include "backend/accounting/quickbooks_books.h"

#include "backend/accounting/quickbooks_seed.h"
#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/session.h"

#include <random>

namespace backend {

namespace {

const char *const kQuickBooksConnection = "qb.connection";

Json defaultQuickBooksSettings()
{
    return Json { { "auto_sync_enabled", false }, { "auto_sync_interval", 60 },
        { "sync_customers_on_connect", true }, { "sync_products_on_connect", true },
        { "auto_export_invoices", false }, { "auto_retry_failed", true },
        { "max_retry_attempts", 3 } };
}

// The bounds keep the random part at twelve digits, so a realm id is sixteen characters long.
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

} // namespace

std::optional<Json> QuickBooksBooks::connection(std::int64_t companyId)
{
    // A disconnected record stays in the collection with `is_active` false, so finding a record is
    // not enough: the flag decides.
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
    // These members are written on a first and on a repeated connect alike. The access token lasts
    // 3600 seconds, one hour; the refresh token 100 * 24 * 3600 = 8,640,000 seconds, a hundred
    // days.
    const Json expiries { { "is_active", true }, { "connected_by", userId },
        { "token_expires_at", momentSecondsAhead(3600) },
        { "refresh_token_expires_at", momentSecondsAhead(100 * 24 * 3600) } };
    // Inactive records count here, unlike in connection(). Reviving the old record with the
    // expiries alone leaves its realm id, sync settings and last sync as they were.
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
    // Merges by top-level key: changes of {"auto_sync_interval": 15} replace that value and leave
    // the other six settings alone.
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

// Scans the whole collection and takes the first match. The comparison is on text, so an id looked
// up this way has to be stored as text.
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

// Expects the id of a record in this scope, since the result of the update is dereferenced
// directly; callers look the record up first.
Json QuickBooksBooks::change(
    std::int64_t companyId, const char *kind, std::int64_t id, const Json &changes)
{
    return *_records.update(scopeOf(companyId, kind), id, changes);
}

std::optional<Json> QuickBooksBooks::find(std::int64_t companyId, const char *kind, std::int64_t id)
{
    return _records.find(scopeOf(companyId, kind), id);
}

// Meant for an active connection, as `isActive` and `connected` are written as true without a look
// at the record. The one `expired` flag feeds both the refresh and the refresh token answers.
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

// Customers stand for the whole set: once the company has one, nothing is seeded again.
void QuickBooksBooks::seed(std::int64_t companyId)
{
    if (all(companyId, kCustomers).empty())
        seedQuickBooksCompany(*this, _records, companyId);
}

} // namespace backend
