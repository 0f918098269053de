#include "presentation/features/imports/csv/csv_import_screen.h"

CsvImportScreen::CsvImportScreen(state::Scope &, const router::RouteState &, QWidget *parent)
    : QWidget(parent)
{ }
