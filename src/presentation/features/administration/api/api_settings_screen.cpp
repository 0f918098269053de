#include "presentation/features/administration/api/api_settings_screen.h"

ApiSettingsScreen::ApiSettingsScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
