#pragma once

#include "backend/server/database.h"
#include "backend/server/http_types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace backend {

class Records;

/// A record or user id given as decimal text or as a whole number above zero; nothing otherwise.
std::optional<std::int64_t> referencedId(const Json &value);
/// The record that `key` of `body` names, as the id text a record keeps; null when it names none.
Json referenceOf(const Json &body, const char *key);

/// Holds a write to the records and the members of the caller's company. A reference key names
/// one kind on every record: `client_id` a client, `project_id` a project, `account_id` and
/// `bill_to_account_id` an account, `quote_id`, `invoice_id`, `order_id` and `activity_id` their
/// records, `manufacturer_id` a manufacturer of the catalog, `facility_id` and `facility_ids` one
/// facility or a list of them, `department_id` a department; `assigned_to`, `user_id`,
/// `salesperson_id`, `participant_ids` and `crew_user_ids` members of the company, one id or a
/// list of them. An empty text under one of them is no reference and is stored as null, as null
/// and an absent key are; any other value that names no live record or member of the company
/// (another company's, a deleted one, no id at all) is refused with 422, each error keyed by
/// `prefix` and its field ("updates.0." for a body inside a list).
void requireReferences(Database &db, Records &records, std::int64_t companyId, Json &body,
    const std::string &prefix = {});

} // namespace backend
