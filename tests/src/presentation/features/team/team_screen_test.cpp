// Opens the team page through the application's route table against the backend stand-in and
// leaves pictures of it in build/ui-renders/team-*.png for people to look at.

#include "../auth/screens/auth_screen_fixture.h"

#include "presentation/common/team/team_members_provider.h"
#include "presentation/features/team/org_chart/team_org_chart.h"
#include "presentation/features/team/team_page/pending_invitations_section.h"
#include "presentation/features/team/team_page/team_member_card.h"
#include "presentation/features/team/team_page/team_screen.h"

#include "support/wait.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace teamscreentest {

using authtest::Json;

class TeamScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        companyId = container.read(authProvider).user->company->id;
        const auto client = container.read(apiClientProvider);
        const QString team = u"/companies/"_s + companyId + u"/team"_s;
        for (const auto &[name, email, role] :
            { std::tuple { "Bruno Lima", "bruno@shop.com", "sales" },
                { "Carla Dias", "carla@shop.com", "fabricator" },
                { "Davi Rocha", "davi@shop.com", "admin" } }) {
            testsupport::awaitTask(client->post(team + u"/create-with-user"_s,
                Json { { "name", name }, { "email", email }, { "password", "long enough 1" },
                    { "role", role } }));
        }
        testsupport::awaitTask(
            client->post(team, Json { { "email", "new.hire@shop.com" }, { "role", "member" } }));
    }

    TeamScreen *openTeam(QSize size, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/company/team"_s, locale, size);
        auto *screen = window->findChild<TeamScreen *>();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            return window->findChildren<TeamMemberCard *>().size() == 4
                && window->findChild<PendingInvitationsSection *>() != nullptr;
        }));
        testsupport::runQueuedWork();
        return screen;
    }

    QString companyId;
};

TEST_F(TeamScreenTest, TheOwnerSeesEveryMemberWithTheMenuTheRightsAllow)
{
    TeamScreen *screen = openTeam(QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    QStringList transferable;
    for (const TeamMemberCard *card : window->findChildren<TeamMemberCard *>()) {
        const bool menu = card->findChild<QWidget *>(u"teamMemberMenu"_s) != nullptr;
        EXPECT_TRUE(menu) << card->objectName().toStdString();
    }
    // The owner's own card: edit only among the team actions, no transfer to herself.
    const auto members = container.read(teamMembersProvider(companyId));
    ASSERT_TRUE(members.hasValue());
    for (const TeamMember &member : members.value()) {
        const TeamMemberActions actions = screen->actionsFor(member);
        if (actions.transferOwnership)
            transferable.append(member.user->name);
        if (member.role == TeamRole::Owner) {
            EXPECT_EQ(actions.menuValues(),
                QStringList(
                    { u"edit"_s, u"work_hours"_s, u"create_client"_s, u"create_account"_s }));
        }
    }
    transferable.sort();
    EXPECT_EQ(transferable, QStringList({ u"Bruno Lima"_s, u"Carla Dias"_s, u"Davi Rocha"_s }));
    EXPECT_NE(window->findChild<QWidget *>(u"teamInviteButton"_s), nullptr);
    // The invitation names its sender by name, not by the id the backend keeps.
    auto *by = window->findChild<QLabel *>(u"invitationInvitedBy"_s);
    ASSERT_NE(by, nullptr);
    EXPECT_EQ(by->text(), u"Invited by Ana Souza"_s);
}

TEST_F(TeamScreenTest, TheChartToggleShowsTheOrganisationChartOnWideWindows)
{
    TeamScreen *screen = openTeam(QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    screen->toggleViewMode();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window->findChild<TeamOrgChart *>(); }));
    testsupport::runQueuedWork();
    render(u"team-chart-1280"_s);
}

struct RenderCase {
    int width;
    const char *language;
};

class TeamScreenRender : public TeamScreenTest, public testing::WithParamInterface<RenderCase> { };

TEST_P(TeamScreenRender, IntoPngFilesWithReadableTexts)
{
    const RenderCase &c = GetParam();
    TeamScreen *screen = openTeam(QSize(c.width, 720), QLocale(QString::fromLatin1(c.language)));
    ASSERT_NE(screen, nullptr);
    render(u"team-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
}

INSTANTIATE_TEST_SUITE_P(Widths, TeamScreenRender,
    testing::Values(RenderCase { 1280, "en" }, RenderCase { 1280, "pt_BR" },
        RenderCase { 1280, "es" }, RenderCase { 450, "en" }, RenderCase { 450, "pt_BR" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace teamscreentest
