/*
 * Sets out, field by field, what the JSON body of a messaging request may hold. Each shape is a
 * function-local static, built on the first call and handed out by reference, and the route tables
 * attach it to their rows. The template shapes here leave all their fields optional, so that one
 * shape can check a partial change and, once the route table has tightened it with `requiring`, a
 * creation too.
 */
#include "backend/messaging/messaging_bodies.h"

namespace backend {

namespace {

// A template is checked whole, as it will be stored: what it must hold may not be blanked.
FieldShape templateText(std::size_t maxLength)
{
    return FieldShape::text(maxLength).filled();
}

// Bounds the length and supplies the wording; no list of events is given to the shape, so an
// unknown name of up to 64 characters is not caught by a list here.
FieldShape triggerEvent()
{
    return FieldShape::text(64).naming("one of the trigger events");
}

} // namespace

const BodyShape &customMailBody()
{
    using Shape = FieldShape;
    static const BodyShape shape {
        required("recipient_email", Shape::email()),
        required("subject", Shape::text()),
        required("body", Shape::text(100000)),
        optional("project_id", Shape::reference()),
        optional("client_id", Shape::reference()),
        optional("cc", Shape::arrayOf(Shape::email(), 50)),
        optional("bcc", Shape::arrayOf(Shape::email(), 50)),
        optional("attachment_ids", Shape::arrayOf(Shape::reference(), 50)),
    };
    return shape;
}

const BodyShape &workflowEmailTemplateBody()
{
    using Shape = FieldShape;
    // Two rules here reach across fields: body_html with body, and reply_to_email with
    // reply_to_mode. They are handed to `ruledBy` as sentences, so a change of either rule needs
    // its sentence changed as well.
    static const BodyShape shape {
        optional("name", templateText(255)),
        optional("slug", Shape::text(64)),
        optional("subject", templateText(255)),
        optional("body_html",
            Shape::text(200000).ruledBy("it or body holds the e-mail's text, as stored")),
        optional("body", Shape::text(200000)),
        optional("body_text", Shape::text(100000).orNull()),
        optional("trigger_event", triggerEvent()),
        optional("is_active", Shape::boolean()),
        optional("sort_order", Shape::integer(0, 1000000)),
        optional("reply_to_mode", Shape::choice({ "company", "custom", "sender" }).orNull()),
        optional("reply_to_email",
            Shape::emailOrNone().ruledBy("given when reply_to_mode is custom").orNull()),
    };
    return shape;
}

const BodyShape &smsTemplateBody()
{
    using Shape = FieldShape;
    static const BodyShape shape {
        optional("name", templateText(255)),
        optional("slug", Shape::text(64)),
        optional("body", templateText(2000)),
        optional("trigger_event", triggerEvent()),
        optional("is_active", Shape::boolean()),
        optional("sort_order", Shape::integer(0, 1000000)),
    };
    return shape;
}

const BodyShape &installSignOffTemplateBody()
{
    using Shape = FieldShape;
    // No second field can hold this template's text, so body_html itself must be filled, unlike
    // the e-mail template's.
    static const BodyShape shape {
        optional("name", templateText(255)),
        optional("slug", Shape::text(100)),
        optional("body_html", templateText(200000)),
        optional("is_active", Shape::boolean()),
        optional("sort_order", Shape::integer(0, 1000000)),
    };
    return shape;
}

const BodyShape &emailTemplatePreviewBody()
{
    using Shape = FieldShape;
    // A draft may be half written: nothing is required or marked `filled`, as the stored
    // template's subject is.
    static const BodyShape shape {
        optional("subject", Shape::text()),
        optional("body_html", Shape::text(200000)),
        optional("trigger_event", Shape::text(64)),
    };
    return shape;
}

const BodyShape &smsTemplatePreviewBody()
{
    using Shape = FieldShape;
    static const BodyShape shape {
        optional("body", Shape::text(2000)),
        optional("trigger_event", Shape::text(64)),
    };
    return shape;
}

const BodyShape &documentTemplatePreviewBody()
{
    static const BodyShape shape { optional("body_html", FieldShape::text(200000)) };
    return shape;
}

const BodyShape &templateSendBody()
{
    using Shape = FieldShape;
    static const BodyShape shape {
        required("recipient_email", Shape::email()),
        optional("recipient_name", Shape::shortText()),
        optional("custom_message", Shape::text(5000)),
    };
    return shape;
}

} // namespace backend
