/*
 * Turns account values into display text, plus one website text into a link target. The functions
 * keep no state of their own, so the caller passes in the zone, the texts and the tax rates on
 * each call.
 */
#include "presentation/features/clients/accounts/account_detail_texts.h"

#include "core/services/timezone_service.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/clients_accounts.h"
#include "l10n/texts/team_members_contacts_accounts.h"
#include "presentation/features/clients/client_form/client_form_values.h"

#include <QRegularExpression>

#include <cmath>

using namespace Qt::StringLiterals;

QString accountDiscountText(double percentage)
{
    // A value equal to its floor has no fraction: 15.0 gives "15%", while 7.5 gives "7.5%".
    const bool whole = std::floor(percentage) == percentage;
    return QString::number(percentage, 'f', whole ? 0 : 1) + u"%"_s;
}

std::optional<QUrl> accountWebsiteUrl(const QString &website)
{
    static const QRegularExpression kScheme(u"^[A-Za-z][A-Za-z0-9+.-]*:"_s);
    const QString text = website.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QUrl url(kScheme.match(text).hasMatch() ? text : u"https://"_s + text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != u"http"_s && scheme != u"https"_s))
        return std::nullopt;
    return url;
}

QString accountDateText(const DateTime &date, const AppLocalizations &l10n, const QString &zone)
{
    // A date kept without a zone is the day it names; a moment is the user's day.
    const QDate day = date.isUtc()
        ? TimezoneService::convertToTimezone(date.toQDateTime(), zone).date()
        : date.toQDateTime().date();
    return l10n.formatShortDate(day);
}

QString accountTaxRateText(bool taxExempt, const std::optional<QString> &rateId,
    const std::optional<QList<TaxRate>> &rates, const AppLocalizations &l10n)
{
    if (taxExempt)
        return texts::taxExempt(l10n);
    if (!rateId || rateId->isEmpty())
        return texts::taxRateByAccountState(l10n);
    // Rates not yet known count as an empty list, so the loop is skipped and the id is returned.
    for (const TaxRate &rate : rates.value_or(QList<TaxRate>())) {
        if (rate.id == *rateId)
            return rate.name + u" ("_s + commissionFormText(rate.taxPercentage) + u"%)"_s;
    }
    return *rateId;
}
