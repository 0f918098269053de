#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// POST /support/tickets, as JSON or as a form with attachments.
const BodyShape &supportTicketBody();
/// POST /support/tickets/{id}/messages, as JSON or as a form with attachments.
const BodyShape &ticketMessageBody();
/// POST /support/tickets/{id}/rate.
const BodyShape &ticketRatingBody();
/// POST /support/tickets/{id}/reopen.
const BodyShape &ticketReopenBody();
/// POST /support/tickets/{id}/staff-reply, an operator's answer.
const BodyShape &staffTicketReplyBody();
/// POST /support/chat/messages.
const BodyShape &chatMessageBody();
/// POST /support/chat/sessions/{id}/staff-reply, an operator's answer.
const BodyShape &staffChatReplyBody();

} // namespace backend
