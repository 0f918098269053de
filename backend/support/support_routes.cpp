#include "backend/server/api.h"

#include "backend/server/route_rows.h"
#include "backend/support/support_bodies.h"

using namespace Qt::StringLiterals;

namespace backend {

// The handler lambdas capture `this` and reach `_supportChat` and `_supportTickets` through it, so
// the returned rows must not be used after this Api object is gone.
std::vector<Route<SignedInCall>> Api::supportRoutes()
{
    // The other methods of the operators' paths are the operators' to be told of too.
    const auto operatorsRefuseOtherMethods = [](const QString &pattern) {
        // The row names no method and follows the POST row of the same pattern, so it stands for
        // the methods that row does not answer. The lambda spells out its bool result because its
        // body has no return statement to deduce one from.
        return Route<SignedInCall> {
            {}, pattern, serviceOperator(),
            [](const SignedInCall &, const PathMatch &) -> bool { refuseMethod(); }
        }.refusing();
    };
    return {
        // The support staff's answers, on the operators' side: an operator needs no company.
        answerById("POST", u"/support/chat/sessions/:id/staff-reply"_s, serviceOperator(),
            [this](const SignedInCall &call, std::int64_t chat) {
                return _supportChat.staffReply(call.session, chat, call.request);
            })
            .takes(staffChatReplyBody()),
        operatorsRefuseOtherMethods(u"/support/chat/sessions/:id/staff-reply"_s),
        answerById("POST", u"/support/tickets/:id/staff-reply"_s, serviceOperator(),
            [this](const SignedInCall &call, std::int64_t ticket) {
                // The handler takes the company from the ticket itself and uses the session only
                // for the author of the reply, which is why this row can stand before
                // `needCompany`.
                return _supportTickets.staffReply(call.session, ticket, call.request);
            })
            .takes(staffTicketReplyBody()),
        operatorsRefuseOtherMethods(u"/support/tickets/:id/staff-reply"_s),
        needCompany(u"/support/*"_s),

        // The chat with the assistant and with the staff, each user's own.
        answer("GET", u"/support/chat/session"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _supportChat.session(call.session, call.request);
            }),
        refuseOtherMethods(u"/support/chat/session"_s),
        answer("GET", u"/support/chat/messages"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _supportChat.messages(call.session, call.request);
            }),
        answer("POST", u"/support/chat/messages"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _supportChat.send(call.session, call.request);
            })
            .takes(chatMessageBody()),
        refuseOtherMethods(u"/support/chat/messages"_s),
        answer("POST", u"/support/chat/attachments"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // The picture comes only as a form here, whereas opening a ticket or adding a
                // message to one takes either JSON or a form.
                return _supportChat.upload(call.session, call.request);
            })
            .takes(BodyShape::form()),
        answerById("POST", u"/support/chat/sessions/:id/reset"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t chat) {
                return _supportChat.reset(call.session, chat);
            })
            .takes(BodyShape::none()),
        answer("POST", u"/support/chat/human/start"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _supportChat.startLiveChat(call.session);
            })
            .takes(BodyShape::none()),
        answer("POST", u"/support/chat/human/end"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _supportChat.endLiveChat(call.session);
            })
            .takes(BodyShape::none()),
        // Confirming makes what the action proposes, with the right that takes: a client
        // needs `crm.create_clients`.
        answerById("POST", u"/support/chat/actions/:id/confirm"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t action) {
                return _supportChat.confirmAction(call.session, action);
            })
            .takes(BodyShape::none()),
        answerById("POST", u"/support/chat/actions/:id/cancel"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t action) {
                return _supportChat.cancelAction(call.session, action);
            })
            .takes(BodyShape::none()),

        // Tickets, each user's own.
        answer("GET", u"/support/tickets"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                return _supportTickets.list(call.session, call.request);
            }),
        answer("POST", u"/support/tickets"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &) {
                // `create` checks the fields of a form against `supportTicketBody()` itself but
                // only parses a JSON body, so the shape named in `takes` has to stay the same one.
                return _supportTickets.create(call.session, call.request);
            })
            .takes(supportTicketBody()),
        refuseOtherMethods(u"/support/tickets"_s),
        answerById("GET", u"/support/tickets/:id"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t ticket) {
                return _supportTickets.show(call.session, ticket);
            }),
        refuseOtherMethods(u"/support/tickets/:id"_s),
        answerById("POST", u"/support/tickets/:id/messages"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t ticket) {
                // Besides the text, the body may carry a status, which the handler then sets on
                // the ticket, and a form may carry files for the message.
                return _supportTickets.addMessage(call.session, ticket, call.request);
            })
            .takes(ticketMessageBody()),
        answer("DELETE", u"/support/tickets/:id/messages/:message"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // Two ids come from the path: `/support/tickets/12/messages/7` gives ticket 12 and
                // message 7. The handler looks for the message within that ticket only.
                return _supportTickets.deleteMessage(
                    call.session, requireId(path), requireId(path, u"message"_s));
            })
            .takes(BodyShape::none()),
        answerById("POST", u"/support/tickets/:id/rate"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t ticket) {
                // `rate` copies `rating` out of the body with no check of its own, so it relies on
                // the shape declared here.
                return _supportTickets.rate(call.session, ticket, call.request);
            })
            .takes(ticketRatingBody()),
        answerById("POST", u"/support/tickets/:id/reopen"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t ticket) {
                return _supportTickets.reopen(call.session, ticket, call.request);
            })
            .takes(ticketReopenBody()),
        answerById("POST", u"/support/tickets/:id/resolve"_s, anyMember(),
            [this](const SignedInCall &call, std::int64_t ticket) {
                return _supportTickets.resolve(call.session, ticket);
            })
            .takes(BodyShape::none()),
        answer("GET", u"/support/tickets/:id/attachments/:attachment/download"_s, anyMember(),
            [this](const SignedInCall &call, const PathMatch &path) {
                // The answer is the stored file instead of JSON, hence the declared file types.
                // Both ids are needed, since an attachment is looked up within its ticket.
                return _supportTickets.download(
                    call.session, requireId(path), requireId(path, u"attachment"_s));
            })
            .answeringAs(servedFileTypes()),
        unknownAction(u"/support/*"_s),
    };
}

} // namespace backend
