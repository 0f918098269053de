/*
 * Reads the user's and the company's settings through watched providers and passes what they hold
 * to the rule in detail_layout.h, with an empty optional for settings that have no value.
 */
#include "presentation/common/settings/detail_layout_provider.h"

#include "presentation/common/calendar/calendar_settings_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

bool detailRowsLayoutFor(state::Ref &ref, DetailScreen screen)
{
    const auto &user = ref.watch(userSettingsProvider);
    const auto &company = ref.watch(calendarSettingsProvider(QString()));
    return detailRowsLayoutFor(user.valueOrNull(), company.valueOrNull(), screen);
}

bool detailRowsLayout(state::Ref &ref)
{
    return detailRowsLayoutFor(ref, DetailScreen::activity);
}
