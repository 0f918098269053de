#include "presentation/features/administration/webhooks/webhooks_settings_screen.h"

WebhooksSettingsScreen::WebhooksSettingsScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
