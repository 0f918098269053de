#include "presentation/features/support/replies/ticket_reply_area.h"

TicketReplyArea::TicketReplyArea(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
{ }
