/*
 * Writes the amounts and dates of the quotes list from a plain struct that quoteListFormats()
 * fills by reading the providers. The struct holds values, so a change in the settings shows only
 * after a new call.
 */
#include "presentation/features/quotes/quote_list/quote_list_formats.h"

#include "core/utils/icu_text.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString QuoteListFormats::cardTotal(double amount) const
{
    return showMoney ? money.format(amount, 2) : u"***"_s;
}

QString QuoteListFormats::tableTotal(double amount) const
{
    return showMoney ? money.format(amount) : u"***"_s;
}

QString QuoteListFormats::date(const std::optional<DateTime> &value) const
{
    if (!value)
        return {};
    // The moment is turned into local time before its day is written, so one near midnight UTC can
    // show the day before or after.
    return icutext::formatSkeleton(
        icutext::languageTag(money.locale), u"yMMMd"_s, value->toQDateTime().toLocalTime());
}

QuoteListFormats quoteListFormats(state::Scope &scope)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    return { .showMoney = scope.read(financialVisibilityProvider),
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings) };
}
