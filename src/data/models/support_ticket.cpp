#include "data/models/support_ticket.h"

#include "core/utils/json_io.h"

using jsonio::Json;
using jsonio::write;

TicketAssignee TicketAssignee::fromJson(const Json &json)
{
    jsonio::requireObject(json, "assigned_to");
    return { .name = jsonio::readString(json, "name") };
}

Json TicketAssignee::toJson() const
{
    Json json = Json::object();
    json["name"] = write(name);
    return json;
}

TicketMessageUser TicketMessageUser::fromJson(const Json &json)
{
    jsonio::requireObject(json, "user");
    return { .name = jsonio::readString(json, "name"),
        .isAdmin = jsonio::readBoolOr(json, "is_admin", false) };
}

Json TicketMessageUser::toJson() const
{
    return { { "name", write(name) }, { "is_admin", isAdmin } };
}

TicketAttachment TicketAttachment::fromJson(const Json &json)
{
    jsonio::requireObject(json, "attachment");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .filename = readString(json, "filename"),
        .size = readOptionalString(json, "size"),
        .isImage = readBoolOr(json, "is_image", false),
        .uploadedBy = readOptionalString(json, "uploaded_by"),
        .createdAt = readOptionalDateTime(json, "created_at"),
    };
}

Json TicketAttachment::toJson() const
{
    return {
        { "id", write(id) },
        { "filename", write(filename) },
        { "size", write(size) },
        { "is_image", isImage },
        { "uploaded_by", write(uploadedBy) },
        { "created_at", write(createdAt) },
    };
}

TicketMessage TicketMessage::fromJson(const Json &json)
{
    jsonio::requireObject(json, "message");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .message = readString(json, "message"),
        .user = readOptionalRecord<TicketMessageUser>(json, "user"),
        .attachments = readRecordList<TicketAttachment>(json, "attachments"),
        .createdAt = readOptionalDateTime(json, "created_at"),
    };
}

Json TicketMessage::toJson() const
{
    return {
        { "id", write(id) },
        { "message", write(message) },
        { "user", write(user) },
        { "attachments", write(attachments) },
        { "created_at", write(createdAt) },
    };
}

TicketBugMetadata TicketBugMetadata::fromJson(const Json &json)
{
    jsonio::requireObject(json, "metadata");
    using namespace jsonio;
    return {
        .stepsToReproduce = readOptionalString(json, "steps_to_reproduce"),
        .systemModule = readOptionalString(json, "system_module"),
        .expectedBehavior = readOptionalString(json, "expected_behavior"),
        .actualBehavior = readOptionalString(json, "actual_behavior"),
    };
}

Json TicketBugMetadata::toJson() const
{
    return {
        { "steps_to_reproduce", write(stepsToReproduce) },
        { "system_module", write(systemModule) },
        { "expected_behavior", write(expectedBehavior) },
        { "actual_behavior", write(actualBehavior) },
    };
}

SupportTicket SupportTicket::fromJson(const Json &json)
{
    jsonio::requireObject(json, "ticket");
    using namespace jsonio;
    return {
        .id = readString(json, "id"),
        .ticketNumber = readString(json, "ticket_number"),
        .subject = readString(json, "subject"),
        .description = readOptionalString(json, "description"),
        .category = readEnum(json, "category", kTicketCategoryNames),
        .priority = readEnum(json, "priority", kTicketPriorityNames),
        .status = readEnum(json, "status", kTicketStatusNames),
        .assignedTo = readOptionalRecord<TicketAssignee>(json, "assigned_to"),
        .messagesCount = readIntOr(json, "messages_count", 0),
        .attachmentsCount = readIntOr(json, "attachments_count", 0),
        .satisfactionRating = readOptionalInt(json, "satisfaction_rating"),
        .satisfactionComment = readOptionalString(json, "satisfaction_comment"),
        .messages = readOptionalRecordList<TicketMessage>(json, "messages"),
        .attachments = readOptionalRecordList<TicketAttachment>(json, "attachments"),
        .metadata = readOptionalRecord<TicketBugMetadata>(json, "metadata"),
        .createdAt = readOptionalDateTime(json, "created_at"),
        .updatedAt = readOptionalDateTime(json, "updated_at"),
    };
}

Json SupportTicket::toJson() const
{
    return {
        { "id", write(id) },
        { "ticket_number", write(ticketNumber) },
        { "subject", write(subject) },
        { "description", write(description) },
        { "category", jsonio::writeEnum(kTicketCategoryNames, category) },
        { "priority", jsonio::writeEnum(kTicketPriorityNames, priority) },
        { "status", jsonio::writeEnum(kTicketStatusNames, status) },
        { "assigned_to", write(assignedTo) },
        { "messages_count", messagesCount },
        { "attachments_count", attachmentsCount },
        { "satisfaction_rating", write(satisfactionRating) },
        { "satisfaction_comment", write(satisfactionComment) },
        { "messages", write(messages) },
        { "attachments", write(attachments) },
        { "metadata", write(metadata) },
        { "created_at", write(createdAt) },
        { "updated_at", write(updatedAt) },
    };
}

bool SupportTicket::canRate() const
{
    return (status == TicketStatus::Resolved || status == TicketStatus::Closed)
        && !satisfactionRating;
}
