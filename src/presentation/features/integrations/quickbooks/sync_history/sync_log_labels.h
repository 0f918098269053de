#pragma once

#include "data/models/accounting/quickbooks_sync_log.h"

#include <QColor>
#include <QString>

// The words and marks of a sync log's values. The kinds, directions and statuses read the same
// in every language, as QuickBooks names them.

struct SyncLogMark {
    QString label;
    QString icon;
};

SyncLogMark syncTypeMark(QuickBooksSyncType type);
SyncLogMark syncDirectionMark(QuickBooksSyncDirection direction);
QString syncStatusLabel(QuickBooksSyncStatus status);
QColor syncStatusColor(QuickBooksSyncStatus status);

/// "a1b2c3d4..." for a long local id; a short one stands whole.
QString shortLocalId(const QString &id);
