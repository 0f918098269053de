/*
 * Turns amounts and moments into display text from one set of values: `orderPageFormats` fills it
 * from the user's settings and the visibility switch, and the other methods only read it. A moment
 * first passes through `localMoment`, which settles the zone, and is then cut to a day or written
 * with its time.
 */
#include "presentation/features/orders/order_page/order_page_formats.h"

#include "core/utils/icu_text.h"
#include "core/utils/time/date_format_context.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString OrderPageFormats::amount(double value) const
{
    return showMoney ? money.format(value, 2) : u"***"_s;
}

QString OrderPageFormats::shownAmount(double value) const
{
    return money.format(value, 2);
}

OrderPageFormats OrderPageFormats::inCurrency(const QString &currency) const
{
    // Works on a copy that keeps `showMoney`, so `amount` on the result still hides figures. The
    // code is upper-cased before the lookup: "eur" is looked up as "EUR".
    OrderPageFormats formats = *this;
    formats.money.currency = AppCurrency::fromCode(currency.toUpper());
    return formats;
}

QString OrderPageFormats::amountIn(const QString &currency, double value) const
{
    return CurrencyFormatter::formatWithCode(currency, money.locale, value, 2);
}

namespace {

// The moment in the user's zone; a day sent without a time stays that day.
QDateTime localMoment(const DateTime &value, const QTimeZone &zone)
{
    // With a zone three hours behind UTC, 01:00 UTC on March 5 becomes 22:00 on March 4, and the
    // day shown is March 4.
    return value.isUtc() ? value.toQDateTime().toTimeZone(zone) : value.toQDateTime();
}

} // namespace

QString OrderPageFormats::date(const DateTime &value) const
{
    return day(localDay(value));
}

QDate OrderPageFormats::localDay(const DateTime &value) const
{
    return localMoment(value, zone).date();
}

QString OrderPageFormats::day(QDate value) const
{
    // Noon stands in for the missing time, far enough from midnight that a shift of an hour cannot
    // change the day.
    return icutext::formatSkeleton(
        icutext::languageTag(money.locale), u"yMMMd"_s, QDateTime(value, QTime(12, 0)));
}

QString OrderPageFormats::dayText(const QString &text) const
{
    // Ten characters is the length of "2027-01-31": such text is read as a plain day and never
    // meets the zone, while "2027-13-40" is no valid day and comes back unchanged.
    if (text.size() == 10) {
        const QDate value = QDate::fromString(text, Qt::ISODate);
        return value.isValid() ? day(value) : text;
    }
    const std::optional<DateTime> moment = DateTime::parse(text);
    return moment ? date(*moment) : text;
}

QString OrderPageFormats::numericDate(const DateTime &value) const
{
    return DateFormatContext(money.locale, timeFormat)
        .formatDate(QDateTime(localMoment(value, zone).date(), QTime(12, 0)));
}

QString OrderPageFormats::monthDay(const DateTime &value) const
{
    return DateFormatContext(money.locale, timeFormat)
        .formatShortDate(QDateTime(localMoment(value, zone).date(), QTime(12, 0)));
}

QString OrderPageFormats::dateTime(const DateTime &value) const
{
    return DateFormatContext(money.locale, timeFormat).formatDateTime(localMoment(value, zone));
}

OrderPageFormats orderPageFormats(state::Scope &scope)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    OrderPageFormats formats { .showMoney = scope.read(financialVisibilityProvider),
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings) };
    if (settings) {
        const QTimeZone zone(settings->timezone.toUtf8());
        // An id Qt does not know gives an invalid zone; the system zone set by default then stays.
        if (zone.isValid())
            formats.zone = zone;
        formats.timeFormat = settings->timeFormat;
    }
    return formats;
}
