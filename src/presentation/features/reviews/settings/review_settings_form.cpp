/*
 * Moves review settings between their stored shape and the form the page edits, and builds the
 * HTML snippet from the same form. fromStored replaces missing optional values with ones the form
 * can show, and settingsToSave goes the other way, turning empty texts back into none. The delay
 * stays as typed text until it is saved: delayProblem tests both its syntax and its range, while
 * settingsToSave tests only the syntax, so the range has to be checked before saving. No state is
 * kept between calls.
 */
#include "presentation/features/reviews/settings/review_settings_form.h"

#include "template_text/qstring_text.h"

#include "core/errors/app_exception.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catalog_quote_changelog_reviews_invitations.h"

using namespace Qt::StringLiterals;

namespace {

// Parses base-10 text. The flag is needed because a failed conversion returns 0, which is also a
// valid delay: "0" gives 0, while "", "1.5", "12h" and a number too large for qint64 give none.
std::optional<qint64> wholeHours(const QString &text)
{
    bool read = false;
    const qint64 hours = text.toLongLong(&read);
    if (!read)
        return std::nullopt;
    return hours;
}

QString snippetFlag(bool on)
{
    return on ? u"true"_s : u"false"_s;
}

} // namespace

// The initializers must stay in the order the struct declares its fields. Missing widget options
// become list, 5, true and true, and since settingsToSave writes them back, a save stores these
// values explicitly.
ReviewSettingsForm ReviewSettingsForm::fromStored(
    const ReviewSettings &stored, const std::optional<QString> &companyName)
{
    return {
        .placeId = stored.googlePlaceId,
        .placeName = companyName,
        .delayText = QString::number(stored.reviewRequestDelayHours),
        .subjectText = stored.reviewEmailSubject.value_or(QString()),
        .messageText = stored.reviewCustomMessage.value_or(QString()),
        .requestsOn = stored.reviewRequestEnabled,
        .minimumRating = stored.reviewMinimumRating,
        .autoTicket = stored.reviewAutoTicketEnabled,
        .widgetOn = stored.reviewWidgetEnabled,
        .widgetTheme = stored.reviewWidgetTheme,
        .widgetLayout = stored.reviewWidgetLayout.value_or(u"list"_s),
        .widgetMaxReviews = stored.reviewWidgetMaxReviews.value_or(5),
        .widgetShowRating = stored.reviewWidgetShowRating.value_or(true),
        .widgetShowDate = stored.reviewWidgetShowDate.value_or(true),
    };
}

std::optional<QString> delayProblem(const QString &delayText, const AppLocalizations &l10n)
{
    if (delayText.isEmpty())
        return texts::pleaseEnterDelay(l10n);
    // Both ends are allowed: "0" and "720" pass, while "-1", "721" and "abc" get the same message.
    const std::optional<qint64> hours = wholeHours(delayText);
    if (!hours || *hours < 0 || *hours > ReviewSettingsForm::kLongestDelayHours)
        return texts::delayValidation(l10n);
    return std::nullopt;
}

std::optional<QString> customEmailSubject(const QString &subjectText, const AppLocalizations &l10n)
{
    // Trimming comes before both tests, so a subject of spaces alone, or the default with spaces
    // around it, counts as not customised.
    const QString subject = subjectText.trimmed();
    if (subject.isEmpty() || subject == texts::reviewRequestDefaultSubject(l10n))
        return std::nullopt;
    return subject;
}

ReviewSettings settingsToSave(
    const ReviewSettingsForm &form, qint64 storedDelayHours, const AppLocalizations &l10n)
{
    qint64 delay = storedDelayHours;
    // With requests off and an empty field, a stored 48 stays 48. A typed "12" is still parsed and
    // saved with requests off, and an empty field with requests on throws.
    if (form.requestsOn || !form.delayText.isEmpty()) {
        const std::optional<qint64> typed = wholeHours(form.delayText);
        if (!typed)
            throw AppException(texts::delayValidation(l10n));
        delay = *typed;
    }
    ReviewSettings settings;
    settings.googlePlaceId = form.placeId;
    settings.reviewRequestEnabled = form.requestsOn;
    settings.reviewRequestDelayHours = delay;
    settings.reviewMinimumRating = form.minimumRating;
    settings.reviewAutoTicketEnabled = form.autoTicket;
    settings.reviewWidgetEnabled = form.widgetOn;
    // Unlike the subject, the message is not trimmed; only a completely empty text becomes none.
    settings.reviewCustomMessage
        = form.messageText.isEmpty() ? std::nullopt : std::optional(form.messageText);
    settings.reviewWidgetTheme = form.widgetTheme;
    settings.reviewWidgetLayout = form.widgetLayout;
    settings.reviewWidgetMaxReviews = form.widgetMaxReviews;
    settings.reviewWidgetShowRating = form.widgetShowRating;
    settings.reviewWidgetShowDate = form.widgetShowDate;
    settings.reviewEmailSubject = customEmailSubject(form.subjectText, l10n);
    // The form holds neither this flag nor the review URL, so both get fixed values instead of
    // something copied from the form.
    settings.canRequestReview = false;
    settings.googleReviewUrl.reset();
    return settings;
}

QString reviewWidgetSnippet(const ReviewSettingsForm &form, const std::optional<QString> &companyId,
    const QString &publicOrigin)
{
    // The values come from the stored settings and the session, which the page does not
    // control: escaped, none of them can close its attribute or the element.
    const auto attribute = [](const QString &value) { return templatetext::escapedHtml(value); };
    const QString indent = u"     "_s;
    // Each line fills its own single placeholder, so a "%1" inside a value is not substituted
    // again. The limit and the two flags can only be digits, a minus sign or true/false and need
    // no escaping. The show-date line also closes the opening tag, so new attributes belong above
    // it.
    const QStringList lines {
        u"<!-- Torvanel Reviews Widget -->"_s,
        u"<div id=\"tv-reviews-widget\" "_s,
        indent
            + u"data-company-id=\"%1\""_s.arg(attribute(companyId.value_or(u"YOUR_COMPANY_ID"_s))),
        indent + u"data-theme=\"%1\""_s.arg(attribute(form.widgetTheme)),
        indent + u"data-layout=\"%1\""_s.arg(attribute(form.widgetLayout)),
        indent + u"data-limit=\"%1\""_s.arg(form.widgetMaxReviews),
        indent + u"data-show-rating=\"%1\""_s.arg(snippetFlag(form.widgetShowRating)),
        indent + u"data-show-date=\"%1\">"_s.arg(snippetFlag(form.widgetShowDate)),
        u"</div>"_s,
        u"<script src=\"%1/widget/reviews.js\" async></script>"_s.arg(attribute(publicOrigin)),
    };
    return lines.join(u'\n');
}
