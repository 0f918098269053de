#include "presentation/features/reviews/settings/client_reviews_settings_screen.h"

ClientReviewsSettingsScreen::ClientReviewsSettingsScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
