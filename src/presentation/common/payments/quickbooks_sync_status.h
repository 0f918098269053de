#pragma once

#include "core/utils/time/date_time.h"
#include "l10n/app_localizations.h"

#include <QColor>
#include <QString>

#include <optional>

/// How a QuickBooks sync status shows: its icon, colour, label and hover text. The status is
/// compared exactly; anything but "synced", "pending", "conflict" and "failed" is not synced.
struct QuickBooksSyncDetails {
    QString iconName;
    QColor color;
    QString label;
    QString tooltip;
};
QuickBooksSyncDetails quickBooksSyncDetails(const AppLocalizations &l10n, const QString &status,
    const std::optional<DateTime> &lastSyncedAt);

/// A client's status: not synced without a QuickBooks customer id, whatever `status` says.
QString clientSyncStatus(
    const std::optional<QString> &quickbooksId, const std::optional<QString> &status);
/// An invoice's status: a given status wins even without a QuickBooks invoice id.
QString invoiceSyncStatus(
    const std::optional<QString> &quickbooksId, const std::optional<QString> &status);
