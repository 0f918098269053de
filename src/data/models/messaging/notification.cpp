/*
 * Turns a backend notification into an AppNotification and back. Reading gathers a value from
 * several possible places in a fixed priority, for most ids the nested `data` object, then the
 * camel-case key, then the snake-case key of the notification itself. The type passes through a
 * hash that folds many event names into fewer types, so writing gives the type's own name and not
 * the event name that came in. Writing uses camel-case keys on the top level and puts `data`
 * beside them.
 */
#include "data/models/messaging/notification.h"

#include "core/utils/json/json_io.h"

#include <QHash>

using namespace Qt::StringLiterals;
using jsonio::Json;
using jsonio::write;

namespace {

// Indexed by the numeric value of NotificationType, so the order must match the enum:
// QuoteAccepted is 3 and element 3 is "quoteAccepted". An enumerator inserted in the middle
// without its name here shifts the names after it, and one appended without a name indexes past
// the end.
constexpr std::array<const char *, 21> kTypeNames { "message", "review", "system", "quoteAccepted",
    "quoteFollowUp", "quoteCreated", "quoteSent", "quoteStatus", "projectCreated",
    "projectStageChanged", "deadlineReminder", "activityReminder", "activityAssigned",
    "companyApproved", "companyPending", "companyRejected", "mentionInChat", "mentionInTask",
    "projectMessage", "clientMessage", "googleReviewRequest" };

const QHash<QString, NotificationType> &wireTypes()
{
    using T = NotificationType;
    // Several events share a type: "quote_rejected" and "quote_awaiting_approval" both become
    // QuoteFollowUp, and "project_assigned" becomes ProjectStageChanged. Keys match exactly, case
    // included, which is why snake-case and camel-case spellings have separate entries.
    static const QHash<QString, NotificationType> types {
        { u"message"_s, T::Message },
        { u"new_message"_s, T::Message },
        { u"new_message_received"_s, T::Message },
        { u"message_received"_s, T::Message },
        { u"new_client_message"_s, T::ClientMessage },
        { u"client_channel_message"_s, T::ClientMessage },
        { u"mention_in_project_chat"_s, T::MentionInChat },
        { u"mentionInChat"_s, T::MentionInChat },
        { u"mention_in_task"_s, T::MentionInTask },
        { u"mentionInTask"_s, T::MentionInTask },
        { u"project_message"_s, T::ProjectMessage },
        { u"projectMessage"_s, T::ProjectMessage },
        { u"review"_s, T::Review },
        { u"new_review"_s, T::Review },
        { u"new_review_received"_s, T::Review },
        { u"review_received"_s, T::Review },
        { u"quote_accepted"_s, T::QuoteAccepted },
        { u"quoteAccepted"_s, T::QuoteAccepted },
        { u"quote_approved"_s, T::QuoteAccepted },
        { u"quoteApproved"_s, T::QuoteAccepted },
        { u"quote_rejected"_s, T::QuoteFollowUp },
        { u"quoteRejected"_s, T::QuoteFollowUp },
        { u"quote_awaiting_approval"_s, T::QuoteFollowUp },
        { u"quoteAwaitingApproval"_s, T::QuoteFollowUp },
        { u"quote_follow_up"_s, T::QuoteFollowUp },
        { u"quoteFollowUp"_s, T::QuoteFollowUp },
        { u"admin_new_quote"_s, T::QuoteCreated },
        { u"quote_created"_s, T::QuoteCreated },
        { u"quote_status"_s, T::QuoteStatus },
        { u"quote_sent"_s, T::QuoteSent },
        { u"admin_new_project"_s, T::ProjectCreated },
        { u"project_created"_s, T::ProjectCreated },
        { u"project_stage_changed"_s, T::ProjectStageChanged },
        { u"projectStageChanged"_s, T::ProjectStageChanged },
        { u"project_assigned"_s, T::ProjectStageChanged },
        { u"deadline_reminder"_s, T::DeadlineReminder },
        { u"deadlineReminder"_s, T::DeadlineReminder },
        { u"activity_reminder"_s, T::ActivityReminder },
        { u"activityReminder"_s, T::ActivityReminder },
        { u"activity_overdue"_s, T::ActivityReminder },
        { u"activityOverdue"_s, T::ActivityReminder },
        { u"activity_assigned"_s, T::ActivityAssigned },
        { u"activityAssigned"_s, T::ActivityAssigned },
        { u"company_approved"_s, T::CompanyApproved },
        { u"companyApproved"_s, T::CompanyApproved },
        { u"company_pending"_s, T::CompanyPending },
        { u"companyPending"_s, T::CompanyPending },
        { u"company_pending_approval"_s, T::CompanyPending },
        { u"admin_company_pending"_s, T::CompanyPending },
        { u"company_rejected"_s, T::CompanyRejected },
        { u"companyRejected"_s, T::CompanyRejected },
        { u"google_review_request"_s, T::GoogleReviewRequest },
        { u"googleReviewRequest"_s, T::GoogleReviewRequest },
    };
    return types;
}

// The first of the places that holds a value; absent and null count as nothing.
const Json *firstOf(std::initializer_list<std::pair<const Json *, const char *>> places)
{
    // The order of the list is the priority, and a null in an earlier place falls through to the
    // next one. The object pointers must not be null. The result points into the object it was
    // found in and is valid only as long as that object.
    for (const auto &[object, key] : places) {
        if (const Json *value = jsonio::find(*object, key))
            return value;
    }
    return nullptr;
}

std::optional<QString> textFormOf(const Json *value)
{
    // Makes no check of the kind, unlike stringOf, which insists on a JSON string. Ids and the
    // type name come through here, titles and messages through stringOf.
    return value ? std::optional(jsonio::textForm(*value)) : std::nullopt;
}

QString stringOf(const Json *value, std::string_view key)
{
    // Absence is an empty text, but a present value of another kind fails.
    if (!value)
        return QString();
    if (!value->is_string())
        jsonio::failType(key, "a text");
    return value->get<QString>();
}

} // namespace

