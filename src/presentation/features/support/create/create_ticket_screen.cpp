#include "presentation/features/support/create/create_ticket_screen.h"

CreateTicketScreen::CreateTicketScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
