/*
 * Checks that the ids a write carries name live records or members of the caller's company.
 * `requireReferences` walks one table of reference keys, turns empty texts into null in the
 * caller's own body, and puts the other values to the store or the membership lookup through
 * `names`. Refusals are gathered over the whole body and thrown together, so one answer reports
 * every refused field.
 */
#include "backend/server/references.h"

#include "backend/server/records.h"
#include "backend/server/session.h"

namespace backend {

namespace {

struct Reference {
    const char *key;
    // The company's top-level collection it names; none: a member of the company.
    const char *collection;
    const char *refusal;
};

constexpr const char *kNoMember = "This person is not a member of the company.";

constexpr Reference kReferences[] = {
    { "client_id", "clients", "The client does not exist." },
    { "project_id", "projects", "The project does not exist." },
    { "account_id", "accounts", "The account does not exist." },
    { "bill_to_account_id", "accounts", "The account does not exist." },
    { "quote_id", "quotes", "The quote does not exist." },
    { "invoice_id", "invoices", "The invoice does not exist." },
    { "order_id", "orders", "The order does not exist." },
    { "activity_id", "activities", "The activity does not exist." },
    { "manufacturer_id", "catalog/manufacturers", "The manufacturer does not exist." },
    { "facility_id", "facilities", "The facility does not exist." },
    { "facility_ids", "facilities", "The facility does not exist." },
    { "department_id", "departments", "The department does not exist." },
    { "assigned_to", nullptr, kNoMember },
    { "user_id", nullptr, kNoMember },
    { "salesperson_id", nullptr, kNoMember },
    { "participant_ids", nullptr, kNoMember },
    { "crew_user_ids", nullptr, kNoMember },
};

// One id and a list of ids take the same path, a single value being wrapped into a list of one.
// The first id that fails ends the check, so a list gets one refusal however many of its ids are
// bad; an empty list has nothing to fail and passes.
bool names(Database &db, Records &records, std::int64_t companyId, const Reference &reference,
    const Json &value)
{
    const Json listed = value.is_array() ? value : Json::array({ value });
    for (const Json &each : listed) {
        const std::optional<std::int64_t> id = referencedId(each);
        if (!id)
            return false;
        if (reference.collection
                ? !records.find({ companyId, reference.collection, std::nullopt }, *id)
                : !membershipOf(db, *id, companyId))
            return false;
    }
    return true;
}

} // namespace

std::optional<std::int64_t> referencedId(const Json &value)
{
    // An unsigned number too large for the signed type turns negative here and names nothing, as
    // do zero and a fraction such as 7.0.
    if (value.is_number_integer() && value.get<std::int64_t>() > 0)
        return value.get<std::int64_t>();
    if (value.is_string())
        return parseId(QString::fromStdString(value.get<std::string>()));
    return std::nullopt;
}

Json referenceOf(const Json &body, const char *key)
{
    const auto found = body.find(key);
    const std::optional<std::int64_t> id
        = found == body.end() ? std::nullopt : referencedId(*found);
    // 7 and "7" both come out as "7", so ids can be compared as text.
    return id ? Json(std::to_string(*id)) : Json();
}

void requireReferences(
    Database &db, Records &records, std::int64_t companyId, Json &body, const std::string &prefix)
{
    if (!body.is_object())
        return;
    FieldErrors errors;
    for (const Reference &reference : kReferences) {
        const auto given = body.find(reference.key);
        if (given == body.end())
            continue;
        // Must come before the null test below, which then lets the emptied field through.
        if (*given == Json(""))
            *given = nullptr;
        if (!given->is_null() && !names(db, records, companyId, reference, *given))
            errors.emplace_back(prefix + reference.key, reference.refusal);
    }
    if (!errors.empty())
        throw ApiError::validation(std::move(errors));
}

} // namespace backend
