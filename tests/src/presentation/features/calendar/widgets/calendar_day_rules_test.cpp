/*
 * Builds small calendar days in memory and checks the rules that turn them into conflicts, day
 * labels, names of people who are off, and rows per person. The two builders at the top fill in
 * just the fields the rules look at, and the tests compare plain ids, names and texts. Rows are
 * flattened to strings, so one comparison covers both the order of the people and the order of
 * their stops. The tests share no state and need no window.
 */
#include "presentation/features/calendar/widgets/calendar_day_rules.h"
#include "presentation/features/calendar/widgets/person_board.h"

#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace calendardayrulestest {

// An empty name falls back to one made from the id, so user("5") is called "User 5".
User user(const QString &id, const QString &name = {})
{
    User person;
    person.id = id;
    person.name = name.isEmpty() ? u"User "_s + id : name;
    return person;
}

// Date, type and status keep their defaults; a test that needs another status sets it on the
// returned copy.
ScheduledActivity stop(const QString &id, std::optional<QString> time,
    std::optional<qint64> minutes, std::optional<qint64> assignedTo, QList<User> participants = {})
{
    ScheduledActivity activity;
    activity.id = id;
    activity.scheduledTime = std::move(time);
    activity.durationMinutes = minutes;
    activity.assignedTo = assignedTo;
    // The number and the user must name the same person: 5 gives a user with id "5", the same id
    // that a participant built by user("5") has.
    if (assignedTo)
        activity.assignedUser = user(QString::number(*assignedTo));
    activity.participants = std::move(participants);
    return activity;
}

// Ordering comes first, so a case may list its stops in any order, as the zero minutes case does
// with 09:00 before 08:30.
QSet<QString> conflictsOf(const QList<ScheduledActivity> &activities)
{
    return detectDayConflicts(orderedDayActivities(activities));
}

TEST(CalendarDayRules, ConflictsAreOverlapsOfOnePersonsStops)
{
    struct Case {
        const char *name;
        QList<ScheduledActivity> day;
        QSet<QString> conflicts;
    };
    // An end is exclusive: 09:00 plus 60 minutes ends at 10:00 and leaves a 10:00 start free,
    // while a start at 09:59 clashes. A stop belongs to its assignee and to its participants
    // alike, so participant 6 of one clashes with assignee 6 of the other. An id such as "crew", a
    // missing time, a missing length and a length of zero all keep a stop out, even with 09:00
    // inside the other stop's 08:30 to 09:30.
    const Case cases[] = {
        { "one ends as the next starts",
            { stop(u"a"_s, u"09:00"_s, 60, 5), stop(u"b"_s, u"10:00"_s, 30, 5) }, {} },
        { "one minute of overlap",
            { stop(u"a"_s, u"09:00"_s, 60, 5), stop(u"b"_s, u"09:59:00"_s, 30, 5) },
            { u"a"_s, u"b"_s } },
        { "three that all overlap count as three",
            { stop(u"a"_s, u"09:00"_s, 120, 5), stop(u"b"_s, u"09:30"_s, 60, 5),
                stop(u"c"_s, u"10:00"_s, 30, 5) },
            { u"a"_s, u"b"_s, u"c"_s } },
        { "other people", { stop(u"a"_s, u"09:00"_s, 60, 5), stop(u"b"_s, u"09:30"_s, 60, 6) },
            {} },
        { "a shared participant",
            { stop(u"a"_s, u"09:00"_s, 60, std::nullopt, { user(u"5"_s), user(u"6"_s) }),
                stop(u"b"_s, u"09:30"_s, 60, 6) },
            { u"a"_s, u"b"_s } },
        { "a participant whose id is no number",
            { stop(u"a"_s, u"09:00"_s, 60, std::nullopt, { user(u"crew"_s) }),
                stop(u"b"_s, u"09:30"_s, 60, std::nullopt, { user(u"crew"_s) }) },
            {} },
        { "no length",
            { stop(u"a"_s, u"09:00"_s, std::nullopt, 5), stop(u"b"_s, u"09:00"_s, 60, 5) }, {} },
        { "no time", { stop(u"a"_s, std::nullopt, 60, 5), stop(u"b"_s, u"09:00"_s, 60, 5) }, {} },
        { "zero minutes", { stop(u"a"_s, u"09:00"_s, 0, 5), stop(u"b"_s, u"08:30"_s, 60, 5) }, {} },
    };
    // The name is printed with a failure, since the sets of ids alone would not tell the cases
    // apart.
    for (const Case &c : cases)
        EXPECT_EQ(conflictsOf(c.day), c.conflicts) << c.name;
}

