/*
 * Reads a workflow e-mail template from the backend's JSON and builds the body of a request from
 * one. The two directions are not mirror images: reading also takes the id, slug, system flag and
 * creation time, which the request body leaves out, so that body cannot stand in for a full
 * template.
 */
#include "data/models/messaging/workflow_email_template.h"

#include "core/utils/json/json_nesting.h"
#include "core/utils/record_failure.h"

#include "core/utils/json/json_io.h"

using jsonio::Json;

WorkflowEmailTemplate WorkflowEmailTemplate::fromJson(const Json &json)
{
    return jsonio::readNamingRecord("WorkflowEmailTemplate", json, [&]() -> WorkflowEmailTemplate {
        using namespace jsonio;
        requireObject(json, "workflow e-mail template");
        requireNestingWithin(json, "workflow e-mail template");
        // Designated initialisers must follow the order of the struct's members, and they are
        // evaluated in that order, so the keys are read from id down to created_at.
        WorkflowEmailTemplate emailTemplate {
            .id = readString(json, "id"),
            .name = readString(json, "name"),
            .slug = readString(json, "slug"),
            .subject = readString(json, "subject"),
            .bodyHtml = readString(json, "body_html"),
            .bodyText = readOptionalString(json, "body_text"),
            .triggerEvent = readString(json, "trigger_event"),
            .isActive = readBoolOr(json, "is_active", true),
            .isSystem = readBoolOr(json, "is_system", false),
            .sortOrder = readStrictIntOr(json, "sort_order", 0),
            .replyToMode = readOptionalString(json, "reply_to_mode"),
            .replyToEmail = readOptionalString(json, "reply_to_email"),
            .createdAt = readOptionalDateTime(json, "created_at"),
        };
        // Checked, though the template keeps none of them; any values of variables will do.
        readOptionalString(json, "company_id");
        // A missing key passes, since the type is tested only when a value was found. An object
        // passes whatever it holds; an array goes to failType.
        const Json *variables = find(json, "available_variables");
        if (variables && !variables->is_object())
            failType("available_variables", "an object");
        readOptionalDateTime(json, "updated_at");
        return emailTemplate;
    });
}

Json WorkflowEmailTemplate::toJson() const
{
    // Starts as an explicit object, and the keys then keep the order of the assignments below.
    Json json = Json::object();
    json["name"] = name;
    json["subject"] = subject;
    json["body_html"] = bodyHtml;
    if (bodyText)
        json["body_text"] = *bodyText;
    json["trigger_event"] = triggerEvent;
    json["is_active"] = isActive;
    json["sort_order"] = sortOrder;
    if (replyToMode)
        json["reply_to_mode"] = *replyToMode;
    if (replyToEmail)
        json["reply_to_email"] = *replyToEmail;
    return json;
}
