/*
 * Checks how a calendar card decides what it shows and what can be tapped. faceRows picks the rows
 * from the activity, its state and the height left to the content. faceOf turns a card rectangle,
 * an activity and some facts about it into text pieces, tappable areas and an opacity, and spotAt
 * and tipAt look up a point on that face. Most tests start from withProject and change one thing
 * at a time. The last one covers the day rule that names a participant who is off.
 */
#include "presentation/features/calendar/widgets/calendar_card_face.h"
#include "presentation/features/calendar/widgets/calendar_day_rules.h"

#include "data/models/clients/client.h"
#include "l10n/app_localizations.h"

#include <gtest/gtest.h>

#include <QLocale>

using namespace Qt::StringLiterals;

namespace calendarcardfacetest {

using calendarcard::FaceRows;
using calendarcard::InfoRow;
using calendarcard::Spot;
using State = ActivityCurrentState;

User person(const QString &id, const QString &name)
{
    User user;
    user.id = id;
    user.name = name;
    return user;
}

// An activity of a project with every row's data, as far as `full` asks.
ScheduledActivity withProject(bool clientName, bool code = true)
{
    ScheduledActivity activity;
    activity.id = u"a1"_s;
    // The day-off test at the end counts on this date: its overrides match or miss 2024-10-16.
    activity.scheduledDate = DateTime::parse(u"2024-10-16"_s);
    activity.scheduledTime = u"09:00"_s;
    activity.durationMinutes = 60;
    Project project;
    project.title = u"Oak kitchen"_s;
    if (code)
        project.code = u"K-12"_s;
    project.salesperson = person(u"9"_s, u"Rita"_s);
    Client client;
    // An empty client name is what drops the Project row; the account name stays, so the Account
    // row is expected either way.
    client.name = clientName ? u"Dora"_s : QString();
    client.accountName = u"Dora Ltd"_s;
    project.client = client;
    activity.project = project;
    activity.address = u"1 Elm St"_s;
    // The number and the user's id "5" stand for the same person, so a test that wants nobody
    // assigned clears both fields.
    activity.assignedTo = 5;
    activity.assignedUser = person(u"5"_s, u"Bo"_s);
    activity.notes = u"Bring **the** ladder"_s;
    return activity;
}

TEST(CalendarCardFace, RowsFollowTheHeightLeftToTheContent)
{
    struct Case {
        const char *name;
        ScheduledActivity activity;
        // Passed beside the activity and not read from it, so the same activity can be tried in
        // several states.
        State state;
        // Height left to the content, 6 px less than the card heights in the case names: a 45 px
        // card leaves 39.
        double height;
        bool compact;
        QList<InfoRow> info;
        bool people;
        bool notes;
    };
    // Lists are compared with their order, so the rows must stand here in the order faceRows gives
    // them.
    const QList<InfoRow> allButProject { InfoRow::Code, InfoRow::Account, InfoRow::Address,
        InfoRow::Salesperson };
    const QList<InfoRow> all { InfoRow::Code, InfoRow::Account, InfoRow::Address, InfoRow::Project,
        InfoRow::Salesperson };
    ScheduledActivity noCode = withProject(true, false);
    // Has no project and nobody assigned, yet the people row is still expected. With no info rows
    // to place, the notes already fit at 76 px.
    ScheduledActivity bare;
    bare.notes = u"Call first"_s;
    // At 94 px the five info rows use up the room for the people; one row fewer lets them in,
    // while a state row costs the last info row, Salesperson. At 46 px the code takes the only
    // free place, and without a code the people row fits although Account still does not.
    const Case cases[] = {
        { "a 45 px card is one line", withProject(true), State::Scheduled, 39, true, {}, false,
            false },
        { "a 46 px card is a column", withProject(true), State::Scheduled, 40, false, {}, false,
            false },
        { "100 px: every row with data, no people", withProject(true), State::Scheduled, 94, false,
            all, false, false },
        { "without the project row, four rows leave room for the people", withProject(false),
            State::Scheduled, 94, false, allButProject, true, false },
        { "the overflow sheet's 52 px: the code alone", withProject(true), State::Scheduled, 46,
            false, { InfoRow::Code }, false, false },
        { "without a code, the people row instead", noCode, State::Scheduled, 46, false, {}, true,
            false },
        { "a state row moves every threshold down", withProject(true), State::InTransit, 94, false,
            { InfoRow::Code, InfoRow::Account, InfoRow::Address, InfoRow::Project }, false, false },
        { "the notes come after the people", withProject(true), State::Scheduled, 158, false, all,
            true, true },
        { "without a project the base is 15", bare, State::Scheduled, 76, false, {}, true, true },
        { "one pixel short of the notes", bare, State::Scheduled, 75, false, {}, true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const FaceRows rows = calendarcard::faceRows(c.activity, c.state, c.height);
        EXPECT_EQ(rows.compact, c.compact);
        EXPECT_EQ(rows.info, c.info);
        EXPECT_EQ(rows.people, c.people);
        EXPECT_EQ(rows.notes, c.notes);
    }
}

TEST(CalendarCardFace, TheStateChipSitsByTheStateAndConfirmsOnlyWhatWaits)
{
    struct Case {
        State state;
        ScheduledActivityStatus status;
        bool inTimeRow;
        bool ownRow;
        bool confirms;
    };
    // The state chooses the chip's place: beside the time for Unconfirmed and Confirmed, on a row
    // of its own for InTransit and Completed, and nowhere for Scheduled. Confirming depends on the
    // status too, which is why both are given.
    const Case cases[] = {
        { State::Scheduled, ScheduledActivityStatus::NotStarted, false, false, false },
        { State::Unconfirmed, ScheduledActivityStatus::NotStarted, true, false, true },
        { State::Confirmed, ScheduledActivityStatus::NotStarted, true, false, false },
        { State::InTransit, ScheduledActivityStatus::NotStarted, false, true, false },
        { State::Completed, ScheduledActivityStatus::Completed, false, true, false },
        // Waiting, but no longer open to a confirmation.
        { State::Unconfirmed, ScheduledActivityStatus::Cancelled, true, false, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.state));
        ScheduledActivity activity = withProject(true);
        activity.status = c.status;
        // A height of 94 is well above the 40 at which the column layout starts, so the compact
        // form does not interfere.
        const FaceRows rows = calendarcard::faceRows(activity, c.state, 94);
        EXPECT_EQ(rows.stateInTimeRow, c.inTimeRow);
        EXPECT_EQ(rows.stateRow, c.ownRow);
        EXPECT_EQ(rows.chipConfirms, c.confirms);
    }
}

TEST(CalendarCardFace, TextIsBlackOnLightColoursAndWhiteOnDarkOnes)
{
    // Comparing rgba() takes in the alpha: the black is slightly see-through at 0xDD, or 221 of
    // 255, while the white is opaque.
    EXPECT_EQ(calendarcard::foregroundOn(QColor(0xFFFFC107)).rgba(), qRgba(0, 0, 0, 0xDD));
    EXPECT_EQ(calendarcard::foregroundOn(QColor(0xFF607D8B)).rgba(), qRgba(255, 255, 255, 255));
}

TEST(CalendarCardFace, FlagsAndSpotsFollowTheActivity)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    // At 100 px the five info rows leave no room for the people, so no People area is expected in
    // the lists below.
    const QRectF card(0, 0, 160, 100);
    const auto spots
        = [&](const ScheduledActivity &activity, const calendarcard::CardFacts &facts) {
              // Collects the areas in the order faceOf lists them, so a comparison checks order
              // and absence as well as presence.
              QList<Spot> found;
              for (const auto &area : calendarcard::faceOf(card, activity, facts, l10n).areas)
                  found.append(area.spot);
              return found;
          };
    ScheduledActivity assigned = withProject(true);
    ScheduledActivity unassigned = withProject(true);
    unassigned.assignedTo.reset();
    unassigned.assignedUser.reset();
    ScheduledActivity completed = unassigned;
    completed.status = ScheduledActivityStatus::Completed;
    // The second fact is the name of the person who is off that day; left empty, it raises no
    // day-off flag.
    const calendarcard::CardFacts off { State::Scheduled, u"Bo"_s };
    const calendarcard::CardFacts waiting { State::Unconfirmed, {} };
    EXPECT_EQ(spots(assigned, {}), (QList<Spot> { Spot::Time }));
    EXPECT_EQ(spots(unassigned, off), (QList<Spot> { Spot::DayOff, Spot::Unassigned, Spot::Time }));
    EXPECT_EQ(spots(assigned, waiting), (QList<Spot> { Spot::Time, Spot::StateChip }));
    // A completed activity has neither the day-off flag nor the unassigned mark.
    EXPECT_EQ(spots(completed, off), (QList<Spot> { Spot::Time }));
    // Dimmed with default facts, so the activity's completed status is enough.
    EXPECT_DOUBLE_EQ(calendarcard::faceOf(card, completed, {}, l10n).opacity, 0.65);

