#include "presentation/features/imports/contacts/contact_import_preview_screen.h"

ContactImportPreviewScreen::ContactImportPreviewScreen(
    state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
