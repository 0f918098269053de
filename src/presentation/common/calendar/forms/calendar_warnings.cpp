/*
 * Checks one planned booking against the participants' day overrides and the company's calendar
 * settings, and returns the texts to show. Participant warnings are collected first and do not
 * stop the search; among the company checks, a day without work or a holiday ends it, because the
 * hours no longer matter. Times are compared as minutes since midnight. Clock texts that do not
 * parse raise no warning, whereas a weekday without an entry counts as a day without work.
 */
#include "presentation/common/calendar/forms/calendar_warnings.h"

#include "data/models/calendar/calendar_settings.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// Monday stands first because QDate::dayOfWeek() gives 1 for Monday, so the day minus one is the
// index.
const QStringList kWeekdayKeys { u"monday"_s, u"tuesday"_s, u"wednesday"_s, u"thursday"_s,
    u"friday"_s, u"saturday"_s, u"sunday"_s };

// Minutes since midnight of an "HH:mm" text; none when it does not read.
std::optional<int> minutesOf(const QString &text)
{
    // Only the first five characters count: 08:30:00 reads as 08:30 and gives 510.
    const QTime time = QTime::fromString(text.left(5), u"HH:mm"_s);
    if (!time.isValid())
        return std::nullopt;
    return time.hour() * 60 + time.minute();
}

// The range is half open: for 08:00 to 16:00, minute 480 is inside and minute 960 is outside. If
// either text does not parse the answer is false, so no warning follows.
bool outside(int minute, const QString &start, const QString &end)
{
    const auto from = minutesOf(start);
    const auto to = minutesOf(end);
    return from && to && (minute < *from || minute >= *to);
}

void addParticipantWarnings(QStringList &warnings, const AppLocalizations &l10n,
    const QList<TeamMember> &members, const QList<MemberDayOverride> &overrides,
    const WarningCheck &check)
{
    for (const int participant : check.participantIds) {
        const QString userId = QString::number(participant);
        // Participants come as user ids while overrides refer to the member's own id, hence two
        // lookups. A participant missing from the list is passed over.
        const auto member = std::find_if(members.begin(), members.end(),
            [&](const TeamMember &candidate) { return candidate.userId == userId; });
        if (member == members.end())
            continue;
        const auto day = std::find_if(
            overrides.begin(), overrides.end(), [&](const MemberDayOverride &candidate) {
                return candidate.teamMemberId == member->id
                    && candidate.date.toIsoDate() == check.date.toString(Qt::ISODate);
            });
        if (day == overrides.end())
            continue;
        const QString name = member->user ? member->user->name : QString();
        if (!day->enabled) {
            warnings.append(texts::participantDayOff(l10n, name));
            // A day off makes the hours irrelevant, so one entry in the participant list adds at
            // most one warning.
            continue;
        }
        if (check.time && day->start && day->end
            && outside(check.time->hour() * 60 + check.time->minute(), *day->start, *day->end))
            warnings.append(texts::participantOutsideWorkHours(l10n, name, *day->start, *day->end));
    }
}

} // namespace

QStringList calendarWarningsFor(const AppLocalizations &l10n, const CalendarSettings &settings,
    const QList<TeamMember> &members, const QList<MemberDayOverride> &overrides,
    const WarningCheck &check)
{
    QStringList warnings;
    // An invalid date has to leave here: dayOfWeek() gives 0 for it, and the index below would
    // become -1.
    if (!check.date.isValid())
        return warnings;
    addParticipantWarnings(warnings, l10n, members, overrides, check);
    const WorkHours *hours = settings.workHours.value(kWeekdayKeys.at(check.date.dayOfWeek() - 1));
    if (!hours || !hours->enabled) {
        const QLocale locale(l10n.languageCode());
        warnings.append(texts::dayNotWorkDay(l10n, locale.toString(check.date, u"dddd"_s)));
        return warnings;
    }
    const QString day = check.date.toString(u"yyyy-MM-dd"_s);
    for (const Holiday &holiday : settings.holidays) {
        if (holiday.date == day) {
            warnings.append(texts::dateIsHoliday(l10n, holiday.name));
            return warnings;
        }
    }
    if (!check.time)
        return warnings;
    const int minute = check.time->hour() * 60 + check.time->minute();
    if (outside(minute, hours->start, hours->end))
        warnings.append(texts::timeOutsideWorkHours(l10n, hours->start, hours->end));
    // The break is half open too: from 12:00 to 12:30, minute 720 warns and minute 750 does not.
    if (hours->breakStart && hours->breakEnd) {
        const auto from = minutesOf(*hours->breakStart);
        const auto to = minutesOf(*hours->breakEnd);
        if (from && to && minute >= *from && minute < *to)
            warnings.append(
                texts::timeDuringLunchBreak(l10n, *hours->breakStart, *hours->breakEnd));
    }
    return warnings;
}