QString notificationTypeName(NotificationType type)
{
    // The cast has no range check, so `type` must be a declared enumerator.
    return QString::fromUtf8(kTypeNames[std::size_t(type)]);
}

NotificationType notificationTypeFromWire(const std::optional<QString> &wire)
{
    // A missing name gets the same System fallback as an unknown one, so a notification without a
    // type still loads.
    return wire ? wireTypes().value(*wire, NotificationType::System) : NotificationType::System;
}

AppNotification AppNotification::fromJson(const Json &json, const DateTime &readAt)
{
    jsonio::requireObject(json, "notification");
    const Json *dataValue = jsonio::find(json, "data");
    if (dataValue && !dataValue->is_object())
        jsonio::failType("data", "an object");
    // An absent `data` becomes an empty object, so lookups through `d` simply find nothing and
    // need no null check. This local copy has to live until the return, since `d` and pointers
    // found through it refer to it.
    const Json data = dataValue ? *dataValue : Json::object();
    const Json *d = &data;
    const Json *n = &json;

    const Json *created = firstOf({ { n, "createdAt" }, { n, "created_at" } });
    const Json *event = firstOf({ { n, "eventAt" }, { n, "event_at" } });
    std::optional<DateTime> eventAt;
    // Stays empty when no event time is given. A value that is not text fails in stringOf before
    // it is parsed.
    if (event)
        eventAt = DateTime::parse(stringOf(event, "eventAt"));
    // An explicit `read` wins: false stays unread even beside a filled `read_at`. Without it, the
    // mere presence of `read_at` counts as read, and its content is not examined.
    const Json *read = jsonio::find(json, "read");
    if (read && !read->is_boolean())
        jsonio::failType("read", "true or false");
    // Kept as a pointer so that a missing image becomes nullopt; stringOf alone would turn it into
    // an empty text.
    const Json *image = firstOf({ { n, "imageUrl" }, { n, "image_url" } });

    // Values in `data` win over the outer ones: an outer type "new_message" with "quote_sent" in
    // `data` gives QuoteSent. The activity id also accepts `remindable_id`, after `activity_id` in
    // `data` and before the outer keys. An empty `data` is stored as nullopt, so toJson() leaves
    // the key out. The initialisers must follow the declaration order of the struct, as C++
    // requires for designated ones.
    return {
        .id = textFormOf(jsonio::find(json, "id")).value_or(QString()),
        .userId = textFormOf(firstOf({ { n, "userId" }, { n, "user_id" } })).value_or(QString()),
        .type = notificationTypeFromWire(textFormOf(firstOf({ { d, "type" }, { n, "type" } }))),
        .title = stringOf(firstOf({ { d, "title" }, { n, "title" } }), "title"),
        .message
        = stringOf(firstOf({ { d, "message" }, { n, "message" }, { n, "body" } }), "message"),
        .createdAt = created ? jsonio::parseDateTime(*created, "createdAt") : readAt,
        .eventAt = eventAt,
        .read = read ? read->get<bool>() : jsonio::find(json, "read_at") != nullptr,
        .pieceId = textFormOf(firstOf({ { d, "piece_id" }, { n, "pieceId" }, { n, "piece_id" } })),
        .companyId
        = textFormOf(firstOf({ { d, "company_id" }, { n, "companyId" }, { n, "company_id" } })),
        .conversationId = textFormOf(firstOf(
            { { d, "conversation_id" }, { n, "conversationId" }, { n, "conversation_id" } })),
        .projectId
        = textFormOf(firstOf({ { d, "project_id" }, { n, "projectId" }, { n, "project_id" } })),
        .quoteId = textFormOf(firstOf({ { d, "quote_id" }, { n, "quoteId" }, { n, "quote_id" } })),
        .invoiceId
        = textFormOf(firstOf({ { d, "invoice_id" }, { n, "invoiceId" }, { n, "invoice_id" } })),
        .activityId = textFormOf(firstOf({ { d, "activity_id" }, { d, "remindable_id" },
            { n, "activityId" }, { n, "activity_id" } })),
        .imageUrl = image ? std::optional(stringOf(image, "imageUrl")) : std::nullopt,
        .data = data.empty() ? std::nullopt : std::optional(OpaqueJson(data)),
    };
}

