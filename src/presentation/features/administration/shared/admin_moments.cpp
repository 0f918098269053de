#include "presentation/features/administration/shared/admin_moments.h"

#include "core/providers/shared_state_providers.h"
#include "core/utils/icu_text.h"
#include "core/utils/time/app_clock.h"
#include "core/utils/time/date_time.h"
#include "core/utils/time/time_ago.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quickbooks_chat_onboarding_orders.h"
#include "presentation/common/payments/payment_sheet_parts.h"

#include "state/container.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<DateTime> momentOf(const std::optional<QString> &text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return DateTime::parse(*text);
}

} // namespace

std::optional<QString> adminDayText(
    state::Scope &scope, const AppLocalizations &l10n, const std::optional<QString> &moment)
{
    const std::optional<DateTime> at = momentOf(moment);
    if (!at)
        return std::nullopt;
    const PaymentClock clock = paymentClockOf(scope, l10n);
    const QDateTime there = at->toQDateTime().toTimeZone(clock.zone);
    return paymentDateText(l10n, u"yMMMd"_s, QDateTime(there.date(), there.time()));
}

QString adminTimeOfDayText(state::Scope &scope, const AppLocalizations &l10n, const QDateTime &at)
{
    const PaymentClock clock = paymentClockOf(scope, l10n);
    const QDateTime there = at.toTimeZone(clock.zone);
    return icutext::formatSkeleton(
        clock.format.languageTag(), u"Hms"_s, QDateTime(there.date(), there.time()));
}

std::optional<QString> adminTimeAgoText(
    state::Scope &scope, const AppLocalizations &l10n, const std::optional<QString> &moment)
{
    const std::optional<DateTime> at = momentOf(moment);
    if (!at)
        return std::nullopt;
    const QDateTime now = scope.read(appClockProvider)->now();
    return timeAgo(at->toQDateTime(), now, texts::timeagoLocale(l10n));
}
