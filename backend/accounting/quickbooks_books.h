#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace backend {

/// The pretend QuickBooks company of each connected company: its customers, items, vendors,
/// invoices, estimates, payments, tax codes and payment methods, and the connection itself. They
/// live in collections of names with a dot, which no path of the REST reaches but through the
/// QuickBooks actions. Money is whole cents through the figures of every document.
class QuickBooksBooks {
public:
    explicit QuickBooksBooks(Records &records)
        : _records(records)
    { }

    /// The kinds of pretend records, by the collection that holds them.
    static constexpr const char *kCustomers = "qb.customers";
    static constexpr const char *kItems = "qb.items";
    static constexpr const char *kVendors = "qb.vendors";
    static constexpr const char *kInvoices = "qb.invoices";
    static constexpr const char *kEstimates = "qb.estimates";
    static constexpr const char *kPayments = "qb.payments";
    static constexpr const char *kTaxCodes = "qb.tax_codes";
    static constexpr const char *kPaymentMethods = "qb.payment_methods";
    static constexpr const char *kPendingChanges = "qb.pending_changes";

    /// The company's active connection; nothing before a consent or after a disconnect.
    [[nodiscard]] std::optional<Json> connection(std::int64_t companyId);
    /// The active connection; 404 `not_found` ("QuickBooks is not connected") without one.
    Json requireConnection(std::int64_t companyId);
    /// Connects the company for `userId` (a consent's Allow): a new realm on first connecting,
    /// the same one again after a disconnect, with token expiry dates; the books are seeded the
    /// first time.
    Json connect(std::int64_t companyId, std::int64_t userId);
    /// Ends the connection; the pretend books stay for a later connection.
    void disconnect(std::int64_t companyId);
    /// Stores `changes` into the connection's sync settings.
    Json updateSettings(std::int64_t companyId, const Json &changes);
    /// Stamps the connection's last sync.
    void markSynced(std::int64_t companyId);

    /// Every live pretend record of `kind`.
    std::vector<Json> all(std::int64_t companyId, const char *kind);
    /// The pretend record of `kind` whose `key` holds `value`.
    std::optional<Json> findBy(
        std::int64_t companyId, const char *kind, const char *key, const std::string &value);
    Json add(std::int64_t companyId, const char *kind, const Json &fields);
    Json change(std::int64_t companyId, const char *kind, std::int64_t id, const Json &changes);
    std::optional<Json> find(std::int64_t companyId, const char *kind, std::int64_t id);

    /// The status record as the client reads a connection.
    static Json statusOf(const Json &connection, bool expired);

private:
    void seed(std::int64_t companyId);

    Records &_records;
};

} // namespace backend
