/*
 * Turns amounts and moments into the texts the invoice page shows. `invoicePageFormats` reads the
 * user's settings and money switch once into a plain value, and its methods then format from that
 * alone.
 */
#include "presentation/features/billing/invoice_page/invoice_page_formats.h"

#include "core/utils/icu_text.h"
#include "presentation/common/payments/financial_visibility_provider.h"
#include "presentation/common/settings/user_settings_provider.h"

#include "state/container.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {

QString hiddenFigure()
{
    return QStringLiteral("***");
}

} // namespace

QString InvoicePageFormats::amount(double value, const QString &currency) const
{
    if (!showMoney)
        return hiddenFigure();
    if (currency.isEmpty())
        return money.format(value, 2);
    return CurrencyFormatter::formatWithCode(currency, money.locale, value, 2);
}

QString InvoicePageFormats::date(const DateTime &value) const
{
    const QDateTime moment
        = value.isUtc() ? value.toQDateTime().toTimeZone(zone) : value.toQDateTime();
    // Only the day is printed; noon is far from both midnights, so a shift of some hours could not
    // turn it into another day.
    return icutext::formatSkeleton(
        icutext::languageTag(money.locale), u"yMMMd"_s, QDateTime(moment.date(), QTime(12, 0)));
}

QString InvoicePageFormats::dateTime(const DateTime &value) const
{
    const QDateTime moment = value.toQDateTime().toTimeZone(zone);
    const QString clock = twelveHour ? u"yMMMdhm"_s : u"yMMMdHm"_s;
    // The reading is already in the user's zone and is only relabelled as UTC: 14:30 there stays
    // 14:30.
    return icutext::formatSkeleton(icutext::languageTag(money.locale), clock,
        QDateTime(moment.date(), moment.time(), Qt::UTC));
}

InvoicePageFormats invoicePageFormats(state::Scope &scope)
{
    const std::optional<UserSettings> settings = scope.read(userSettingsProvider).valueOrNull();
    InvoicePageFormats formats { .showMoney = scope.read(financialVisibilityProvider),
        .money = CurrencyFormatter::resolve(LocaleCode::parse(u"en-US"_s), settings) };
    if (settings) {
        // An unknown zone name leaves the system's zone in place, as missing settings do.
        const QTimeZone zone(settings->timezone.toUtf8());
        if (zone.isValid())
            formats.zone = zone;
        formats.twelveHour = settings->timeFormat == u"12h";
    }
    return formats;
}
