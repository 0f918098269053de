#include "presentation/features/reviews/company_reviews/review_create_screen.h"

ReviewCreateScreen::ReviewCreateScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