TEST(CalendarDayRules, TheDayLabelNamesTheNeighbouringDaysOnly)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // 3 November 2024: the clocks go back in much of America.
    const QDate today(2024, 11, 2);
    EXPECT_EQ(calendarDayLabel(l10n, today, today), u"Today"_s);
    // The step from 2 to 3 November counts calendar days, so a day that lasts 25 hours is still
    // one day on.
    EXPECT_EQ(calendarDayLabel(l10n, today.addDays(1), today), u"Tomorrow"_s);
    EXPECT_EQ(calendarDayLabel(l10n, today.addDays(-1), today), u"Yesterday"_s);
    // Two days away there is no word for the day, and the label is empty.
    EXPECT_EQ(calendarDayLabel(l10n, today.addDays(2), today), QString());
}

TEST(CalendarDayRules, AMemberIsOffOnADisabledOverrideOfTheDay)
{
    // The account is set even for a nameless member, so member 3 has a user whose name is empty
    // rather than no user.
    const auto member = [](const QString &id, const QString &name) {
        TeamMember entry;
        entry.id = id;
        TeamMemberUser account;
        account.name = name;
        entry.user = account;
        return entry;
    };
    // The parsed date is dereferenced at once, so the text passed in has to be a valid date.
    const auto override = [](const QString &memberId, const QString &date, bool enabled) {
        MemberDayOverride entry;
        entry.teamMemberId = memberId;
        entry.date = *DateTime::parse(date);
        entry.enabled = enabled;
        return entry;
    };
    const QList<TeamMember> members { member(u"1"_s, u"bea"_s), member(u"2"_s, u"Zed"_s),
        member(u"3"_s, {}), member(u"4"_s, u"Ana"_s) };
    // Member 2 has both an enabled and a disabled entry for the 16th, and the disabled one is
    // enough to be off. Member 4 is off on the 17th alone and must not show up a day early.
    const QList<MemberDayOverride> overrides {
        override(u"1"_s, u"2024-10-16"_s, false),
        override(u"2"_s, u"2024-10-16"_s, true),
        override(u"2"_s, u"2024-10-16"_s, false),
        override(u"3"_s, u"2024-10-16"_s, false),
        override(u"4"_s, u"2024-10-17"_s, false),
    };
    // Capitals first; a nameless member is off but not named.
    EXPECT_EQ(membersOffOnDate(members, overrides, QDate(2024, 10, 16)),
        (QStringList { u"Zed"_s, u"bea"_s }));
    EXPECT_TRUE(membersOffOnDate(members, overrides, QDate(2024, 10, 18)).isEmpty());
}

// Writes each row as the name and the ids of its stops, for example "Eva: shared,untimed".
QStringList rowsOf(const PersonBoard &board)
{
    QStringList rows;
    for (const PersonBoardRow &row : board.rows) {
        QStringList stops;
        for (const ScheduledActivity &activity : row.stops)
            stops.append(activity.id);
        rows.append(row.person.name + u": "_s + stops.join(u','));
    }
    return rows;
}

