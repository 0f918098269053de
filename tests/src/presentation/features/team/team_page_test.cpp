/*
 * Checks the parts of the team page without a backend: the number of columns, the grid of cards,
 * the expiry of invitations, the department colour, the member actions and the layout of a single
 * card. The grid paints its cards instead of holding a widget for each, so tests ask it for
 * cardRect() and cardLayout() and send clicks to the grid itself. A card's layout counts from the
 * card's own corner and has to be moved by the card's rect before it is used in the grid. Actions
 * are optional callbacks, and those that are set decide what the menu offers.
 */
#include "presentation/features/team/team_page/pending_invitations_section.h"
#include "presentation/features/team/team_page/team_grid.h"
#include "presentation/features/team/team_page/team_member_card.h"
#include "presentation/features/team/team_page/team_member_grid.h"

#include "l10n/app_localizations.h"

#include "support/when_shown.h"

#include "ui/popup_menu.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace teampagetest {

TEST(TeamGrid, GivesOneColumnPerFiveHundredPixelsFromOneToFour)
{
    // The width is divided by 500 without a remainder, then held between 1 and 4: 450 gives 0 and
    // becomes 1, 1499 gives 2, and 3000 gives 6 and becomes 4.
    const std::pair<int, int> cases[] { { 450, 1 }, { 999, 1 }, { 1000, 2 }, { 1499, 2 },
        { 2000, 4 }, { 3000, 4 } };
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(teamGridColumns(width), columns) << width;
}

// Role, facility and department keep their defaults, so a test that needs them sets them on the
// result.
TeamMember teamMember(const QString &id, const QString &name)
{
    TeamMember member;
    member.id = id;
    member.user = TeamMemberUser { .id = id, .name = name, .email = id + u"@shop.com"_s };
    return member;
}

TEST(TeamGrid, FiveCardsInThreeColumnsLeaveTheLastRowWithAnEmptyCell)
{
    QList<TeamMemberGridEntry> entries;
    for (int i = 0; i < 5; ++i)
        entries.append({ .member = teamMember(QString::number(i), u"Member"_s) });
    // The fourth card is taller: its row is as tall as it, the first row keeps its own height.
    entries[3].member.facilityName = u"Main shop"_s;
    entries[3].member.departmentName = u"Doors"_s;
    TeamMemberGrid grid(AppLocalizations(u"en"_s), entries, 3, false);
    // 1016 is 1000 pixels of cards and two gaps of 8. The height has to be asked for the same
    // width the grid gets, since it depends on how the cards wrap.
    grid.resize(1000 + 2 * 8, grid.heightForWidth(1016));
    // 1000 over three columns is 333 with one pixel left, which goes to the first column. The next
    // columns start at 334 + 8 = 342 and 342 + 333 + 8 = 683.
    const QList<QRect> expected {
        { 0, 0, 334, grid.cardRect(0).height() },
        { 342, 0, 333, grid.cardRect(0).height() },
        { 683, 0, 333, grid.cardRect(0).height() },
    };
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(grid.cardRect(index), expected.at(index)) << index;
    // QRect::bottom() is the last row of pixels inside the rect, so one more is the first row
    // below it; 12 is the gap between rows.
    const int secondRow = grid.cardRect(0).bottom() + 1 + 12;
    EXPECT_EQ(grid.cardRect(3).topLeft(), QPoint(0, secondRow));
    EXPECT_EQ(grid.cardRect(4).topLeft(), QPoint(342, secondRow));
    EXPECT_GT(grid.cardRect(3).height(), grid.cardRect(0).height());
    // Card 4 has neither facility nor department, yet it stretches to the height of its row.
    EXPECT_EQ(grid.cardRect(4).height(), grid.cardRect(3).height());
    // The gap of 12 lies between rows only; none follows the last one.
    EXPECT_EQ(grid.height(), grid.cardRect(4).bottom() + 1);
    // Past the last card, the row's third cell is empty.
    EXPECT_EQ(grid.cardAt(QPoint(700, secondRow + 5)), -1);
    // x 345 is in the second column and the row is the second, so the index is 3 + 1 = 4. At x 700
    // the same sum gives 5, which no card has.
    EXPECT_EQ(grid.cardAt(QPoint(345, secondRow + 5)), 4);
    EXPECT_EQ(grid.cardAt(QPoint(338, 5)), -1); // the gap between cells
}

TEST(TeamGrid, OneColumnStacksTheCardsTwelveApart)
{
    TeamMemberGrid grid(AppLocalizations(u"en"_s),
        { { .member = teamMember(u"1"_s, u"Ana Souza"_s) },
            { .member = teamMember(u"2"_s, u"Bruno Lima"_s) } },
        1, false);
    grid.resize(450, grid.heightForWidth(450));
    EXPECT_EQ(grid.cardRect(0).width(), 450);
    EXPECT_EQ(grid.cardRect(1).top(), grid.cardRect(0).bottom() + 1 + 12);
}

