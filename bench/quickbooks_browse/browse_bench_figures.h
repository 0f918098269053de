#pragma once

// Each prints its figures against their budgets; the application object exists.
void reportBrowsePageFigures();
void reportClientSheetFigures();
void reportProfitAndLossFigures();