    // The point (8, 8) hits the day-off flag at the top left, (6, 94) the unassigned mark at the
    // bottom left, and (120, 50) nothing that has a tip. Bo's name comes from the facts, since the
    // activity itself has nobody assigned.
    const calendarcard::CardFace face = calendarcard::faceOf(card, unassigned, off, l10n);
    EXPECT_EQ(
        calendarcard::tipAt(face, QPointF(8, 8), unassigned, off, l10n), u"Bo is off that day"_s);
    EXPECT_EQ(calendarcard::tipAt(face, QPointF(6, 94), unassigned, off, l10n),
        u"Unassigned — Select Participants"_s);
    EXPECT_TRUE(calendarcard::tipAt(face, QPointF(120, 50), unassigned, off, l10n).isEmpty());
}

TEST(CalendarCardFace, TheGoogleMarkSitsInTheBottomRightCornerAndOpensTheEventsPage)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    ScheduledActivity activity = withProject(true);
    activity.participants = { person(u"5"_s, u"Bo"_s) };
    activity.googleHtmlLink = u"https://calendar.google.com/event?eid=g1"_s;
    // On a 104 px card of the all-day strip and on a low one of the grid.
    for (const QRectF &card : { QRectF(10, 20, 120, 104), QRectF(0, 0, 90, 30) }) {
        SCOPED_TRACE(card.height());
        const calendarcard::CardFace face = calendarcard::faceOf(card, activity, {}, l10n);
        // QRectF::bottomRight() is the exact corner: the first card gives (130, 124), so the mark
        // is looked for at (121, 115). That card's offset from the origin shows that spots use the
        // same coordinates as the card.
        const QPointF mark = card.bottomRight() - QPointF(9, 9);
        EXPECT_EQ(calendarcard::spotAt(face, mark), Spot::GoogleLink);
        EXPECT_EQ(calendarcard::tipAt(face, mark, activity, {}, l10n), u"Google Calendar"_s);
        // The mark's area is small: a point 1 px in from the corner is outside it, and so is one
        // 17 px in from the right edge.
        EXPECT_NE(calendarcard::spotAt(face, card.bottomRight() - QPointF(1, 1)), Spot::GoogleLink);
        EXPECT_NE(
            calendarcard::spotAt(face, card.bottomRight() - QPointF(17, 9)), Spot::GoogleLink);
    }
    EXPECT_EQ(
        calendarcard::actionFor(Spot::GoogleLink, false), calendarcard::CardAction::OpenGoogleLink);
    activity.googleHtmlLink.reset();
    const calendarcard::CardFace plain
        = calendarcard::faceOf(QRectF(0, 0, 120, 104), activity, {}, l10n);
    // The point (111, 95) is again 9 px in from the corner of a 120 by 104 card, so only the
    // missing link makes the difference.
    EXPECT_NE(calendarcard::spotAt(plain, QPointF(111, 95)), Spot::GoogleLink);
}