TEST(TeamGrid, AClickOnACardEditsAndOnItsButtonOpensTheMenu)
{
    QStringList ran;
    TeamMemberActions actions;
    // The callbacks hold references to `ran`, which is declared before the grid and so outlives
    // it.
    actions.edit = [&ran] { ran.append(u"edit"_s); };
    actions.remove = [&ran] { ran.append(u"remove"_s); };
    QList<TeamMemberGridEntry> entries { { .member = teamMember(u"1"_s, u"Ana Souza"_s),
                                             .actions = actions },
        { .member = teamMember(u"2"_s, u"Bruno Lima"_s) } };
    TeamMemberGrid grid(AppLocalizations(u"en"_s), entries, 2, false);
    grid.resize(1000, grid.heightForWidth(1000));
    grid.show();
    const QRect first = grid.cardRect(0);
    QTest::mouseClick(&grid, Qt::LeftButton, {}, first.center());
    EXPECT_EQ(ran, QStringList(u"edit"_s));

    // Without any action the second card has no menu and a click does nothing.
    ran.clear();
    // Assigning no callbacks is enough to lose the menu button: its rect is empty, and the whole
    // card ignores clicks.
    EXPECT_TRUE(grid.cardLayout(1).menu.isEmpty());
    QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.cardRect(1).center());
    EXPECT_TRUE(ran.isEmpty());

    QStringList offered;
    // The answer is arranged before the click, because the menu opens and closes within it: the
    // checks below follow the click without any wait.
    testsupport::whenShown<ui::PopupMenu>([&offered](ui::PopupMenu *menu) {
        for (QAction *action : menu->actions()) {
            // Entries are told apart by their data, which stays the same in every language, unlike
            // their text.
            offered.append(action->data().toString());
            if (action->data().toString() == u"remove"_s)
                menu->setActiveAction(action);
        }
        // Return runs the active entry, chosen in the loop, and closes the menu.
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // The button's rect counts from the card's corner, so it is moved to where the card lies in
    // the grid.
    const QRect menu = grid.cardLayout(0).menu.translated(first.topLeft());
    QTest::mouseClick(&grid, Qt::LeftButton, {}, menu.center());
    EXPECT_EQ(offered, QStringList({ u"edit"_s, u"remove"_s }));
    // Only the menu's action ran: a click on the button does not also count as a click on the
    // card, which would have added "edit".
    EXPECT_EQ(ran, QStringList(u"remove"_s));
}

TEST(TeamGrid, TheKeyboardMovesFromCardToCardAndEditsTheOneInFocus)
{
    QStringList edited;
    QList<TeamMemberGridEntry> entries;
    for (int i = 0; i < 5; ++i) {
        const QString id = QString::number(i);
        TeamMemberActions actions;
        // The id is captured by value, as the loop's variable is gone when the key is pressed.
        actions.edit = [&edited, id] { edited.append(id); };
        entries.append({ .member = teamMember(id, u"Member "_s + id), .actions = actions });
    }
    TeamMemberGrid grid(AppLocalizations(u"en"_s), entries, 3, false);
    grid.resize(1200, grid.heightForWidth(1200));
    grid.show();
    grid.setFocus();
    // Three columns put cards 0, 1 and 2 above 3 and 4. Down and Up move by three, Left and Right
    // by one, and a step that would leave the cards is ignored: Down takes 0 to 3, Right goes to 4
    // and then stays, Up gives 4 - 3 = 1.
    const struct {
        Qt::Key key;
        int current;
    } steps[] = {
        { Qt::Key_Down, 3 },
        { Qt::Key_Right, 4 },
        { Qt::Key_Right, 4 }, // the last card
        { Qt::Key_Up, 1 },
        { Qt::Key_Left, 0 },
        { Qt::Key_Up, 0 }, // the first card
        { Qt::Key_Down, 3 },
    };
    for (const auto &step : steps) {
        QTest::keyClick(&grid, step.key);
        EXPECT_EQ(grid.currentCard(), step.current) << step.key;
    }
    QTest::keyClick(&grid, Qt::Key_Return);
    // Exactly one entry: moving the focus edits nothing, only Return does.
    EXPECT_EQ(edited, QStringList(u"3"_s));
}

TEST(InvitationExpiry, IsNearUnderFortyEightHoursAndWhenPast)
{
    // The present is passed in, so the result does not depend on the day the test runs.
    const QDateTime now(QDate(2026, 3, 7), QTime(12, 0), QTimeZone::utc());
    EXPECT_TRUE(invitationExpiresSoon(now.addSecs(47 * 3600), now));
    EXPECT_FALSE(invitationExpiresSoon(now.addSecs(49 * 3600), now));
    // An invitation that expired a minute ago counts as near too, so the page needs no separate
    // case for it.
    EXPECT_TRUE(invitationExpiresSoon(now.addSecs(-60), now));
}

// An invitation sent at the end of December expires in the next year: its date says which.
TEST(InvitationExpiry, ShowsItsYearInTheUsersLanguage)
{
    const TeamInvitation invitation { .id = u"31"_s,
        .email = u"new.hire@shop.com"_s,
        .role = u"member"_s,
        .expiresAt = *DateTime::parse(u"2027-01-06T12:00:00Z") };
    // The expiry is a week after this moment but in the next year. Noon UTC is still 6 January in
    // the zones from UTC-12 to just below UTC+12, which leaves the expected day alone on nearly
    // all machines.
    const QDateTime now(QDate(2026, 12, 30), QTime(12, 0), QTimeZone::utc());
    const std::pair<AppLocalizations, QString> cases[] {
        { AppLocalizations(u"en"_s), u"Expires on Jan 6, 2027"_s },
        { AppLocalizations(u"pt"_s, u"BR"_s), u"Expira em 6 de jan. de 2027"_s },
    };
    for (const auto &[l10n, shown] : cases) {
        // The section is never shown: its labels exist once it is built, and that is all
        // findChild() needs.
        PendingInvitationsSection section(l10n, { .invitations = { invitation }, .now = now });
        const auto *expiry = section.findChild<QLabel *>(u"invitationExpiry"_s);
        ASSERT_NE(expiry, nullptr);
        EXPECT_EQ(expiry->text(), shown);
    }
}

TEST(TeamMemberCardColour, ReadsTheDepartmentColourAsTheChartDoes)
{
    // Six digits get full opacity, while eight start with the alpha, so #804CAF50 is half
    // transparent. A missing colour, digits without the # and a colour name all fall back to the
    // same blue, although Qt itself knows "green".
    const std::pair<std::optional<QString>, QRgb> cases[] {
        { u"#4CAF50"_s, 0xFF4CAF50 },
        { u"#1E88E5"_s, 0xFF1E88E5 },
        { u"#804CAF50"_s, 0x804CAF50 },
        { std::nullopt, 0xFF2196F3 },
        { u"4CAF50"_s, 0xFF2196F3 },
        { u"green"_s, 0xFF2196F3 },
    };
    for (const auto &[text, rgb] : cases)
        EXPECT_EQ(teammembercard::departmentColor(text).rgba(), rgb)
            << text.value_or(u"-"_s).toStdString();
}

TEST(TeamMemberActions, OfferTheirEntriesInTheMenusOrder)
{
    const auto noop = [] {};
    TeamMemberActions actions;
    EXPECT_FALSE(actions.any());
    // The callbacks are set in another order than the menu lists them, so the expected list can
    // only come from the fixed order of the menu.
    actions.createAccount = noop;
    actions.remove = noop;
    actions.edit = noop;
    actions.unblock = noop;
    EXPECT_EQ(actions.menuValues(),
        QStringList({ u"edit"_s, u"unblock"_s, u"remove"_s, u"create_account"_s }));
    int removed = 0;
    actions.remove = [&removed] { ++removed; };
    // run() finds the callback by its menu value and reports whether there was one. No callback is
    // set for "block", so that call returns false and runs nothing.
    EXPECT_TRUE(actions.run(u"remove"_s));
    EXPECT_FALSE(actions.run(u"block"_s));
    EXPECT_EQ(removed, 1);
}

TEST(TeamMemberCard, AMemberWithoutAUserIsUnknownAndWithoutActionsHasNoMenu)
{
    TeamMember member;
    member.id = u"7"_s;
    member.isBlocked = true;
    member.timeClockOnly = true;
    const AppLocalizations l10n(u"en"_s);
    for (const bool narrow : { false, true }) {
        // The same member and the same 450 pixels are laid out both ways; only the narrow flag
        // differs.
        const TeamCardLayout card
            = TeamCardLayout::of(l10n, member, false, false, narrow, 450, QFont());
        EXPECT_EQ(card.name, u"Unknown"_s);
        EXPECT_TRUE(card.email.isEmpty());
        EXPECT_TRUE(card.menu.isEmpty());
        // Time clock comes before blocked.
        ASSERT_EQ(card.badges.size(), 2);
        EXPECT_EQ(card.badges.at(0).text, u"Time clock"_s);
        EXPECT_EQ(card.badges.at(1).text, u"Blocked"_s);
        // Narrow, the role and the badges wrap under the name row; else they sit beside it.
        const int nameBottom = card.nameRect.bottom();
        // Comparing with `narrow` checks both ways at once: under the name when narrow, not under
        // it when wide.
        EXPECT_EQ(card.badges.at(0).rect.top() > nameBottom, narrow);
        EXPECT_EQ(card.role.rect.top() > nameBottom, narrow);
        EXPECT_GE(
            card.badges.at(0).rect.left(), narrow ? card.role.rect.right() : card.nameRect.right());
        // The last badge keeps 16 pixels from the card's right edge.
        EXPECT_LE(card.badges.at(1).rect.right(), 450 - 16);
    }
}

// The card names a custom role as the company named it and a built-in one in the user's
// language.
TEST(TeamMemberCard, NamesTheRoleTheMemberHolds)
{
    TeamMember designer = teamMember(u"1"_s, u"Ana Souza"_s);
    designer.roleKey = u"designer"_s;
    designer.roleLabel = u"Designer de interiores"_s;
    // Without a role of its own label this member falls back to the built-in name, translated into
    // Portuguese.
    const TeamMember plain = teamMember(u"2"_s, u"Rui Lopes"_s);
    const AppLocalizations portuguese(u"pt"_s);
    EXPECT_EQ(TeamCardLayout::of(portuguese, designer, false, true, false, 600, QFont()).role.text,
        u"Designer de interiores"_s);
    EXPECT_EQ(TeamCardLayout::of(portuguese, plain, false, true, false, 600, QFont()).role.text,
        u"Membro"_s);
}

// On a wide card "You" follows the name, however much room the row has; the role stays at the
// row's end.
TEST(TeamMemberCard, TheBadgesStandRightAfterAShortName)
{
    const TeamMember member = teamMember(u"1"_s, u"Ana Souza"_s);
    const TeamCardLayout card
        = TeamCardLayout::of(AppLocalizations(u"en"_s), member, true, true, false, 600, QFont());
    ASSERT_EQ(card.badges.size(), 1);
    // The end of the name is measured from its text in the card's own font, so room left over in
    // the name's rect would not hide a badge that stands too far away.
    const int nameEnd
        = card.nameRect.left() + QFontMetrics(card.nameFont).horizontalAdvance(u"Ana Souza"_s);
    EXPECT_GE(card.badges.at(0).rect.left(), nameEnd);
    EXPECT_LE(card.badges.at(0).rect.left(), nameEnd + 12);
    // Over 200 free pixels between the badge and the role show that the spare room lies there and
    // not after the name.
    EXPECT_GT(card.role.rect.left(), card.badges.at(0).rect.right() + 200);
}

TEST(TeamMemberCard, ShowsTheFacilityAndDepartmentNamesAndAtMostTwoLinesOfName)
{
    TeamMember member;
    member.id = u"8"_s;
    member.user = TeamMemberUser { .id = u"8"_s,
        .name = u"Maria Aparecida dos Santos Oliveira Pereira da Conceição Rodrigues"_s,
        .email = u"maria@shop.com"_s };
    member.facilityName = u"Main shop"_s;
    member.departmentName = u"Doors"_s;
    const AppLocalizations l10n(u"en"_s);
    const TeamCardLayout wide = TeamCardLayout::of(l10n, member, true, true, false, 380, QFont());
    // Both are optional and are dereferenced below, so the test stops here if either is missing.
    ASSERT_TRUE(wide.facility && wide.department);
    EXPECT_EQ(wide.facility->text, u"Main shop"_s);
    EXPECT_EQ(wide.department->text, u"Doors"_s);
    EXPECT_GT(wide.facility->rect.top(), wide.emailRect.bottom());
    EXPECT_GT(wide.department->rect.top(), wide.facility->rect.bottom());
    EXPECT_EQ(wide.nameLines.size(), 2);
    // The second line ends in an ellipsis, which shows that the name was cut and did not just
    // happen to fit.
    EXPECT_TRUE(wide.nameLines.last().endsWith(u'\u2026'));
    EXPECT_FALSE(wide.menu.isEmpty());
    EXPECT_GE(wide.height, wide.department->rect.bottom() + 1 + 8);
    // Narrow, the name wraps without a limit and the menu button is 48 pixels.
    const TeamCardLayout narrow = TeamCardLayout::of(l10n, member, true, true, true, 380, QFont());
    EXPECT_GT(narrow.nameLines.size(), 2);
    // Joined with spaces, the lines give back the whole name: nothing is cut, and lines break only
    // between words.
    EXPECT_EQ(narrow.nameLines.join(u' '), member.user->name);
    EXPECT_EQ(narrow.menu.size(), QSize(48, 48));
}

} // namespace teampagetest
