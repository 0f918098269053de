#include "presentation/features/support/tickets/support_tickets_screen.h"

SupportTicketsScreen::SupportTicketsScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
