/*
 * Checks which warnings a planned day, time and set of participants raise against a company's
 * calendar. Three helpers build the fixed background of work hours with a holiday, two team
 * members, and their exceptions for one day. The table rows vary only the slot and the people, and
 * compare the full list of messages, so both the wording and the order count.
 */
#include "presentation/common/calendar/forms/calendar_warnings.h"

#include "data/models/calendar/calendar_settings.h"
#include "data/models/team/member_day_override.h"
#include "data/models/team/team_member.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace calendarwarningstest {

// Monday to Saturday 08:00 to 17:00 with lunch 12:00 to 13:00; Sunday off; a holiday on
// Wednesday 2026-03-04.
CalendarSettings settings()
{
    CalendarSettings calendar;
    const WorkHours day { u"08:00"_s, u"17:00"_s, true, u"12:00"_s, u"13:00"_s };
    calendar.workHours = TextKeyMap<WorkHours>({ { u"monday"_s, day }, { u"tuesday"_s, day },
        { u"wednesday"_s, day }, { u"thursday"_s, day }, { u"friday"_s, day },
        { u"saturday"_s, { u"08:00"_s, u"17:00"_s, true, u"12:00"_s, std::nullopt } },
        { u"sunday"_s, { u"08:00"_s, u"17:00"_s, false } } });
    calendar.holidays = { Holiday { .date = u"2026-03-04"_s, .name = u"Founders day"_s } };
    return calendar;
}

// Two ids are in play: a participant number is matched to userId, and the member's own id leads on
// to the day override. Participant 7 is thus Tom, "m7", whose override says he is off.
QList<TeamMember> members()
{
    TeamMember tom;
    tom.id = u"m7"_s;
    tom.userId = u"7"_s;
    tom.user = TeamMemberUser { .id = u"7"_s, .name = u"Tom"_s };
    TeamMember sue = tom;
    sue.id = u"m8"_s;
    sue.userId = u"8"_s;
    sue.user->name = u"Sue"_s;
    return { tom, sue };
}

QList<MemberDayOverride> overrides()
{
    MemberDayOverride off;
    off.teamMemberId = u"m7"_s;
    off.date = DateTime::parse(u"2026-03-02").value();
    off.enabled = false;
    // Copied from the first override, so it falls on the same Monday, March 2.
    MemberDayOverride shorter = off;
    shorter.teamMemberId = u"m8"_s;
    shorter.enabled = true;
    shorter.start = u"10:00"_s;
    shorter.end = u"14:00"_s;
    return { off, shorter };
}

struct WarningCase {
    const char *name;
    QDate date;
    // Empty when no time is chosen yet, which leaves out the work-hours and lunch checks.
    std::optional<QTime> time;
    QList<int> participants;
    QStringList expected;
};

class CalendarWarnings : public testing::TestWithParam<WarningCase> { };

TEST_P(CalendarWarnings, ListWhatTheDialogFinds)
{
    const WarningCase &c = GetParam();
    const AppLocalizations l10n(u"en"_s);
    // Participant warnings come first, in the order the people were given, followed by those about
    // the time.
    EXPECT_EQ(calendarWarningsFor(
                  l10n, settings(), members(), overrides(), { c.date, c.time, c.participants }),
        c.expected);
}

const QDate kMonday(2026, 3, 2);

// Ranges include their start and exclude their end: 16:59 is within work hours and 17:00 is not,
// while 12:00 is lunch and 13:00 is not. A day off or a holiday silences the hour checks, so 22:00
// there gives a single message. Participant 99 matches no member and adds nothing.
INSTANTIATE_TEST_SUITE_P(Cases, CalendarWarnings,
    testing::Values(WarningCase { "FreeSlot", kMonday, QTime(9, 0), {}, {} },
        WarningCase { "SundayOnlyTheDay", QDate(2026, 3, 8), QTime(22, 0), {},
            { u"Sunday is not a work day"_s } },
        WarningCase { "HolidayOnlyTheHoliday", QDate(2026, 3, 4), QTime(22, 0), {},
            { u"This date is a holiday (Founders day)"_s } },
        WarningCase { "AtClosing", kMonday, QTime(17, 0), {},
            { u"Time is outside work hours (08:00 - 17:00)"_s } },
        WarningCase { "JustBeforeClosing", kMonday, QTime(16, 59), {}, {} },
        WarningCase { "BeforeOpening", kMonday, QTime(7, 59), {},
            { u"Time is outside work hours (08:00 - 17:00)"_s } },
        WarningCase { "LunchStart", kMonday, QTime(12, 0), {},
            { u"Time falls during lunch break (12:00 - 13:00)"_s } },
        WarningCase { "LunchOver", kMonday, QTime(13, 0), {}, {} },
        WarningCase { "BreakWithoutEnd", QDate(2026, 3, 7), QTime(12, 0), {}, {} },
        WarningCase { "NoTimeNoHourChecks", kMonday, std::nullopt, {}, {} },
        WarningCase { "ParticipantsFirst", kMonday, QTime(17, 30), { 7, 8, 99 },
            { u"Tom is off that day"_s, u"Sue only works 10:00 - 14:00 that day"_s,
                u"Time is outside work hours (08:00 - 17:00)"_s } },
        WarningCase { "ParticipantWithinOverride", kMonday, QTime(10, 0), { 8 }, {} },
        WarningCase { "OverrideOnAnotherDay", QDate(2026, 3, 3), QTime(9, 0), { 7 }, {} }),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace calendarwarningstest
