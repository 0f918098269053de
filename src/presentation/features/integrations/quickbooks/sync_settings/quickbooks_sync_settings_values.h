#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

class AppLocalizations;

/// The company's automatic QuickBooks sync as the settings page edits it.
struct QuickBooksSyncSettingsValues {
    bool autoSyncEnabled = false;
    qint64 syncIntervalMinutes = 60;
    bool syncCustomersOnConnect = true;
    bool syncProductsOnConnect = true;
    bool autoExportOrders = false;
    bool autoRetryFailed = true;
    qint64 maxRetryAttempts = 3;

    /// The values the connection stores. Where the backend has known a setting by two names,
    /// the first present wins; a setting absent, null or unreadable keeps its default.
    static QuickBooksSyncSettingsValues fromSyncSettings(const nlohmann::ordered_json &stored);

    bool operator==(const QuickBooksSyncSettingsValues &) const = default;
};

/// What `edited` changes of `shown`, under the keys the settings are saved by; empty when
/// nothing changed.
[[nodiscard]] nlohmann::ordered_json changedSyncSettings(
    const QuickBooksSyncSettingsValues &shown, const QuickBooksSyncSettingsValues &edited);

/// The intervals offered, in minutes, with `current` among them where it is none of those.
[[nodiscard]] QList<qint64> offeredSyncIntervals(qint64 current);
/// The retry attempts offered, with `current` among them where it is none of those.
[[nodiscard]] QList<qint64> offeredRetryAttempts(qint64 current);

/// An interval as the menu names it: the offered hours by name, any other in minutes.
[[nodiscard]] QString syncIntervalText(qint64 minutes, const AppLocalizations &l10n);
