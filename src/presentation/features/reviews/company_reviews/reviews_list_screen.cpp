#include "presentation/features/reviews/company_reviews/reviews_list_screen.h"

ReviewsListScreen::ReviewsListScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
