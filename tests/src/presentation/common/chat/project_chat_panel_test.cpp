/*
 * Checks that the project chat panel swaps between its team and client chats, reports tapped tabs
 * and shows unread badges. The fixture stands the panel in a host widget and holds the unread
 * counts back behind a timer, so a test can look at the chips both before and after the counts
 * arrive. Tests build the panel with makePanel, release the counts with letCountsArrive where they
 * need them, and click the real chips and buttons. Tab 0 is the team chat and tab 1 the client
 * chat.
 */
#include "presentation/common/chat/panel/project_chat_panel.h"

#include "l10n/localization_scope.h"
#include "presentation/common/chat/panel/chat_tab_chip.h"
#include "presentation/common/chat/sheet/chat_sheet_scaffold.h"
#include "presentation/common/chat/unread_count_provider.h"
#include "presentation/common/session/signed_in_auth_user_provider.h"

#include "state/container.h"
#include "support/fixed_holder.h"
#include "support/record_with.h"
#include "support/wait.h"
#include "ui/buttons/icon_button.h"

#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <qcoro/qcorosignal.h>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace projectchatpaneltest {

// The panel of the Oak kitchen project, whose unread counts arrive when the test lets them.
class ProjectChatPanelTest : public testing::Test {
protected:
    void SetUp() override
    {
        container.overrideWith(signedInAuthUserProvider, [](state::Ref &) {
            return std::optional(testsupport::recordWith<AuthUser>([](AuthUser &user) {
                user.id = u"7"_s;
                user.name = u"Marta Lopes"_s;
            }));
        });
        container.overrideWith(projectUnreadCountProvider(u"p1"_s),
            testsupport::fixedHolder<ProjectUnreadCount, QCoro::Task<ProjectUnreadCounts>>(
                [this](state::Ref &) -> QCoro::Task<ProjectUnreadCounts> {
                    // The load suspends on a timer that nothing has started yet. countsGate hands
                    // that timer to the test, and counts is read only after the timeout, so the
                    // value set before the timer starts is the one returned.
                    const QPointer<QTimer> gate = new QTimer;
                    gate->setSingleShot(true);
                    countsGate = gate;
                    co_await qCoro(gate.data(), &QTimer::timeout);
                    gate->deleteLater();
                    co_return counts;
                },
                u"p1"_s));
        host.resize(480, 560);
        host.show();
    }

    ProjectChatPanel *makePanel(int initialTab)
    {
        // The host widget owns the panel, so tests never delete it themselves.
        auto *panel = new ProjectChatPanel(container,
            { .projectId = u"p1"_s,
                .projectName = u"Oak kitchen"_s,
                .clientId = u"c4"_s,
                .projectCode = u"P-12"_s,
                .initialTab = initialTab,
                .headerActions = { popOut },
                .onTabChanged = [this](int tab) { told.append(tab); } },
            &host);
        panel->resize(host.size());
        panel->show();
        container.settle();
        return panel;
    }

    void letCountsArrive(ProjectUnreadCounts arriving)
    {
        // The value has to be in place before the gate opens. The gate exists only once the
        // provider has begun to load, hence the first wait; the second one lasts until the
        // container holds the result.
        counts = arriving;
        ASSERT_TRUE(testsupport::waitUntil([this] { return !countsGate.isNull(); }));
        countsGate->start(0);
        ASSERT_TRUE(testsupport::waitUntil(
            [this] { return container.read(projectUnreadCountProvider(u"p1"_s)).hasValue(); }));
        container.settle();
    }

    static ChatSheetScaffold *scaffoldOf(ProjectChatPanel *panel)
    {
        return panel->chat()->findChild<ChatSheetScaffold *>();
    }

    static void clickSearch(ProjectChatPanel *panel)
    {
        auto *search = panel->chat()->findChild<ui::IconButton *>(u"projectChatSearch"_s);
        ASSERT_NE(search, nullptr);
        QTest::mouseClick(search, Qt::LeftButton);
    }

    ProjectUnreadCounts counts;
    QPointer<QTimer> countsGate;
    QList<int> told;
    // Declared before host so that it is destroyed after it: the panel inside host was built on
    // this container.
    state::Container container;
    QWidget host;
    LocalizationScope scope { &host, QLocale(u"en"_s) };
    // Goes null when the button is destroyed, which lets the switching test tell whether the
    // button outlived the header it first stood in.
    QPointer<QPushButton> popOut = new QPushButton(u"Pop out"_s);
};

struct BadgeCase {
    // Becomes the suffix of the generated test's name, so it may hold only letters, digits and
    // underscores, and must differ from the other cases.
    const char *name;
    qint64 team;
    qint64 client;
    const char *teamBadge;
    const char *clientBadge;
};

class ProjectChatPanelBadges : public ProjectChatPanelTest,
                               public testing::WithParamInterface<BadgeCase> { };

