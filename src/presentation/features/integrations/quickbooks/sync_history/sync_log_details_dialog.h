#pragma once

#include <functional>

class AppLocalizations;
class QWidget;
struct QuickBooksSyncLog;

/// Opens the details of one entry of the sync log over `parent`. A failed entry offers a retry:
/// `retry` runs once the dialog has closed.
void showSyncLogDetails(QWidget *parent, const AppLocalizations &l10n,
    const QuickBooksSyncLog &entry, std::function<void()> retry);
