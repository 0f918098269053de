#pragma once

#include "data/models/accounting/quickbooks_sync_log.h"

#include <QColor>
#include <QString>

class AppLocalizations;

// The words, in the user's language, and the marks of a sync log's values.

struct SyncLogMark {
    QString label;
    QString icon;
};

SyncLogMark syncTypeMark(QuickBooksSyncType type, const AppLocalizations &l10n);
SyncLogMark syncDirectionMark(QuickBooksSyncDirection direction, const AppLocalizations &l10n);
QString syncStatusLabel(QuickBooksSyncStatus status, const AppLocalizations &l10n);
QColor syncStatusColor(QuickBooksSyncStatus status);

/// "a1b2c3d4..." for a long local id; a short one stands whole.
QString shortLocalId(const QString &id);
