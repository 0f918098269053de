#include "presentation/features/support/detail/support_ticket_detail_screen.h"

SupportTicketDetailScreen::SupportTicketDetailScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
