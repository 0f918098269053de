/*
 * Turns amounts, days and percentages into text, and gathers the user's settings into the one
 * value that does so. `commissionFormats` reads its providers once and watches nothing, so callers
 * ask for a fresh value whenever they draw. The two masked writers share `plainAmount` and differ
 * only in the mask.
 */
#include "presentation/features/billing/commissions/commission_formats.h"

#include "core/utils/icu_text.h"
#include "data/labels/country_labels.h"
#include "presentation/common/company/company_country.h"
#include "presentation/common/payments/display_currency.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString CommissionFormats::amount(double value) const
{
    return showMoney ? plainAmount(value) : u"***"_s;
}

QString CommissionFormats::tableAmount(double value) const
{
    return showMoney ? plainAmount(value) : u"••••"_s;
}

QString CommissionFormats::plainAmount(double value) const
{
    return money.format(value, 2);
}

QString CommissionFormats::date(const std::optional<DateTime> &value) const
{
    if (!value)
        return u"-"_s;
    // Only a UTC moment is moved to the user's zone; any other keeps its own clock. For example,
    // 02:00 UTC on March 5 is still March 4 in a zone five hours behind.
    const QDateTime moment
        = value->isUtc() ? value->toQDateTime().toTimeZone(zone) : value->toQDateTime();
    // Only the day is written, so it is rebuilt at noon, where a shift of an hour or two cannot
    // move it to a neighbouring day.
    return icutext::formatSkeleton(
        icutext::languageTag(money.locale), u"yMMMd"_s, QDateTime(moment.date(), QTime(12, 0)));
}

CommissionFormats commissionFormats(state::Scope &scope)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    const DisplayCurrency currency = displayCurrencyOf(settings);
    CommissionFormats formats { .showMoney = scope.read(financialVisibilityProvider),
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings),
        .currencyCode = currency.code,
        .currencySymbol = currency.symbol,
        .paysByPix = countrylabels::paysByPix(companyCountryCode(scope)) };
    if (settings) {
        // A zone name that Qt does not know gives an invalid zone; the system zone from the
        // struct's default then stays in place.
        const QTimeZone zone(settings->timezone.toUtf8());
        if (zone.isValid())
            formats.zone = zone;
    }
    return formats;
}

QString commissionPercentText(double percentage)
{
    // Up to 15 significant digits without trailing zeros: 10 gives "10" and then "10.0%", 2.5
    // gives "2.5%", and a sum like 0.1 + 0.2 reads "0.3%". A number in exponent form gets no ".0".
    QString text = QString::number(percentage, 'g', 15);
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += u".0"_s;
    return text + u'%';
}
