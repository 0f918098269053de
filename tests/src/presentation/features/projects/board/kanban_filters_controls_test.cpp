/*
 * The filter controls of the board are checked at two levels. The entries of the member filter and
 * of the more menu are computed by plain functions, so those tests flatten the entries to strings
 * and compare lists. The filters panel is tested as a live widget: clicks go through press, which
 * waits for the panel to rebuild itself from kanbanFiltersProvider, and the tests then look the
 * chips up again by object name. A pointer to a chip or button must not be used after a click.
 */
#include "../../../common/projects/crm_state_fixture.h"

#include "presentation/common/projects/board_views/kanban_user_filter_button.h"
#include "presentation/common/projects/projects_board_provider.h"
#include "presentation/features/projects/board/kanban_filter_chip.h"
#include "presentation/features/projects/board/kanban_filters_panel.h"
#include "presentation/features/projects/board/kanban_more_menu.h"
#include "presentation/features/projects/shared/project_types_notifier.h"

#include "l10n/app_localizations.h"
#include "l10n/localization_scope.h"

#include "support/wait.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace kanbanfilterscontrolstest {

using crmstatetest::CrmStateTest;

// With withUser false the member still has a userId but no user record, which is one of the two
// ways to be left out of the filter.
TeamMember member(
    const QString &userId, const QString &name, bool pending = false, bool withUser = true)
{
    TeamMember m;
    m.id = u"m-"_s + userId;
    m.userId = userId;
    m.isPending = pending;
    if (withUser) {
        TeamMemberUser user;
        user.id = userId;
        user.name = name;
        m.user = user;
    }
    return m;
}

// Turns entries into comparable text: a divider becomes "--" and a checked entry gets a star, so a
// checked u1 reads "u1*".
QStringList rows(const QList<BoardMenuEntry> &entries)
{
    QStringList keys;
    for (const BoardMenuEntry &entry : entries)
        keys.append(entry.divider ? u"--"_s : entry.key + (entry.checked ? u"*"_s : QString()));
    return keys;
}

struct MemberCase {
    const char *name;
    // Empty means no member filter, which puts the check mark on the __all__ row.
    std::optional<QString> assigned;
    // Empty stands for nobody signed in; the row for one's own projects is then missing.
    std::optional<QString> me;
    QList<TeamMember> members;
    QStringList rows;
    QString tooltip;
};

class MemberFilterEntries : public testing::TestWithParam<MemberCase> { };

// The tooltip follows the same choice as the check mark: nobody assigned gives "All projects", the
// signed-in user "Only mine", and anyone else "By member".
TEST_P(MemberFilterEntries, ListsAllMineAndTheOtherActiveMembers)
{
    const MemberCase &c = GetParam();
    KanbanFilters filters;
    filters.assignedUserId = c.assigned;
    const AppLocalizations en(u"en"_s);
    EXPECT_EQ(rows(memberFilterEntries(filters, c.me, c.members, en)), c.rows);
    EXPECT_EQ(memberFilterTooltip(filters, c.me, en), c.tooltip);
}

// In NobodyChosen, u1 is also in the member list but is not repeated below the divider. In the
// pending case u2 is pending and u3 has no user, so both drop out and the divider goes with them;
// the chosen u2 has no row, hence no star anywhere.
INSTANTIATE_TEST_SUITE_P(Cases, MemberFilterEntries,
    testing::Values(MemberCase { "NobodyChosen", std::nullopt, u"u1"_s,
                        { member(u"u1"_s, u"Me"_s), member(u"u2"_s, u"Bo"_s) },
                        { u"__all__*"_s, u"u1"_s, u"--"_s, u"u2"_s }, u"All projects"_s },
        MemberCase { "MineChosen", u"u1"_s, u"u1"_s, { member(u"u2"_s, u"Bo"_s) },
            { u"__all__"_s, u"u1*"_s, u"--"_s, u"u2"_s }, u"Only mine"_s },
        MemberCase { "PendingAndUserlessLeaveNoDivider", u"u2"_s, u"u1"_s,
            { member(u"u2"_s, u"Bo"_s, true), member(u"u3"_s, u"X"_s, false, false) },
            { u"__all__"_s, u"u1"_s }, u"By member"_s },
        MemberCase { "SignedOutHasNoMineRow", std::nullopt, std::nullopt,
            { member(u"u2"_s, u"Bo"_s) }, { u"__all__*"_s, u"--"_s, u"u2"_s }, u"All projects"_s }),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KanbanMoreMenuEntries, MarksTheModeAndTheSwitchesThatAreOn)
{
    KanbanFilters filters;
    filters.showCancelled = true;
    const auto entries
        = moreMenuEntries(filters, ProjectViewMode::table, false, AppLocalizations(u"en"_s));
    // Only the current mode and the switch turned on above carry a star.
    EXPECT_EQ(rows(entries),
        (QStringList { u"view_kanban"_s, u"view_list"_s, u"view_table*"_s, u"--"_s, u"filters"_s,
            u"cancelled*"_s, u"wip"_s, u"--"_s, u"refresh"_s }));
}

