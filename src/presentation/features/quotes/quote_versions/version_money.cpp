/*
 * Formats amounts in the user's currency and locale, and picks the colour that tells whether a
 * value lies above or below its reference.
 */
#include "presentation/features/quotes/quote_versions/version_money.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "core/utils/numbers/currency_formatter.h"
#include "presentation/common/settings/user_settings_provider.h"
#include "presentation/common/widgets/labels/theme_text.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

// Takes a snapshot: later changes of the settings do not reach it. Without loaded settings it uses
// USD and en-US.
VersionMoney VersionMoney::of(state::Scope &scope)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    return { AppCurrency::fromCode(settings ? std::optional(settings->currency) : u"USD"_s),
        LocaleCode::parse(settings ? settings->locale : u"en-US"_s) };
}

QString VersionMoney::format(double amount) const
{
    return CurrencyFormatter::format(currency, locale, amount);
}

// For 1200 against 1000 the result is brick, for 900 forest. Equal values give an invalid colour,
// which callers can detect with isValid().
QColor versionComparisonColor(double value, double reference)
{
    if (value > reference)
        return readableAccent(argb(fixedcolors::kBrick));
    if (value < reference)
        return readableAccent(argb(fixedcolors::kForest));
    return {};
}