Json AppNotification::toJson() const
{
    // The type does not keep the incoming spelling: "new_message" is read as Message and written
    // as "message".
    Json json {
        { "id", write(id) },
        { "userId", write(userId) },
        { "type", write(notificationTypeName(type)) },
        { "title", write(title) },
        { "message", write(message) },
        { "createdAt", write(createdAt) },
        { "read", read },
    };
    // Holds pointers to the members, so one loop can test them all without copying the texts.
    const std::pair<const char *, const std::optional<QString> *> optionalIds[] {
        { "pieceId", &pieceId },
        { "companyId", &companyId },
        { "conversationId", &conversationId },
        { "projectId", &projectId },
        { "quoteId", &quoteId },
        { "invoiceId", &invoiceId },
        { "activityId", &activityId },
        { "imageUrl", &imageUrl },
    };
    for (const auto &[key, value] : optionalIds) {
        // An unset value leaves its key out and is not written as null.
        if (*value)
            json[key] = write(**value);
    }
    if (data)
        json["data"] = data->json();
    return json;
}

AppNotification AppNotification::copyWith(const std::function<void(AppNotification &)> &edit) const
{
    AppNotification copy = *this;
    // The edit sees only the copy, so this object stays as it was. An empty function throws
    // std::bad_function_call.
    edit(copy);
    return copy;
}