class KanbanFiltersPanelTest : public CrmStateTest {
protected:
    void SetUp() override
    {
        keep(kanbanFiltersProvider);
        panel = new KanbanFiltersPanel(container, false, &window);
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(panel);
        // The window must be shown before settle, because chip accepts only visible widgets and a
        // child of a hidden window is not visible.
        window.resize(1000, 300);
        window.show();
        settle();
    }

    void settle()
    {
        // The first sort chip stands in for the whole panel: once it is visible, the panel counts
        // as built.
        ASSERT_TRUE(testsupport::waitUntil([&] { return chip(u"sortChip_0"_s) != nullptr; }));
    }

    // Each click changes the filters, and the panel is rebuilt: the clicked button goes with it.
    void press(QWidget *button)
    {
        // QPointer becomes null when the widget is destroyed, which is the sign that the rebuild
        // has happened. Without this wait, settle could be satisfied by the old chips.
        const QPointer<QWidget> pressed(button);
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(testsupport::waitUntil([&] { return pressed.isNull(); }));
        settle();
    }

    // Several children may share a name around a rebuild, so only a visible one is returned, or
    // null if there is none.
    [[nodiscard]] KanbanFilterChip *chip(const QString &name) const
    {
        for (auto *found : panel->findChildren<KanbanFilterChip *>(name))
            if (found->isVisible())
                return found;
        return nullptr;
    }

    [[nodiscard]] QWidget *clearButton() const
    {
        for (auto *button : panel->findChildren<QWidget *>(u"clearFiltersButton"_s))
            if (button->isVisible())
                return button;
        return nullptr;
    }

    [[nodiscard]] bool clearShown() const { return clearButton() != nullptr; }

    void click(const QString &name) { press(chip(name)); }

    QWidget window;
    LocalizationScope scope { &window, QLocale(QLocale::English) };
    // Belongs to the window once the layout has taken it in, so it is not deleted here.
    KanbanFiltersPanel *panel = nullptr;
};

TEST_F(KanbanFiltersPanelTest, SortChipsFlipAndClearShowsOnlyForNarrowingFilters)
{
    // Chip names end in the integer value of their enum, the same scheme that settle relies on
    // with sortChip_0.
    const QString deadline = u"sortChip_%1"_s.arg(int(KanbanSortBy::deadline));
    click(deadline);
    EXPECT_TRUE(chip(deadline)->look().selected);
    EXPECT_EQ(chip(deadline)->look().trailingIcon, u"arrow_downward"_s);
    // A second click on the selected chip keeps the sort field and only turns the direction round.
    click(deadline);
    EXPECT_EQ(chip(deadline)->look().trailingIcon, u"arrow_upward"_s);

    // Showing cancelled projects widens the board, so it brings up no clear button, nor did the
    // sorting before it. The priority chip below does narrow it.
    click(u"cancelledChip"_s);
    EXPECT_FALSE(clearShown());
    click(u"priorityChip_%1"_s.arg(int(ProjectPriority::High)));
    ASSERT_TRUE(clearShown());
    press(clearButton());
    // Clearing resets more than the priority: the sort choice and the cancelled switch are back at
    // their defaults too.
    EXPECT_EQ(container.read(kanbanFiltersProvider), KanbanFilters {});
    EXPECT_FALSE(clearShown());
}

} // namespace kanbanfilterscontrolstest
