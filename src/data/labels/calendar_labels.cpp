/*
 * Turns calendar and route values into the text shown to the user: enum values through switches
 * over catalogue entries, times and distances through the formatting helpers. Both public time
 * range functions feed one private helper, which formats the start and then picks an end from an
 * explicit time or a duration. Stop types go from the company's own label to a lookup by key,
 * which ends in the same switch as the typed values. Apart from the route status label, which
 * fetches the current catalogue itself, the functions work only from their arguments and keep no
 * state.
 */
#include "data/labels/calendar_labels.h"

#include "core/utils/numbers/distance_utils.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_records.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/invoices_payments_plans.h"
#include "l10n/texts/job_records.h"
#include "l10n/texts/permissions_roles_stages.h"
#include "l10n/texts/pipeline_project_page.h"
#include "l10n/texts/settings_home_dashboard.h"
#include "ui/pickers/clock_format.h"

using namespace Qt::StringLiterals;

namespace {

// "HH:mm" on the user's clock; a text that is no hour and minute stays as it is.
QString clockText(const QString &time)
{
    // Text after a second colon is ignored, so "09:05:30" is read as 9 and 5.
    const QStringList parts = time.split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    // value() gives an empty string for a missing part, which fails to parse, so a text without a
    // colon is handled without an index out of range.
    const int hour = parts.value(0).toInt(&hourOk);
    const int minute = parts.value(1).toInt(&minuteOk);
    if (parts.size() < 2 || !hourOk || !minuteOk)
        return time;
    return ui::timeOfDayText(hour, minute);
}

// The end of a span that starts at `start` and lasts `minutes`; nothing when the start is no
// hour and minute.
std::optional<QString> endAfter(const QString &start, qint64 minutes)
{
    // The same parsing as in clockText, but in 64 bits, so that the sum with the duration below is
    // done in the width of `minutes`.
    const QStringList parts = start.split(u':');
    bool hourOk = false;
    bool minuteOk = false;
    const qint64 hour = parts.value(0).toLongLong(&hourOk);
    const qint64 minute = parts.value(1).toLongLong(&minuteOk);
    if (parts.size() < 2 || !hourOk || !minuteOk)
        return std::nullopt;
    // Counted in minutes since midnight. For "23:30" and 90 minutes this is 1410 + 90 = 1500; 1500
    // / 60 = 25 wraps to hour 1 and 1500 % 60 leaves minute 0, so the span ends at 01:00. The date
    // change is not shown in the text.
    const qint64 end = hour * 60 + minute + minutes;
    const auto wrapped
        = [](qint64 value, qint64 modulus) { return int(((value % modulus) + modulus) % modulus); };
    return ui::timeOfDayText(wrapped(end / 60, 24), wrapped(end, 60));
}

std::optional<QString> timeRange(const std::optional<QString> &start,
    const std::optional<QString> &end, const std::optional<qint64> &duration)
{
    if (!start)
        return std::nullopt;
    const QString startText = clockText(*start);
    std::optional<QString> endText;
    // An explicit end wins even when it is no readable time: its text is then shown as sent and
    // the duration is not tried. A duration of 0 still counts as present, so "09:00" gives a span
    // that ends at its own start.
    if (end)
        endText = clockText(*end);
    else if (duration)
        endText = endAfter(*start, *duration);
    // The end is tested again because endAfter gives nothing for an unreadable start. Such a start
    // then stands alone, in the form it was sent.
    return endText ? startText + u" - "_s + *endText : startText;
}

} // namespace

