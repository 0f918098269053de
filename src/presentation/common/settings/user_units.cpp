#include "presentation/common/settings/user_units.h"

#include "presentation/common/settings/user_settings_provider.h"
#include "state/container.h"

using namespace Qt::StringLiterals;

bool usesMetric(state::Container &scope)
{
    const auto settings = scope.read(userSettingsProvider);
    return !settings.hasValue() || settings.value().measurementUnit == u"metric"_s;
}
