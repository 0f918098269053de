#include "presentation/features/imports/history/import_history_screen.h"

ImportHistoryScreen::ImportHistoryScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