QString activityTypeLabel(const AppLocalizations &l10n, ScheduledActivityType type)
{
    // There is no default label, so a compiler that checks enum switches can report an enumerator
    // added later and not handled here. Custom leaves the switch for the return at the end.
    switch (type) {
    case ScheduledActivityType::Template:
        return texts::activityTypeTemplate(l10n);
    case ScheduledActivityType::Fabrication:
        return texts::fabrication(l10n);
    case ScheduledActivityType::Layout:
        // activityKindLabel uses this same catalogue entry, so a change to its wording shows in
        // both sets of names.
        return texts::activityKindLayout(l10n);
    case ScheduledActivityType::Install:
        return texts::installation(l10n);
    case ScheduledActivityType::Invoice:
        return texts::invoicing(l10n);
    case ScheduledActivityType::Repair:
        return texts::repair(l10n);
    case ScheduledActivityType::Delivery:
        return texts::activityTypeDelivery(l10n);
    case ScheduledActivityType::Appointment:
        return texts::activityTypeAppointment(l10n);
    case ScheduledActivityType::Measurement:
        return texts::measurement(l10n);
    case ScheduledActivityType::Inspection:
        return texts::activityTypeInspection(l10n);
    case ScheduledActivityType::Removal:
        return texts::activityTypeRemoval(l10n);
    case ScheduledActivityType::Pickup:
        return texts::activityTypePickup(l10n);
    case ScheduledActivityType::Estimate:
        return texts::activityTypeEstimate(l10n);
    case ScheduledActivityType::Custom:
        break;
    }
    return texts::customPayment(l10n);
}

QString activityKindLabel(const AppLocalizations &l10n, ScheduledActivityType type)
{
    switch (type) {
    case ScheduledActivityType::Template:
        return texts::activityKindTemplate(l10n);
    case ScheduledActivityType::Fabrication:
        return texts::activityKindFabrication(l10n);
    case ScheduledActivityType::Layout:
        return texts::activityKindLayout(l10n);
    case ScheduledActivityType::Install:
        return texts::activityKindInstall(l10n);
    case ScheduledActivityType::Invoice:
        return texts::activityKindInvoice(l10n);
    case ScheduledActivityType::Repair:
        return texts::activityKindRepair(l10n);
    case ScheduledActivityType::Delivery:
        return texts::activityKindDelivery(l10n);
    case ScheduledActivityType::Appointment:
        return texts::activityKindAppointment(l10n);
    case ScheduledActivityType::Measurement:
        return texts::activityKindMeasurement(l10n);
    case ScheduledActivityType::Inspection:
        return texts::activityKindInspection(l10n);
    case ScheduledActivityType::Removal:
        return texts::activityKindRemoval(l10n);
    case ScheduledActivityType::Pickup:
        return texts::activityKindPickup(l10n);
    case ScheduledActivityType::Estimate:
        return texts::activityKindEstimate(l10n);
    case ScheduledActivityType::Custom:
        break;
    }
    // An empty string and not a general word, unlike activityTypeLabel, so a caller that lists
    // custom types needs another source for their names.
    return {};
}

QString activityStatusLabel(const AppLocalizations &l10n, ScheduledActivityStatus status)
{
    // Unassigned shares the final return with values that no case names, so the result is never
    // left undefined.
    switch (status) {
    case ScheduledActivityStatus::NotStarted:
        return texts::activityStatusNotStarted(l10n);
    case ScheduledActivityStatus::AutoSchedule:
        return texts::activityStatusAutoSchedule(l10n);
    case ScheduledActivityStatus::Scheduled:
        return texts::activityStatusScheduled(l10n);
    case ScheduledActivityStatus::Confirmed:
        return texts::activityStatusConfirmed(l10n);
    case ScheduledActivityStatus::InProgress:
        return texts::activityStatusInProgress(l10n);
    case ScheduledActivityStatus::Completed:
        return texts::orderStatusCompleted(l10n);
    case ScheduledActivityStatus::Cancelled:
        return texts::cancelled(l10n);
    case ScheduledActivityStatus::Unassigned:
        break;
    }
    return texts::activityStatusUnassigned(l10n);
}

