/*
 * Turns the loosely typed follow-up settings stored on a quote into a QuoteFollowUps, and that
 * into the row's sentence. QuoteFollowUps::of() takes counts and dates either as JSON strings or
 * as bare values, and a quote without a settings object keeps the struct's defaults.
 */
#include "presentation/features/quotes/quote_page/activity/quote_follow_ups.h"

#include "core/services/date_time_format_extension.h"
#include "core/utils/time/date_format_context.h"
#include "data/models/quotes/quote.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/quote_page_project_form.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

/// The value's text form read as a whole number; 0 when it is none.
int followUpCount(const nlohmann::ordered_json &value)
{
    // The string "3" and the number 3 both give 3, while 2.5 and null (dumped as "null") fail
    // toInt and give 0.
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    bool ok = false;
    const int count = QString::fromStdString(text).toInt(&ok);
    return ok ? count : 0;
}

std::optional<DateTime> followUpDate(const nlohmann::ordered_json &value)
{
    // Without this a null would be dumped and go to the parser as the word null.
    if (value.is_null())
        return std::nullopt;
    const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
    return DateTime::parse(QString::fromStdString(text));
}

} // namespace

QuoteFollowUps QuoteFollowUps::of(const Quote &quote)
{
    QuoteFollowUps followUps;
    // The defaults have follow-ups enabled with no next date, so canToggle() is false and no
    // button appears.
    if (!quote.followUpSettings || !quote.followUpSettings->isObject())
        return followUps;
    const OpaqueJson &settings = *quote.followUpSettings;
    const nlohmann::ordered_json &enabled = settings.at("enabled");
    // Only a JSON false turns this off; null or the string "false" leaves it on.
    followUps.enabled = !(enabled.is_boolean() && !enabled.get<bool>());
    followUps.stopped = !settings.at("stopped_at").is_null();
    followUps.sent = followUpCount(settings.at("sent"));
    followUps.maximum = followUpCount(settings.at("max"));
    followUps.nextAt = followUpDate(settings.at("next_at"));
    return followUps;
}

QString quoteFollowUpsText(
    const AppLocalizations &l10n, const QuoteFollowUps &followUps, const QString &timeZone)
{
    // The company's switch comes first: a quote both disabled and stopped reads as switched off by
    // the company.
    if (!followUps.enabled)
        return texts::quoteFollowUpsCompanyOff(l10n);
    if (followUps.stopped)
        return texts::quoteFollowUpsStopped(l10n);
    const QString next = followUps.nextAt
        ? texts::quoteFollowUpsNext(l10n,
            DateTimeFormatExtension::formatShortDateInTz(followUps.nextAt->toQDateTime(),
                DateFormatContext::fromLocale({ l10n.languageCode(), l10n.countryCode() }),
                timeZone))
        : texts::quoteFollowUpsNoneLeft(l10n);
    return texts::quoteFollowUpsProgress(l10n, followUps.sent, followUps.maximum) + u" · "_s + next;
}