TEST_P(ProjectChatPanelBadges, ShowEachSidesCountOnceTheCountsArrive)
{
    const BadgeCase &c = GetParam();
    ProjectChatPanel *panel = makePanel(0);
    // The load is still held at its gate, so both chips must be blank here even when the case has
    // counts to show.
    EXPECT_EQ(panel->teamChip()->badgeText(), QString());
    EXPECT_EQ(panel->clientChip()->badgeText(), QString());

    // A failed ASSERT inside the helper leaves only the helper. This wrapper ends the test as
    // well, so badges are not compared with counts that never came.
    ASSERT_NO_FATAL_FAILURE(
        letCountsArrive({ .total = c.team + c.client, .team = c.team, .client = c.client }));
    EXPECT_EQ(panel->teamChip()->badgeText(), QString::fromLatin1(c.teamBadge));
    EXPECT_EQ(panel->clientChip()->badgeText(), QString::fromLatin1(c.clientBadge));
}

INSTANTIATE_TEST_SUITE_P(Counts, ProjectChatPanelBadges,
    testing::Values(BadgeCase { "nothing_unread", 0, 0, "", "" },
        BadgeCase { "up_to_99_as_counted", 99, 3, "99", "3" },
        BadgeCase { "from_100_capped", 100, 0, "99+", "" },
        BadgeCase { "far_above_100", 1, 2500, "1", "99+" }),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ProjectChatPanelTest, TappingTheShownTabDoesNothing)
{
    ProjectChatPanel *panel = makePanel(1);
    // A rebuilt client chat would carry the same object name, so the address is kept to prove that
    // the tap left the very same widget in place.
    QWidget *shown = panel->chat();
    EXPECT_EQ(shown->objectName(), u"panel_client_p1"_s);
    EXPECT_TRUE(panel->clientChip()->isSelected());
    EXPECT_FALSE(panel->teamChip()->isSelected());

    QTest::mouseClick(panel->clientChip(), Qt::LeftButton);
    container.settle();
    EXPECT_EQ(panel->chat(), shown);
    EXPECT_EQ(panel->tab(), 1);
    EXPECT_TRUE(told.isEmpty());
}

// Each switch builds the chat anew, so a search left open on one side is closed on coming back;
// the host's action moves into each new header.
TEST_F(ProjectChatPanelTest, SwitchingBuildsAFreshChatEachWay)
{
    ProjectChatPanel *panel = makePanel(0);
    // Goes null once the first chat is destroyed, so the later inequality holds whether or not the
    // deletion has run by then.
    QPointer<QWidget> firstTeam = panel->chat();
    EXPECT_EQ(firstTeam->objectName(), u"panel_team_p1"_s);
    ASSERT_NO_FATAL_FAILURE(clickSearch(panel));
    ASSERT_TRUE(scaffoldOf(panel)->isSearching());

    QTest::mouseClick(panel->clientChip(), Qt::LeftButton);
    container.settle();
    EXPECT_EQ(panel->chat()->objectName(), u"panel_client_p1"_s);
    EXPECT_TRUE(panel->clientChip()->isSelected());
    EXPECT_FALSE(scaffoldOf(panel)->isSearching());

    QTest::mouseClick(panel->teamChip(), Qt::LeftButton);
    container.settle();
    EXPECT_EQ(panel->chat()->objectName(), u"panel_team_p1"_s);
    EXPECT_NE(panel->chat(), firstTeam.data());
    EXPECT_FALSE(scaffoldOf(panel)->isSearching());
    // The starting tab is not reported, only the two taps: client (1), then team (0).
    EXPECT_EQ(told, QList<int>({ 1, 0 }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return firstTeam.isNull(); }));

    // Looked at after the first chat is gone, so the button must have been moved out of the old
    // header rather than deleted with it.
    ASSERT_FALSE(popOut.isNull());
    EXPECT_TRUE(panel->chat()->isAncestorOf(popOut));
    EXPECT_TRUE(popOut->isVisible());
}

// The search button opens and closes the search of the chat on screen, on either tab.
TEST_F(ProjectChatPanelTest, SearchButtonSearchesTheShownChat)
{
    ProjectChatPanel *panel = makePanel(1);
    ASSERT_NO_FATAL_FAILURE(clickSearch(panel));
    EXPECT_TRUE(scaffoldOf(panel)->isSearching());
    ASSERT_NO_FATAL_FAILURE(clickSearch(panel));
    EXPECT_FALSE(scaffoldOf(panel)->isSearching());

    QTest::mouseClick(panel->teamChip(), Qt::LeftButton);
    container.settle();
    ASSERT_NO_FATAL_FAILURE(clickSearch(panel));
    EXPECT_TRUE(scaffoldOf(panel)->isSearching());
}

// The counts stay on the chips across a switch: the new header shows them at once.
TEST_F(ProjectChatPanelTest, NewHeaderKeepsTheKnownCounts)
{
    ProjectChatPanel *panel = makePanel(0);
    // The gate is opened this once only, so after the switch the 4 and 5 have to come from the
    // value already held.
    ASSERT_NO_FATAL_FAILURE(letCountsArrive({ .total = 9, .team = 4, .client = 5 }));
    QTest::mouseClick(panel->clientChip(), Qt::LeftButton);
    container.settle();
    EXPECT_EQ(panel->teamChip()->badgeText(), u"4"_s);
    EXPECT_EQ(panel->clientChip()->badgeText(), u"5"_s);
}

} // namespace projectchatpaneltest
