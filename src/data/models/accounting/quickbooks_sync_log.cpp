/*
 * Converts the entries of the sync log from and to JSON, to text and to a hash, all through one
 * table of fields. The three enums are spelled by the name tables in the header, so a new kind of
 * entry is added there and not here.
 */
#include "data/models/accounting/quickbooks_sync_log.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

const auto &quickBooksSyncLogFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuickBooksSyncLog;
    // The enum rows have no fallback, unlike the sync_status of the document mappings. The two
    // record ids are optional, since a step may concern a record that exists on one side only.
    static const auto fields = describe("QuickBooksSyncLog", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText),
        enumField(
            "sync_type", &R::syncType, enumNames("QuickBooksSyncType", kQuickBooksSyncTypeNames)),
        enumField("direction", &R::direction,
            enumNames("QuickBooksSyncDirection", kQuickBooksSyncDirectionNames)),
        field("local_id", &R::localId, readOptionalIdText),
        field("quickbooks_id", &R::quickbooksId, readOptionalIdText),
        enumField(
            "status", &R::status, enumNames("QuickBooksSyncStatus", kQuickBooksSyncStatusNames)),
        field("error_message", &R::errorMessage, readOptionalString),
        field("data", &R::data, readOptionalObject),
        field("created_at", &R::createdAt, readDateTime));
    return fields;
}

} // namespace

QuickBooksSyncLog QuickBooksSyncLog::fromJson(const Json &json)
{
    // An absent id or company_id arrives as the text "null", so an id that is not empty is no
    // proof that one was sent.
    return billingread::readNamed(json, quickBooksSyncLogFields());
}

Json QuickBooksSyncLog::toJson() const
{
    return recordfields::writeFields(*this, quickBooksSyncLogFields());
}

QString QuickBooksSyncLog::toText() const
{
    return recordfields::textFields(*this, quickBooksSyncLogFields());
}

std::size_t qHash(const QuickBooksSyncLog &value, std::size_t seed)
{
    // Covers the entry's content and not just its id, so an entry whose status moves from pending
    // to success hashes as another value.
    return recordfields::hashFields(value, seed, quickBooksSyncLogFields());
}
