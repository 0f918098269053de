/*
 * Turns reminders into what the dashboard shows: symbols, colours, stored names, day groups and
 * day headings. The functions keep no state and depend on their arguments, the fixed tables and,
 * for reminderDay(), the local time zone. groupRemindersByDay() relies on reminderDay() for its
 * keys, and each resulting day can then be given to reminderDayHeading() together with the current
 * date.
 */
#include "presentation/features/dashboard/reminders/reminder_display.h"

#include "core/theme/fixed_colors.h"
#include "core/utils/icu_text.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/common_labels.h"

#include <map>

using namespace Qt::StringLiterals;

QString reminderTypeIconName(ReminderType type)
{
    switch (type) {
    case ReminderType::DeadlineApproaching:
        return u"schedule"_s;
    case ReminderType::QuoteExpiring:
        return u"request_quote"_s;
    case ReminderType::FollowUp:
        return u"follow_the_signs"_s;
    case ReminderType::Overdue:
        return u"warning"_s;
    case ReminderType::ProductionDeadline:
        return u"precision_manufacturing"_s;
    case ReminderType::DesignDeadline:
        return u"architecture"_s;
    case ReminderType::InstallationReminder:
        return u"home_repair_service"_s;
    case ReminderType::MeasurementReminder:
        return u"straighten"_s;
    }
    // Reached for a value outside the enumerators. The switch has no default case, so compilers
    // that check enum switches can point out a newly added type.
    return u"schedule"_s;
}

QRgb reminderTypeColor(ReminderType type)
{
    switch (type) {
    case ReminderType::DeadlineApproaching:
        return fixedcolors::kUmber;
    case ReminderType::QuoteExpiring:
        return fixedcolors::kAmber500;
    case ReminderType::FollowUp:
        return fixedcolors::kBlue500;
    case ReminderType::Overdue:
        return fixedcolors::kBrick;
    case ReminderType::ProductionDeadline:
        return fixedcolors::kPurple500;
    case ReminderType::DesignDeadline:
        return fixedcolors::kTeal500;
    case ReminderType::InstallationReminder:
        return fixedcolors::kForest;
    case ReminderType::MeasurementReminder:
        return fixedcolors::kIndigo500;
    }
    return fixedcolors::kUmber;
}

QRgb reminderStatusColor(ReminderStatus status)
{
    switch (status) {
    case ReminderStatus::Pending:
        return fixedcolors::kUmber;
    case ReminderStatus::Sent:
        return fixedcolors::kForest;
    case ReminderStatus::Cancelled:
        return fixedcolors::kGrey500;
    case ReminderStatus::Failed:
        return fixedcolors::kBrick;
    }
    return fixedcolors::kUmber;
}

// Searches the name table for the type. An empty result means the table has no entry, and the
// filter sheet reads an empty value as "all", so a new type needs its entry.
QString reminderTypeWire(ReminderType type)
{
    for (const auto &entry : kReminderTypeNames) {
        if (entry.value == type)
            return QString::fromLatin1(entry.wire);
    }
    return {};
}

QString reminderStatusWire(ReminderStatus status)
{
    for (const auto &entry : kReminderStatusNames) {
        if (entry.value == status)
            return QString::fromLatin1(entry.wire);
    }
    return {};
}

QDate reminderDay(const DeadlineReminder &reminder)
{
    // The day depends on the local zone: 23:30 UTC on 4 May is already 5 May at UTC+2.
    return reminder.remindDate.toQDateTime().toLocalTime().date();
}

QList<ReminderDay> groupRemindersByDay(const QList<DeadlineReminder> &reminders)
{
    // The map keeps its keys sorted, which yields the days earliest first, while append()
    // preserves the received order within a day.
    std::map<QDate, QList<DeadlineReminder>> byDay;
    for (const DeadlineReminder &reminder : reminders)
        byDay[reminderDay(reminder)].append(reminder);
    QList<ReminderDay> days;
    for (auto &[day, list] : byDay)
        days.append({ day, std::move(list) });
    return days;
}

ReminderDayHeading reminderDayHeading(QDate day, QDate today, const AppLocalizations &l10n)
{
    // Positive for later days: with today on 10 May, 12 May gives 2 and 8 May gives -2.
    const qint64 offset = today.daysTo(day);
    if (offset == 0)
        return { texts::today(l10n), fixedcolors::kOrange500 };
    if (offset == 1)
        return { texts::tomorrow(l10n), fixedcolors::kBlue500 };
    if (offset == -1)
        return { texts::yesterday(l10n), fixedcolors::kGrey500 };
    // Noon keeps the date clear of clock changes around midnight, which could otherwise shift it
    // to a neighbouring day.
    const QString date
        = icutext::formatSkeleton(l10n.languageCode(), u"yMd"_s, QDateTime(day, QTime(12, 0)));
    // Yesterday has returned above, so the overdue mark starts at an offset of -2.
    if (offset < 0)
        return { date + u" ("_s + texts::overdue(l10n) + u')', fixedcolors::kRed500 };
    return { date, fixedcolors::kGrey700 };
}
