/*
 * Turns amounts and dates into text for the list. invoiceListFormats() takes a snapshot of the
 * settings, so a later change needs a new one.
 */
#include "presentation/features/billing/invoice_list/invoice_list_formats.h"

#include "core/utils/icu_text.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

QString InvoiceListFormats::amount(double value, const QString &currency) const
{
    if (currency.isEmpty())
        return money.format(value, 2);
    return CurrencyFormatter::formatWithCode(currency, money.locale, value, 2);
}

QString InvoiceListFormats::invoiceAmount(double value, const QString &currency) const
{
    if (!showMoney)
        return u"••••"_s;
    return amount(value, currency);
}

QString InvoiceListFormats::date(const DateTime &value) const
{
    // A UTC moment can fall on another day for the user: 02:00 UTC on March 6 is still March 5 in
    // New York. Other values keep their day.
    const QDateTime moment
        = value.isUtc() ? value.toQDateTime().toTimeZone(zone) : value.toQDateTime();
    // Noon stands in for the time because some zones skip midnight when clocks change.
    return icutext::formatSkeleton(
        icutext::languageTag(money.locale), u"yMMMd"_s, QDateTime(moment.date(), QTime(12, 0)));
}

InvoiceListFormats invoiceListFormats(state::Scope &scope)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    InvoiceListFormats formats { .showMoney = scope.read(financialVisibilityProvider),
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings) };
    if (settings) {
        // Without settings, or with a zone name Qt doesn't know, the system's zone stays.
        const QTimeZone zone(settings->timezone.toUtf8());
        if (zone.isValid())
            formats.zone = zone;
    }
    return formats;
}
