#include "presentation/features/reviews/dashboard/client_reviews_dashboard_screen.h"

ClientReviewsDashboardScreen::ClientReviewsDashboardScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
