#include "presentation/features/team/team_page/pending_invitations_section.h"
#include "presentation/features/team/team_page/team_grid.h"
#include "presentation/features/team/team_page/team_member_card.h"

#include "l10n/app_localizations.h"

#include <QGridLayout>
#include <QLabel>
#include <QTimeZone>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace teampagetest {

TEST(TeamGrid, GivesOneColumnPerFiveHundredPixelsFromOneToFour)
{
    const std::pair<int, int> cases[] { { 450, 1 }, { 999, 1 }, { 1000, 2 }, { 1499, 2 },
        { 2000, 4 }, { 3000, 4 } };
    for (const auto &[width, columns] : cases)
        EXPECT_EQ(teamGridColumns(width), columns) << width;
}

TEST(TeamGrid, FiveCardsInThreeColumnsLeaveTheLastRowWithAnEmptyCell)
{
    QList<QWidget *> cards;
    for (int i = 0; i < 5; ++i)
        cards.append(new QLabel(QString::number(i)));
    std::unique_ptr<QWidget> grid(teamGrid(cards, 3));
    auto *cells = qobject_cast<QGridLayout *>(grid->layout());
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 2);
    EXPECT_EQ(cells->columnCount(), 3);
    EXPECT_EQ(cells->itemAtPosition(1, 1)->widget(), cards.at(4));
    EXPECT_EQ(cells->itemAtPosition(1, 2), nullptr);
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(cells->columnStretch(column), 1);
}

TEST(InvitationExpiry, IsNearUnderFortyEightHoursAndWhenPast)
{
    const QDateTime now(QDate(2026, 3, 7), QTime(12, 0), QTimeZone::utc());
    EXPECT_TRUE(invitationExpiresSoon(now.addSecs(47 * 3600), now));
    EXPECT_FALSE(invitationExpiresSoon(now.addSecs(49 * 3600), now));
    EXPECT_TRUE(invitationExpiresSoon(now.addSecs(-60), now));
}

TEST(TeamMemberCard, ReadsTheDepartmentColourAsTheChartDoes)
{
    const std::pair<std::optional<QString>, QRgb> cases[] {
        { u"#4CAF50"_s, 0xFF4CAF50 },
        { u"#1E88E5"_s, 0xFF1E88E5 },
        { u"#804CAF50"_s, 0x804CAF50 },
        { std::nullopt, 0xFF2196F3 },
        { u"4CAF50"_s, 0xFF2196F3 },
        { u"green"_s, 0xFF2196F3 },
    };
    for (const auto &[text, rgb] : cases)
        EXPECT_EQ(TeamMemberCard::departmentColor(text).rgba(), rgb)
            << text.value_or(u"-"_s).toStdString();
}

TEST(TeamMemberActions, OfferTheirEntriesInTheMenusOrder)
{
    const auto noop = [] {};
    TeamMemberActions actions;
    EXPECT_FALSE(actions.any());
    actions.createAccount = noop;
    actions.remove = noop;
    actions.edit = noop;
    actions.unblock = noop;
    EXPECT_EQ(actions.menuValues(),
        QStringList({ u"edit"_s, u"unblock"_s, u"remove"_s, u"create_account"_s }));
    int removed = 0;
    actions.remove = [&removed] { ++removed; };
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
        TeamMemberCard card(l10n, member, false, {}, narrow);
        EXPECT_EQ(card.findChild<QLabel *>(u"teamMemberName"_s)->text(), u"Unknown"_s);
        EXPECT_EQ(card.findChild<QWidget *>(u"teamMemberMenu"_s), nullptr);
        // Time clock comes before blocked.
        const auto *clock = card.findChild<QLabel *>(u"badgeTimeClock"_s);
        const auto *blocked = card.findChild<QLabel *>(u"badgeBlocked"_s);
        ASSERT_NE(clock, nullptr);
        ASSERT_NE(blocked, nullptr);
        EXPECT_EQ(clock->text(), u"Time clock"_s);
        EXPECT_EQ(card.findChild<QWidget *>(u"teamMemberBadges"_s) != nullptr, narrow);
    }
}

} // namespace teampagetest