QString activityCurrentStateLabel(const AppLocalizations &l10n, ActivityCurrentState state)
{
    // Cancelled, Completed, Confirmed, InProgress and Scheduled use the same catalogue entries as
    // activityStatusLabel, so a booking status and a live state of the same name read alike.
    // Changing an entry in one switch alone would make them differ.
    switch (state) {
    case ActivityCurrentState::Cancelled:
        return texts::cancelled(l10n);
    case ActivityCurrentState::Completed:
        return texts::orderStatusCompleted(l10n);
    case ActivityCurrentState::Working:
        return texts::activityStateWorking(l10n);
    case ActivityCurrentState::OnSite:
        return texts::activityStateOnSite(l10n);
    case ActivityCurrentState::InTransit:
        return texts::activityStateInTransit(l10n);
    case ActivityCurrentState::Overdue:
        return texts::reminderTypeOverdue(l10n);
    case ActivityCurrentState::Confirmed:
        return texts::activityStatusConfirmed(l10n);
    case ActivityCurrentState::Unconfirmed:
        return texts::activityInitialStatusUnconfirmed(l10n);
    case ActivityCurrentState::InProgress:
        return texts::activityStatusInProgress(l10n);
    case ActivityCurrentState::Scheduled:
        break;
    }
    return texts::activityStatusScheduled(l10n);
}

QString dailyRouteStatusLabel(DailyRouteStatus status)
{
    // The catalogue is fetched on each call and held in a local value for the lookups below. The
    // English one is built as the argument of value_or even when it is not needed.
    const AppLocalizations l10n = AppLocalizations::current().value_or(AppLocalizations(u"en"_s));
    switch (status) {
    case DailyRouteStatus::Draft:
        return texts::statusDraft(l10n);
    case DailyRouteStatus::Scheduled:
        return texts::activityStatusScheduled(l10n);
    case DailyRouteStatus::InProgress:
        return texts::activityStatusInProgress(l10n);
    case DailyRouteStatus::Completed:
        // A different entry from the one a completed activity uses, so the two can be worded
        // differently in a translation.
        return texts::completed(l10n);
    case DailyRouteStatus::Cancelled:
        break;
    }
    return texts::cancelled(l10n);
}

std::optional<QString> activityTimeRange(const ScheduledActivity &activity)
{
    return timeRange(activity.scheduledTime, activity.endTime, activity.durationMinutes);
}

std::optional<QString> routeStopTimeRange(const RouteStopActivity &activity)
{
    // With no end passed, the duration alone decides whether a second time is shown.
    return timeRange(activity.scheduledTime, std::nullopt, activity.durationMinutes);
}

QString routeStopTypeLabel(const AppLocalizations &l10n, const RouteStopActivity &activity)
{
    // A label of nothing but spaces counts as missing, so the stop still gets a name from its key.
    // Trimming serves only this test: a label that passes is returned with its spaces.
    if (activity.typeLabel && !activity.typeLabel->trimmed().isEmpty())
        return *activity.typeLabel;
    return activityTypeKeyLabel(l10n, activity.type);
}

QString activityTypeKeyLabel(const AppLocalizations &l10n, const QString &key)
{
    for (const auto &entry : kScheduledActivityTypeNames) {
        // Custom is skipped so that its key falls through to the return below and does not become
        // the general text for custom types. The comparison is exact and case-sensitive: "install"
        // finds the built-in name, while "Install" comes back unchanged.
        if (entry.value != ScheduledActivityType::Custom && key == QLatin1StringView(entry.wire))
            return activityTypeLabel(l10n, entry.value);
    }
    return key;
}

std::optional<QString> routeDistanceText(
    std::optional<qint64> meters, bool metric, const QLocale &numbers)
{
    // Only an absent length gives nothing; 0 metres is a measured value and is formatted.
    if (!meters)
        return std::nullopt;
    // formatDistance is given kilometres and the opposite of `metric`. Dividing by 1000.0 as a
    // double keeps the fraction, so 1500 metres go in as 1.5 and not as 1.
    return DistanceUtils::formatDistance(!metric, double(*meters) / 1000.0, numbers);
}
