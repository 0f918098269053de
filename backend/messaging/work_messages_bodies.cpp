#include "backend/messaging/work_messages_bodies.h"

namespace backend {

namespace {

FieldShape messageText()
{
    return FieldShape::text(10000);
}

FieldShape mentioned()
{
    return FieldShape::arrayOf(FieldShape::reference(), 100);
}

} // namespace

const BodyShape &conversationBody()
{
    static const BodyShape shape {
        required("message", messageText()),
        required("user_id", FieldShape::reference()),
        optional("type", FieldShape::choice({ "direct" })),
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

} // namespace backend
