#include "presentation/features/administration/backoffice/backoffice_screen.h"

BackofficeScreen::BackofficeScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
