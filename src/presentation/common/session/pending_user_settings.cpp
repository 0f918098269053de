#include "presentation/common/session/pending_user_settings.h"

#include <utility>

namespace {

std::optional<UserSettings> &pendingSettingsSlot()
{
    static std::optional<UserSettings> slot;
    return slot;
}

} // namespace

void PendingUserSettings::set(std::optional<UserSettings> settings)
{
    pendingSettingsSlot() = std::move(settings);
}

std::optional<UserSettings> PendingUserSettings::value()
{
    return pendingSettingsSlot();
}

std::optional<UserSettings> PendingUserSettings::take()
{
    return std::exchange(pendingSettingsSlot(), std::nullopt);
}
