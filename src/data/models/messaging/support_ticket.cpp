/*
 * Converts support tickets and their nested parts between JSON and value types. Each type has one
 * table that ties a JSON key to a member and a reader; fromJson checks for an object and then
 * reads through the table, and toJson writes through that same table, so a key is spelled once for
 * both directions. The larger tables name the smaller types as template arguments, which is how a
 * ticket reaches its messages, and a message its user and attachments. The tables are built on
 * first use and shared from then on.
 */
#include "data/models/messaging/support_ticket.h"

#include "core/utils/record_fields.h"

using jsonio::Json;

namespace {

// The return type is deduced from the body, so each of these table functions has to stand above
// the code that calls it. The table is a function-local static: it is built once, even when
// several threads make the first call, and the reference stays valid after return.
const auto &ticketAssigneeFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TicketAssignee;
    static const auto fields = describe("TicketAssignee", field("name", &R::name, readString));
    return fields;
}

const auto &ticketMessageUserFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TicketMessageUser;
    // Without a flag in the JSON the author counts as a non-admin, the same default the struct
    // has.
    static const auto fields = describe("TicketMessageUser", field("name", &R::name, readString),
        field("is_admin", &R::isAdmin, readBoolOr, false));
    return fields;
}

const auto &ticketAttachmentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TicketAttachment;
    // The size goes through a string reader, as it is display text and not a byte count to reckon
    // with.
    static const auto fields = describe("TicketAttachment", field("id", &R::id, readString),
        field("filename", &R::filename, readString), field("size", &R::size, readOptionalString),
        field("is_image", &R::isImage, readBoolOr, false),
        field("uploaded_by", &R::uploadedBy, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

const auto &ticketMessageFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TicketMessage;
    // A message may come without a user, so callers must test that member before use. Its
    // attachments are a plain list and have no separate state for "not sent".
    static const auto fields = describe("TicketMessage", field("id", &R::id, readString),
        field("message", &R::message, readString),
        field("user", &R::user, readOptionalRecord<TicketMessageUser>),
        field("attachments", &R::attachments, readRecordList<TicketAttachment>),
        field("created_at", &R::createdAt, readOptionalDateTime));
    return fields;
}

const auto &ticketBugMetadataFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = TicketBugMetadata;
    static const auto fields = describe("TicketBugMetadata",
        field("steps_to_reproduce", &R::stepsToReproduce, readOptionalString),
        field("system_module", &R::systemModule, readOptionalString),
        field("expected_behavior", &R::expectedBehavior, readOptionalString),
        field("actual_behavior", &R::actualBehavior, readOptionalString));
    return fields;
}

const auto &supportTicketFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = SupportTicket;
    // Id, number and subject have no fallback here, unlike the counts, which fall back to 0. The
    // counts are read from their own keys and never derived from the lists: a ticket with
    // messages_count 5 and no messages keeps the 5 and an unset list.
    static const auto fields = describe("SupportTicket", field("id", &R::id, readString),
        field("ticket_number", &R::ticketNumber, readString),
        field("subject", &R::subject, readString),
        field("description", &R::description, readOptionalString),
        enumField("category", &R::category, enumNames("TicketCategory", kTicketCategoryNames)),
        enumField("priority", &R::priority, enumNames("TicketPriority", kTicketPriorityNames)),
        enumField("status", &R::status, enumNames("TicketStatus", kTicketStatusNames)),
        field("assigned_to", &R::assignedTo, readOptionalRecord<TicketAssignee>),
        field("messages_count", &R::messagesCount, readIntOr, 0),
        field("attachments_count", &R::attachmentsCount, readIntOr, 0),
        field("satisfaction_rating", &R::satisfactionRating, readOptionalInt),
        field("satisfaction_comment", &R::satisfactionComment, readOptionalString),
        field("messages", &R::messages, readOptionalRecordList<TicketMessage>),
        field("attachments", &R::attachments, readOptionalRecordList<TicketAttachment>),
        field("metadata", &R::metadata, readOptionalRecord<TicketBugMetadata>),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime));
    return fields;
}

} // namespace

TicketAssignee TicketAssignee::fromJson(const Json &json)
{
    // The object check comes before any key is looked up. Its text only labels the value, here
    // with the key under which a ticket holds it.
    jsonio::requireObject(json, "assigned_to");
    return recordfields::readFields(json, ticketAssigneeFields());
}

Json TicketAssignee::toJson() const
{
    return recordfields::writeFields(*this, ticketAssigneeFields());
}

TicketMessageUser TicketMessageUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return recordfields::readFields(json, ticketMessageUserFields());
}

Json TicketMessageUser::toJson() const
{
    return recordfields::writeFields(*this, ticketMessageUserFields());
}

TicketAttachment TicketAttachment::fromJson(const Json &json)
{
    jsonio::requireObject(json, "attachment");
    return recordfields::readFields(json, ticketAttachmentFields());
}

Json TicketAttachment::toJson() const
{
    return recordfields::writeFields(*this, ticketAttachmentFields());
}

TicketMessage TicketMessage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "message");
    return recordfields::readFields(json, ticketMessageFields());
}

Json TicketMessage::toJson() const
{
    return recordfields::writeFields(*this, ticketMessageFields());
}

TicketBugMetadata TicketBugMetadata::fromJson(const Json &json)
{
    jsonio::requireObject(json, "metadata");
    return recordfields::readFields(json, ticketBugMetadataFields());
}

Json TicketBugMetadata::toJson() const
{
    return recordfields::writeFields(*this, ticketBugMetadataFields());
}

SupportTicket SupportTicket::fromJson(const Json &json)
{
    jsonio::requireObject(json, "ticket");
    return recordfields::readFields(json, supportTicketFields());
}

Json SupportTicket::toJson() const
{
    return recordfields::writeFields(*this, supportTicketFields());
}

bool SupportTicket::canRate() const
{
    // The parentheses are needed because && binds tighter than ||; without them a resolved ticket
    // would pass even when rated. The rating is tested for presence, not for its value, so a
    // stored 0 also counts as rated. For example, Closed with no rating gives true, Closed with 4
    // gives false, and Open gives false either way.
    return (status == TicketStatus::Resolved || status == TicketStatus::Closed)
        && !satisfactionRating;
}
