#include "presentation/features/administration/admin_users/admin_users_screen.h"

AdminUsersScreen::AdminUsersScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
