/*
 * Builds the JSON bodies for saving and previewing templates and for mailing one by hand; the
 * ordered JSON type keeps members in the order they are written here.
 */
#include "data/models/messaging/template_requests.h"

#include "core/utils/json/json_io.h"

#include <nlohmann/json.hpp>

using jsonio::Json;

Json WorkflowEmailTemplateFields::toJson() const
{
    Json json { { "name", name }, { "subject", subject }, { "body_html", bodyHtml },
        { "trigger_event", triggerEvent }, { "is_active", isActive } };
    // Tests whether a value was given, not whether it has text: an empty string is sent, an unset
    // one leaves the key out.
    if (replyToMode)
        json["reply_to_mode"] = *replyToMode;
    if (replyToEmail)
        json["reply_to_email"] = *replyToEmail;
    return json;
}

Json WorkflowEmailPreviewText::toJson() const
{
    return Json { { "subject", subject }, { "body_html", bodyHtml },
        { "trigger_event", triggerEvent } };
}

Json SmsTemplateFields::toJson() const
{
    return Json { { "name", name }, { "body", body }, { "trigger_event", triggerEvent },
        { "is_active", isActive } };
}

Json SmsPreviewText::toJson() const
{
    return Json { { "body", body }, { "trigger_event", triggerEvent } };
}

Json DocumentTemplateFields::toJson() const
{
    return Json { { "name", name }, { "body_html", bodyHtml }, { "is_active", isActive } };
}

Json DocumentPreviewText::toJson() const
{
    // Both pairs of braces count: a list of key and value pairs becomes an object, while the inner
    // pair alone would make a two-element array.
    return Json { { "body_html", bodyHtml } };
}

Json CustomEmailRecipient::toJson() const
{
    Json json { { "recipient_email", email } };
    if (name)
        json["recipient_name"] = *name;
    if (message)
        json["custom_message"] = *message;
    return json;
}
