/*
 * Reads the settings at each call and returns a plain value, so a caller that keeps the result
 * does not follow later changes.
 */
#include "presentation/common/settings/user_time_zone.h"

#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

QTimeZone userTimeZone(state::Scope &scope)
{
    if (const std::optional<UserSettings> settings
        = scope.read(userSettingsProvider).valueOrNull()) {
        const QTimeZone chosen(settings->timezone.trimmed().toUtf8());
        if (chosen.isValid())
            return chosen;
    }
    return QTimeZone::systemTimeZone();
}
