/*
 * Turns the stored sync settings, a JSON object, into form values, and turns an edit back into a
 * JSON object holding the changed settings alone. Reading starts from the struct's defaults and
 * overwrites a field when a usable value is found; writing compares the shown and the edited
 * values field by field. The offered lists and the interval text are worked out from their
 * arguments and keep no state.
 */
#include "presentation/features/integrations/quickbooks/sync_settings/quickbooks_sync_settings_values.h"

#include "core/utils/numbers/lenient_number.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <initializer_list>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Both lists must stay in ascending order, because offeredWith looks for the insertion place by
// binary search.
constexpr std::initializer_list<qint64> kSyncIntervals { 15, 30, 60, 120, 360, 720, 1440 };
constexpr std::initializer_list<qint64> kRetryAttempts { 1, 2, 3, 5, 10 };

// The stored value of the first of `keys` present and not null; null when none is.
const Json *firstStoredValue(const Json &stored, std::initializer_list<const char *> keys)
{
    for (const char *key : keys) {
        const auto found = stored.find(key);
        // A null under one key counts as absent, so the next key gets its turn, while a value of
        // the wrong type still ends the search. The pointer returned leads into `stored` and is
        // good only as long as that object is unchanged.
        if (found != stored.end() && !found->is_null())
            return &*found;
    }
    return nullptr;
}

void readSwitch(const Json &stored, std::initializer_list<const char *> keys, bool &into)
{
    const Json *value = firstStoredValue(stored, keys);
    // Text such as "true" or a number is not converted; the default stays.
    if (value && value->is_boolean())
        into = value->get<bool>();
}

// A count sent as a number or as its text; anything else leaves the default.
void readStoredCount(const Json &stored, std::initializer_list<const char *> keys, qint64 &into)
{
    const Json *value = firstStoredValue(stored, keys);
    if (!value)
        return;
    const auto read = jsonio::lenientWhole(*value, *keys.begin(), jsonio::numbers::records);
    if (read.value)
        into = *read.value;
}

QList<qint64> offeredWith(std::initializer_list<qint64> offered, qint64 current)
{
    QList<qint64> values(offered);
    if (!values.contains(current)) {
        // With 45 among the sync intervals the search stops at 60, giving 15, 30, 45, 60 and so
        // on; 2000 finds no larger entry and goes last.
        const auto place = std::lower_bound(values.begin(), values.end(), current);
        values.insert(place, current);
    }
    return values;
}

template <typename T>
void sendChanged(Json &changes, const char *key, const T &shown, const T &edited)
{
    if (shown != edited)
        changes[key] = edited;
}

} // namespace

QuickBooksSyncSettingsValues QuickBooksSyncSettingsValues::fromSyncSettings(const Json &stored)
{
    QuickBooksSyncSettingsValues values;
    if (!stored.is_object())
        return values;
    readSwitch(stored, { "auto_sync_enabled" }, values.autoSyncEnabled);
    // Key order decides: 30 under the first name and 60 under the second reads as 30.
    readStoredCount(
        stored, { "auto_sync_interval", "auto_sync_interval_minutes" }, values.syncIntervalMinutes);
    readSwitch(stored, { "sync_customers_on_connect" }, values.syncCustomersOnConnect);
    readSwitch(stored, { "sync_products_on_connect" }, values.syncProductsOnConnect);
    readSwitch(stored, { "auto_export_invoices", "auto_export_orders" }, values.autoExportOrders);
    readSwitch(stored, { "auto_retry_failed" }, values.autoRetryFailed);
    readStoredCount(stored, { "max_retry_attempts" }, values.maxRetryAttempts);
    return values;
}

Json changedSyncSettings(
    const QuickBooksSyncSettingsValues &shown, const QuickBooksSyncSettingsValues &edited)
{
    // Made an object at once, so that no change gives {} and not a JSON null.
    Json changes = Json::object();
    sendChanged(changes, "auto_sync_enabled", shown.autoSyncEnabled, edited.autoSyncEnabled);
    sendChanged(changes, "auto_sync_interval_minutes", shown.syncIntervalMinutes,
        edited.syncIntervalMinutes);
    sendChanged(changes, "sync_customers_on_connect", shown.syncCustomersOnConnect,
        edited.syncCustomersOnConnect);
    sendChanged(changes, "sync_products_on_connect", shown.syncProductsOnConnect,
        edited.syncProductsOnConnect);
    sendChanged(changes, "auto_export_orders", shown.autoExportOrders, edited.autoExportOrders);
    sendChanged(changes, "auto_retry_failed", shown.autoRetryFailed, edited.autoRetryFailed);
    sendChanged(changes, "max_retry_attempts", shown.maxRetryAttempts, edited.maxRetryAttempts);
    return changes;
}

QList<qint64> offeredSyncIntervals(qint64 current)
{
    return offeredWith(kSyncIntervals, current);
}

QList<qint64> offeredRetryAttempts(qint64 current)
{
    return offeredWith(kRetryAttempts, current);
}

QString syncIntervalText(qint64 minutes, const AppLocalizations &l10n)
{
    switch (minutes) {
    case 60:
        return texts::interval1Hour(l10n);
    case 120:
        return texts::interval2Hours(l10n);
    case 360:
        return texts::interval6Hours(l10n);
    case 720:
        return texts::interval12Hours(l10n);
    case 1440:
        return texts::interval24Hours(l10n);
    // Takes the offered 15 and 30 as well as a stored value outside the list, so 90 reads as 90
    // and the abbreviation, not as hours.
    default:
        return QString::number(minutes) + u' ' + texts::minutesAbbr(l10n);
    }
}
