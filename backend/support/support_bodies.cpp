/*
 * Describes which fields the support requests carry and what values they take. Each function
 * builds its shape once, on its first call, in a local static and returns the same object by
 * reference from then on, so callers may keep the reference. The two ticket bodies that also
 * arrive as forms are marked with orForm().
 */
#include "backend/support/support_bodies.h"

namespace backend {

namespace {

using Shape = FieldShape;

constexpr std::size_t kTicketText = 20000;
constexpr std::size_t kChatText = 4000;

} // namespace

const BodyShape &supportTicketBody()
{
    static const BodyShape shape = BodyShape {
        required("subject", Shape::filledText()),
        optional("description", Shape::text(kTicketText).orNull()),
        optional("category",
            Shape::choice({ "technical", "billing", "feature_request", "bug_report", "account",
                              "general", "other" })
                .orNull()),
        optional("priority", Shape::choice({ "low", "medium", "high", "urgent" }).orNull()),
        optional("steps_to_reproduce", Shape::text(kTicketText).orNull()),
        optional("system_module", Shape::text().orNull()),
        optional("expected_behavior", Shape::text(kTicketText).orNull()),
        optional("actual_behavior", Shape::text(kTicketText).orNull()),
        optional("app_context", Shape::text(kTicketText).orNull()),
    }.orForm();
    return shape;
}

const BodyShape &ticketMessageBody()
{
    static const BodyShape shape = BodyShape {
        required("message", Shape::filledText(kTicketText)),
        optional("status", Shape::choice({ "resolved", "waiting_internal" }).orNull()),
    }.orForm();
    return shape;
}

const BodyShape &ticketRatingBody()
{
    static const BodyShape shape {
        required("rating", Shape::integer(1, 5)),
        optional("comment", Shape::text(kTicketText).orNull()),
    };
    return shape;
}

const BodyShape &ticketReopenBody()
{
    // The only field is optional, so a ticket can be reopened without giving a reason.
    static const BodyShape shape { optional("reason", Shape::text(kTicketText).orNull()) };
    return shape;
}

const BodyShape &staffTicketReplyBody()
{
    static const BodyShape shape { required("message", Shape::filledText(kTicketText)) };
    return shape;
}

const BodyShape &chatMessageBody()
{
    // Two of the rules are only described here: SupportChat::send() refuses human without an open
    // live chat, and attachmentsOf() checks that each path is a picture held for the company. kind
    // takes no orNull(), because send() reads it as a string and falls back to concierge only when
    // it is absent. The size bound is written with 1LL because shifting a 32-bit int by 40 is
    // undefined.
    static const BodyShape shape {
        required("content", Shape::filledText(kChatText)),
        optional("kind",
            Shape::choice({ "concierge", "human" })
                .ruledBy("human only once a live chat has been started")),
        optional("attachments",
            Shape::arrayOf(
                Shape::object(BodyShape {
                    required("path",
                        Shape::filledText().naming("a picture the company uploaded to the chat")),
                    optional("mime", Shape::text(100).orNull()),
                    optional("size", Shape::integer(0, 1LL << 40).orNull()),
                }),
                10)),
    };
    return shape;
}

const BodyShape &staffChatReplyBody()
{
    static const BodyShape shape {
        required("content", Shape::filledText(kChatText)),
        optional("agent_name", Shape::text(100).orNull()),
    };
    return shape;
}

} // namespace backend
