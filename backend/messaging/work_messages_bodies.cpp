/*
 * Declares which fields a client may send for each way of writing a message, one shape per kind of
 * message. Each function builds its shape on the first call and returns a reference to that same
 * static object from then on, so the reference stays valid while the program runs and simultaneous
 * first calls still build it once. The two helpers at the top hold limits that several shapes
 * share.
 */
#include "backend/messaging/work_messages_bodies.h"

namespace backend {

namespace {

// All six shapes take their text from here, whether the field is called `message` or `content`, so
// a new limit applies to them all.
FieldShape messageText()
{
    return FieldShape::text(10000);
}

// Shared by conversation and project messages; the `user_ids` of a group carry their own 100,
// which a change here leaves alone.
FieldShape mentioned()
{
    return FieldShape::arrayOf(FieldShape::reference(), 100);
}

} // namespace

const BodyShape &conversationBody()
{
    static const BodyShape shape {
        required("message", messageText()),
        optional("user_id", FieldShape::reference()),
        optional("company_id", FieldShape::reference()),
        optional("type", FieldShape::choice({ "direct", "internal", "external" })),
    };
    return shape;
}

const BodyShape &groupConversationBody()
{
    static const BodyShape shape {
        required("message", messageText()),
        optional("name", FieldShape::text(255).orNull()),
        required("user_ids", FieldShape::arrayOf(FieldShape::reference(), 100)),
    };
    return shape;
}

const BodyShape &conversationMessageBody()
{
    static const BodyShape shape {
        required("content", messageText()),
        optional("replied_to_id", FieldShape::reference().orNull()),
        optional("mentioned_user_ids", mentioned()),
    };
    return shape;
}

const BodyShape &projectMessageBody()
{
    static const BodyShape shape {
        required("content", messageText()),
        optional("is_internal", FieldShape::boolean()),
        optional("mentioned_user_ids", mentioned()),
        optional("replied_to_id", FieldShape::reference().orNull()),
    };
    return shape;
}

const BodyShape &portalMessageBody()
{
    static const BodyShape shape {
        required("project_id", FieldShape::reference()),
        required("content", messageText()),
    };
    return shape;
}

const BodyShape &visitorMessageBody()
{
    using Shape = FieldShape;
    // Only `content` is required: a visitor may leave out the token, the whole `visitor` object or
    // single fields within it.
    static const BodyShape shape {
        required("content", messageText()),
        optional("visitor_token", Shape::text(64)),
        optional("visitor",
            Shape::object(BodyShape {
                optional("visitor_name", Shape::text(255)),
                optional("visitor_email", Shape::text(255)),
                optional("visitor_phone", Shape::text(64)),
                optional("page_url", Shape::text(2000)),
                optional("page_title", Shape::text(500)),
                optional("referrer", Shape::text(2000)),
                optional("locale", Shape::text(32)),
                optional("timezone", Shape::text(64)),
                optional("screen", Shape::text(32)),
            })),
    };
    return shape;
}

} // namespace backend
