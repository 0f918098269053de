#include "presentation/features/administration/trash/trash_screen.h"

TrashScreen::TrashScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
