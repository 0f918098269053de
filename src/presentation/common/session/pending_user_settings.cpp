#include "presentation/common/session/pending_user_settings.h"

#include <utility>

void PendingUserSettings::set(std::optional<UserSettings> settings)
{
    _settings = std::move(settings);
}

std::optional<UserSettings> PendingUserSettings::take()
{
    return std::exchange(_settings, std::nullopt);
}
