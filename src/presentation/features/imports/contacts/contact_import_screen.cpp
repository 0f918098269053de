#include "presentation/features/imports/contacts/contact_import_screen.h"

ContactImportScreen::ContactImportScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
