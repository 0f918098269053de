/*
 * Turns amounts, areas and dates into text from a single value that orderListFormats() fills from
 * the user's settings and the financial visibility switch. That value is a snapshot: the
 * formatting methods read only its fields, so a later change of settings shows once a new one is
 * made.
 */
#include "presentation/features/orders/shared/order_list_formats.h"

#include "core/utils/icu_text.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace orderlistformats {
namespace {

// 100 square feet times this is 9.2903, written as 9.3.
constexpr double kSquareMetresPerSquareFoot = 0.092903;
const QString kHidden = QStringLiteral("***");

} // namespace
} // namespace orderlistformats

QString OrderListFormats::amount(double value) const
{
    return showMoney ? money.format(value) : orderlistformats::kHidden;
}

QString OrderListFormats::wholeAmount(double value) const
{
    return showMoney ? money.format(value, 0) : orderlistformats::kHidden;
}

QString OrderListFormats::area(double squareFeet, const QString &sqm, const QString &sqft) const
{
    const QLocale locale = money.locale.toQLocale();
    if (metric)
        return locale.toString(squareFeet * orderlistformats::kSquareMetresPerSquareFoot, 'f', 1)
            + u' ' + sqm;
    return locale.toString(squareFeet, 'f', 1) + u' ' + sqft;
}

QString OrderListFormats::date(const DateTime &value) const
{
    // A UTC moment is moved to the user's zone first, which can change the day: 23:30 UTC on March
    // 5 is March 6 at UTC+2. Other values keep their own date.
    const QDateTime moment
        = value.isUtc() ? value.toQDateTime().toTimeZone(zone) : value.toQDateTime();
    // Noon lies twelve hours from either midnight, so a small zone difference while formatting
    // cannot shift the day.
    return icutext::formatSkeleton(
        icutext::languageTag(money.locale), u"yMMMd"_s, QDateTime(moment.date(), QTime(12, 0)));
}

QString OrderListFormats::currencySymbol() const
{
    return money.currency.symbol();
}

OrderListFormats orderListFormats(state::Scope &scope)
{
    // Without loaded settings, areas are in square feet and the zone stays the system's.
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    OrderListFormats formats { .showMoney = scope.read(financialVisibilityProvider),
        .metric = settings && settings->measurementUnit == u"metric"_s,
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings) };
    if (settings) {
        const QTimeZone zone(settings->timezone.toUtf8());
        // An unknown zone name gives an invalid zone, and the system's is kept.
        if (zone.isValid())
            formats.zone = zone;
    }
    return formats;
}
