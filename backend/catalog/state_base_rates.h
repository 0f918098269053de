#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include <cstdint>
#include <optional>

namespace backend {

class Database;

/// The statewide base sales-tax rate of the company's own state, offered as the company's
/// default tax rate until it has one made from it; the catalog prices a request that names no
/// tax percentage at the company's default rate.
class StateBaseRates {
public:
    StateBaseRates(Database &db, Records &records)
        : _db(db)
        , _records(records)
    { }

    /// GET /companies/{id}/tax-rates-state-base: the offer, null for a company without a state
    /// or in a state the table lacks.
    Response offer(std::int64_t companyId);
    /// POST /companies/{id}/tax-rates-state-base: the company's default tax rate made from the
    /// offer, once, the default when the company has none yet; a company without an offer is
    /// refused (422).
    Response apply(std::int64_t companyId);

    /// The company's active default tax rate, none without one.
    [[nodiscard]] static std::optional<Json> defaultRate(Records &records, std::int64_t companyId);
    /// The percentage of the company's active default tax rate, none without one.
    [[nodiscard]] static std::optional<double> defaultPercentage(
        Records &records, std::int64_t companyId);

    /// The rate a quote takes, by the rule the quote form takes it by: the rate its billed
    /// account names, else the active rate of the account's or the client's state (by code or
    /// name), else the company's default (its pricing settings' rate, else the rate marked
    /// default); none when none applies.
    [[nodiscard]] static std::optional<Json> quoteRate(
        Database &db, Records &records, std::int64_t companyId, const Json &quote);

private:
    [[nodiscard]] std::optional<Json> offerOf(std::int64_t companyId);

    Database &_db;
    Records &_records;
};

} // namespace backend