TEST(CalendarCardFace, TheCardsPeopleRowIsTappableWhenItHasNames)
{
    const AppLocalizations l10n { QLocale(QLocale::English) };
    ScheduledActivity activity = withProject(true);
    activity.participants = { person(u"5"_s, u"Bo"_s), person(u"6"_s, u"Cy"_s) };
    // A 200 px card leaves more than the 158 px at which info rows, people and notes all fit, so
    // the people row cannot drop out for lack of room.
    const calendarcard::CardFace tall
        = calendarcard::faceOf(QRectF(0, 0, 160, 200), activity, {}, l10n);
    EXPECT_TRUE(std::any_of(tall.areas.begin(), tall.areas.end(),
        [](const auto &area) { return area.spot == Spot::People; }));
    bool named = false;
    // The names are looked for as one joined text, in the order of the participants.
    for (const calendarcard::Piece &piece : tall.pieces)
        named = named || piece.text == u"Bo, Cy"_s;
    EXPECT_TRUE(named);
}

TEST(CalendarCardFace, AParticipantIsOffOnADisabledOverrideOfTheActivitysDay)
{
    const auto member = [](const QString &id, const QString &userId) {
        TeamMember entry;
        entry.id = id;
        entry.userId = userId;
        return entry;
    };
    const auto override = [](const QString &memberId, const QString &date, bool enabled) {
        MemberDayOverride entry;
        entry.teamMemberId = memberId;
        // The parsed date is dereferenced unchecked, so the dates given to this helper must be
        // valid.
        entry.date = *DateTime::parse(date);
        entry.enabled = enabled;
        return entry;
    };
    // Overrides carry a member id and participants a user id, so the members link the two: user 6
    // is m2, and an override on m2 speaks for Cy.
    const QList<TeamMember> members { member(u"m1"_s, u"5"_s), member(u"m2"_s, u"6"_s) };
    struct Case {
        const char *name;
        QList<MemberDayOverride> overrides;
        QString off;
    };
    // In the last case Cy's override is listed first, yet Bo is the answer: the order of the
    // participants decides, not that of the overrides.
    const Case cases[] = {
        { "off that day", { override(u"m2"_s, u"2024-10-16"_s, false) }, u"Cy"_s },
        { "off another day of the week", { override(u"m2"_s, u"2024-10-17"_s, false) }, {} },
        { "working that day", { override(u"m2"_s, u"2024-10-16"_s, true) }, {} },
        { "the first participant off wins",
            { override(u"m2"_s, u"2024-10-16"_s, false),
                override(u"m1"_s, u"2024-10-16"_s, false) },
            u"Bo"_s },
    };
    ScheduledActivity activity = withProject(true);
    // User 7 has no member entry, so no override can reach that participant.
    activity.participants
        = { person(u"5"_s, u"Bo"_s), person(u"6"_s, u"Cy"_s), person(u"7"_s, u"Not a member"_s) };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(participantOffOnDay(activity, members, c.overrides), c.off);
    }
    // Without a date there is no day to match; the same overrides name Cy on the dated activity.
    ScheduledActivity undated = activity;
    undated.scheduledDate.reset();
    EXPECT_TRUE(participantOffOnDay(undated, members, cases[0].overrides).isEmpty());
}

} // namespace calendarcardfacetest
