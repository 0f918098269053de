/*
 * Converts one logged step of a quote between JSON, text and hash. The four functions share one
 * field table, built on first use and constant afterwards, so a key or reader changed there
 * changes them together.
 */
#include "data/models/quotes/quote_approval_history.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

const auto &quoteApprovalHistoryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteApprovalHistory;
    // An actor type falls back to User, matching the member's initialiser in the header; `action`
    // is given no fallback of its own here. The ids and the nested `user` and `client` records are
    // separate entries, so code that holds an id must still check that the record is set.
    static const auto fields = describe("QuoteApprovalHistory", field("id", &R::id, readString),
        field("quote_id", &R::quoteId, readString),
        field("user_id", &R::userId, readOptionalIdText),
        field("client_id", &R::clientId, readOptionalString),
        enumField(
            "actor_type", &R::actorType, enumNames("ActorType", kActorTypeNames), ActorType::User),
        field("actor_name", &R::actorName, readOptionalString),
        enumField("action", &R::action, enumNames("ApprovalAction", kApprovalActionNames)),
        field("action_label", &R::actionLabel, readOptionalString),
        field("comment", &R::comment, readOptionalString),
        field("metadata", &R::metadata, readOptionalObject),
        field("recipient_email", &R::recipientEmail, readOptionalString),
        field("ip_address", &R::ipAddress, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("user", &R::user, readOptionalRecord<User>),
        field("client", &R::client, readOptionalRecord<Client>));
    return fields;
}

} // namespace

// Anything but a JSON object is stopped before the table is applied, since the fields are looked
// up by key.
QuoteApprovalHistory QuoteApprovalHistory::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quote approval history");
    return recordfields::readFields(json, quoteApprovalHistoryFields());
}

Json QuoteApprovalHistory::toJson() const
{
    return recordfields::writeFields(*this, quoteApprovalHistoryFields());
}

QString QuoteApprovalHistory::toText() const
{
    return recordfields::textFields(*this, quoteApprovalHistoryFields());
}

std::size_t qHash(const QuoteApprovalHistory &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteApprovalHistoryFields());
}