TEST(PersonBoard, RowsFollowTheAssigneesAndThePersonFilter)
{
    const QList<User> both { user(u"5"_s, u"Eva"_s), user(u"6"_s, u"Fay"_s) };
    // Were this cancelled stop counted, "x" would appear in Eva's row at 08:00, ahead of her
    // shared stop at 10:00.
    ScheduledActivity cancelled = stop(u"x"_s, u"08:00"_s, 60, 5);
    cancelled.status = ScheduledActivityStatus::Cancelled;
    ScheduledActivity untimed = stop(u"untimed"_s, std::nullopt, 60, 5);
    // The builder would have called this person "User 5"; the same id now carries the name Eva in
    // both of her stops.
    untimed.assignedUser = both.first();
    const QList<ScheduledActivity> day { stop(u"shared"_s, u"10:00"_s, 60, std::nullopt, both),
        untimed, stop(u"nobody"_s, u"11:00"_s, 60, std::nullopt), cancelled,
        stop(u"g"_s, u"07:00"_s, 60, std::nullopt, { user(u"7"_s, u"Gil"_s) }) };
    // Gil comes first because he starts at 07:00, and Eva and Fay, who both start at 10:00, follow
    // by name. A stop with two participants appears in both rows, and one without a time goes
    // after the timed ones.
    const PersonBoard all = buildPersonBoard(day, {});
    EXPECT_EQ(
        rowsOf(all), (QStringList { u"Gil: g"_s, u"Eva: shared,untimed"_s, u"Fay: shared"_s }));
    // An assertion, because first() below needs a list that is not empty.
    ASSERT_EQ(all.unassigned.size(), 1);
    EXPECT_EQ(all.unassigned.first().id, u"nobody"_s);
    // A filtered person keeps the shared stop to herself; a stop of none of them stays whole.
    EXPECT_EQ(rowsOf(buildPersonBoard(day, { u"5"_s })),
        (QStringList { u"Gil: g"_s, u"Eva: shared,untimed"_s }));
}

TEST(PersonBoard, PeopleWhoStartTogetherAreOrderedByName)
{
    // Both start at 08:00, so the name decides, and capitals sort before small letters: "Zoe"
    // precedes "adam" although adam was passed in first.
    const PersonBoard board = buildPersonBoard(
        { stop(u"a"_s, u"08:00"_s, 60, std::nullopt, { user(u"1"_s, u"adam"_s) }),
            stop(u"b"_s, u"08:00"_s, 60, std::nullopt, { user(u"2"_s, u"Zoe"_s) }) },
        {});
    EXPECT_EQ(rowsOf(board), (QStringList { u"Zoe: b"_s, u"adam: a"_s }));
}

TEST(PersonBoard, TheStopsTitleIsCodeAndClientElseTheProjectsTitle)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    struct Case {
        std::optional<QString> code;
        std::optional<QString> title;
        QString heading;
        QString second;
    };
    // A code of blanks counts as no code. The project's title then moves up into the heading, and
    // the second text stays empty instead of repeating it.
    const Case cases[] = {
        { u"K-12"_s, u"Oak kitchen"_s, u"K-12"_s, u"Oak kitchen"_s },
        { u"  "_s, u"Oak kitchen"_s, u"Oak kitchen"_s, QString() },
        { std::nullopt, std::nullopt, u"No project"_s, QString() },
    };
    for (const Case &c : cases) {
        // Without a start time the stop reads as all day, even though it has a length of 60
        // minutes.
        ScheduledActivity activity = stop(u"a"_s, std::nullopt, 60, 5);
        Project project;
        project.code = c.code;
        project.title = c.title;
        activity.project = project;
        const PersonStopTexts texts = personStopTexts(l10n, activity, PersonBoard {});
        EXPECT_EQ(texts.title, c.heading);
        EXPECT_EQ(texts.projectTitle, c.second);
        EXPECT_EQ(texts.time, u"All Day"_s);
    }
}

} // namespace calendardayrulestest
