// Opens the team page through the application's route table against the backend stand-in and
// leaves pictures of it in build/ui-renders/team-*.png for people to look at.

#include "../auth/screens/auth_screen_fixture.h"

#include "presentation/common/team/company_switcher_sheet.h"
#include "presentation/common/team/participant_picker_sheet.h"
#include "presentation/common/team/team_manager.h"
#include "presentation/common/team/team_members_provider.h"
#include "presentation/features/team/org_chart/team_org_chart.h"
#include "presentation/features/team/team_page/pending_invitations_section.h"
#include "presentation/features/team/team_page/team_member_card.h"
#include "presentation/features/team/team_page/team_member_grid.h"
#include "presentation/features/team/team_page/team_screen.h"

#include "painted_text_contrast.h"

#include "support/wait.h"

#include "ui/progress/pull_to_refresh.h"

#include <QTest>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QWheelEvent>

using namespace Qt::StringLiterals;

namespace teamscreentest {

using authtest::Json;

// Each test starts with Ana signed in as the owner of a company that has three more members and
// one open invitation. All of it is made through the application's own client before the page
// opens, so the page's first read already finds it. Later checks count on these numbers: four
// cards and one invitation.
class TeamScreenTest : public authtest::AuthScreenTest {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() makes the test body be skipped, so no test runs without its
        // backend.
        ASSERT_TRUE(useBackend());
        signInAsCompanyOwner();
        // The user and the company are there to dereference only after the sign-in above; the id
        // then goes into the paths of the requests.
        companyId = container.read(authProvider).user->company->id;
        const auto client = container.read(apiClientProvider);
        const QString team = u"/companies/"_s + companyId + u"/team"_s;
        for (const auto &[name, email, role] :
            { std::tuple { "Bruno Lima", "bruno@shop.com", "sales" },
                { "Carla Dias", "carla@shop.com", "fabricator" },
                { "Davi Rocha", "davi@shop.com", "admin" } }) {
            // Each request is finished before the next one starts, so the members are created in
            // this order and all exist when the page opens.
            testsupport::awaitTask(client->post(team + u"/create-with-user"_s,
                Json { { "name", name }, { "email", email }, { "password", "long enough 1" },
                    { "role", role } }));
        }
        // Posting an address to the team itself, without a name or password, leaves an invitation
        // and not a member. It stays open until marcoAccepts() uses it.
        testsupport::awaitTask(
            client->post(team, Json { { "email", "new.hire@shop.com" }, { "role", "member" } }));
    }

    // Opens the page and waits for the grid and the invitations, which may arrive at different
    // times. A failed check does not stop this function, as ASSERT can't be used where a value is
    // returned, so callers check the pointer before they use it.
    TeamScreen *openTeam(QSize size, const QLocale &locale = QLocale(QLocale::English))
    {
        open(u"/company/team"_s, locale, size);
        auto *screen = window->findChild<TeamScreen *>();
        EXPECT_NE(screen, nullptr);
        EXPECT_TRUE(testsupport::waitUntil([&] {
            const auto *grid = window->findChild<TeamMemberGrid *>();
            return grid && grid->count() == 4
                && window->findChild<PendingInvitationsSection *>() != nullptr;
        }));
        // What the arrival of the data has queued runs now, so tests find the cards in their final
        // places.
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
    const auto *grid = window->findChild<TeamMemberGrid *>();
    for (int index = 0; index < grid->count(); ++index)
        EXPECT_FALSE(grid->cardLayout(index).menu.isEmpty())
            << grid->cardLayout(index).name.toStdString();
    // The owner's own card: edit only among the team actions, no transfer to herself.
    const auto members = container.read(teamMembersProvider(companyId));
    // The page has already loaded this list, so a value is expected at once; value() is read only
    // after this check.
    ASSERT_TRUE(members.hasValue());
    for (const TeamMember &member : members.value()) {
        // The screen itself works out what the signed-in user may do with this member, so the test
        // sees the same actions a card would offer.
        const TeamMemberActions actions = screen->actionsFor(member);
        if (actions.transferOwnership)
            transferable.append(member.user->name);
        if (member.role == TeamRole::Owner) {
            // The whole list is compared, so a remove or block entry on the owner's own card would
            // fail the test.
            EXPECT_EQ(actions.menuValues(),
                QStringList(
                    { u"edit"_s, u"work_hours"_s, u"create_client"_s, u"create_account"_s }));
        }
    }
    // Sorting takes the order of the team list out of the comparison.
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
    // The view is switched by the screen's own method. The chart may come only after further work,
    // hence the wait below.
    screen->toggleViewMode();
    ASSERT_TRUE(testsupport::waitUntil([&] { return window->findChild<TeamOrgChart *>(); }));
    testsupport::runQueuedWork();
    // The picture is for people to judge; the test itself asks only that the chart appears.
    render(u"team-chart-1280"_s);
}

// What changed on the stand-in behind the page's back shows once the list is pulled down.
TEST_F(TeamScreenTest, PullingTheListDownShowsTheMembersAndInvitationsAddedElsewhere)
{
    TeamScreen *screen = openTeam(QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    // Ana signs in a second time and the changes go out with that session's token. The page's own
    // client takes no part, so nothing tells the page that the team has changed.
    const Json session = sendAs({}, u"/auth/login"_s,
        Json { { "email", "ana@shop.com" }, { "password", "correct horse" } });
    const QString token = QString::fromStdString(session["data"]["token"].get<std::string>());
    const QString team = u"/companies/"_s + companyId + u"/team"_s;
    sendAs(token, team + u"/create-with-user"_s,
        Json { { "name", "Eva Nunes" }, { "email", "eva@shop.com" },
            { "password", "long enough 2" }, { "role", "sales" } });
    sendAs(token, team, Json { { "email", "second.hire@shop.com" }, { "role", "admin" } });
    testsupport::runQueuedWork();
    // Four cards still: the new member does not appear by itself, so the fifth can only come from
    // the pull.
    ASSERT_EQ(window->findChild<TeamMemberGrid *>()->count(), 4);
    // The pull comes a while after the page's own reads, which the client no longer remembers.
    clock->moveAhead(1000);

    auto *scroll = window->findChild<QAbstractScrollArea *>(u"teamScroll"_s);
    ASSERT_NE(scroll, nullptr);
    const QPointF at(20, 20);
    // One event makes the whole gesture: its pixel delta goes 10 past the threshold, and the
    // ScrollEnd phase tells that the fingers have let go.
    QWheelEvent wheel(at, scroll->viewport()->mapToGlobal(at),
        QPoint(0, ui::PullToRefresh::kThreshold + 10), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
        Qt::ScrollEnd, false);
    QApplication::sendEvent(scroll->viewport(), &wheel);
    // Grid and invitations are looked up again on each try, as the reload may replace the widgets.
    // Both numbers have to change, five members and two invitations, so a pull that read only one
    // of the lists would fail.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto *grid = window->findChild<TeamMemberGrid *>();
        const auto *invitations = window->findChild<PendingInvitationsSection *>();
        return grid && grid->count() == 5 && invitations
            && invitations->findChildren<QWidget *>(QRegularExpression(u"^invitationCard_"_s))
                   .size()
            == 2;
    }));
    QStringList names;
    const auto *grid = window->findChild<TeamMemberGrid *>();
    for (int index = 0; index < grid->count(); ++index)
        names.append(grid->cardLayout(index).name);
    EXPECT_TRUE(names.contains(u"Eva Nunes"_s)) << names.join(u", "_s).toStdString();
}

// Marco accepts the invitation sent to new.hire@shop.com from a session of his own, as a
// second instance of the program would.
class TeamChangedElsewhere : public TeamScreenTest {
protected:
    // The asserts in here only leave this function, so tests call it inside
    // ASSERT_NO_FATAL_FAILURE to stop as well. Afterwards the backend has one member more and no
    // open invitation.
    void marcoAccepts()
    {
        const QString token = backend->invitationToken(u"new.hire@shop.com"_s);
        ASSERT_FALSE(token.isEmpty());
        // The empty last argument means no session: the invitation's token in the path is what
        // lets Marco register and join in one request.
        const Json joined
            = sendToBackend("POST", u"/invitations/"_s + token + u"/accept-with-registration"_s,
                Json { { "name", "Marco Reis" }, { "password", "long enough 3" },
                    { "password_confirmation", "long enough 3" } },
                {});
        // A reply without "success" counts as a failure, and its whole text is printed.
        ASSERT_TRUE(joined.value("success", false)) << joined.dump();
        // What follows comes a while after the page's own reads, which the client no longer
        // remembers.
        clock->moveAhead(1000);
    }

    // Gives an empty list while there is no grid, so it can be polled while the page is away or
    // still loading.
    [[nodiscard]] QStringList memberNames() const
    {
        QStringList names;
        if (const auto *grid = window->findChild<TeamMemberGrid *>()) {
            for (int index = 0; index < grid->count(); ++index)
                names.append(grid->cardLayout(index).name);
        }
        return names;
    }
};

// The ways in which the page gets a reason to read again; the same test runs once for each.
enum class ShownAgain { byRefreshKey, byComingBack, byComingBackToItsWindow };

class TeamPageShownAgain : public TeamChangedElsewhere,
                           public testing::WithParamInterface<ShownAgain> { };

// The page reads the team and the invitations again when it comes back and on F5: the member
// who joined elsewhere is listed and his invitation is gone, without a restart.
TEST_P(TeamPageShownAgain, ListsTheMemberWhoJoinedElsewhere)
{
    // The page has to load before Marco joins, or its first read would already list him and prove
    // nothing.
    ASSERT_NE(openTeam(QSize(1280, 720)), nullptr);
    ASSERT_NO_FATAL_FAILURE(marcoAccepts());
    testsupport::runQueuedWork();
    // The page does not know of Marco yet, so his name below must come from reading again.
    EXPECT_FALSE(memberNames().contains(u"Marco Reis"_s));
    if (GetParam() == ShownAgain::byRefreshKey) {
        QApplication::setActiveWindow(window);
        // Activation comes from the window system and takes a moment. The key is pressed only once
        // the window is active, since shortcuts depend on that.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::keyClick(window, Qt::Key_F5);
    } else if (GetParam() == ShownAgain::byComingBackToItsWindow) {
        // The owner worked in another window meanwhile, the page open all along.
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        // A real second window takes the activation away. It has to live until the page's window
        // is active again: destroying it earlier could hand the activation back by itself.
        QWidget elsewhere;
        elsewhere.show();
        QApplication::setActiveWindow(&elsewhere);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    } else {
        appRouter->go(u"/dashboard"_s);
        // Waits until the old page is destroyed, so that going back builds a new one and the test
        // can't be looking at the page it left.
        ASSERT_TRUE(
            testsupport::waitUntil([&] { return window->findChild<TeamScreen *>() == nullptr; }));
        appRouter->go(u"/company/team"_s);
    }
    // The fixture's invitation was the only one, so once it is accepted the whole section
    // disappears, not just a card in it.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return memberNames().contains(u"Marco Reis"_s)
            && window->findChild<PendingInvitationsSection *>() == nullptr;
    })) << memberNames().join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, TeamPageShownAgain,
    testing::Values(
        ShownAgain::byRefreshKey, ShownAgain::byComingBack, ShownAgain::byComingBackToItsWindow),
    [](const auto &info) {
        // GoogleTest allows letters, digits and underscores in these names and needs each to be
        // different. The last way leaves the switch and gets its name below it, so every path
        // returns one.
        switch (info.param) {
        case ShownAgain::byRefreshKey:
            return std::string("F5");
        case ShownAgain::byComingBack:
            return std::string("ComingBack");
        case ShownAgain::byComingBackToItsWindow:
            break;
        }
        return std::string("ItsWindowActiveAgain");
    });

// The participant picker reads the team each time it opens: a member who joined in another
// session can be chosen at once.
TEST_F(TeamChangedElsewhere, TheParticipantPickerFindsTheNewMemberWhenItOpensAgain)
{
    ASSERT_NE(openTeam(QSize(1280, 720)), nullptr);
    // Gives an empty list while no sheet is open or its members are still loading, so the waits
    // below can poll it.
    const auto pickerNames = [&] {
        QStringList names;
        if (auto *sheet = window->window()->findChild<ParticipantPickerSheet *>()) {
            for (QLabel *label : sheet->findChildren<QLabel *>(u"participantName"_s))
                names.append(label->toolTip());
        }
        return names;
    };
    // The sheet from the last opening is deleted at once; otherwise the search could find it again
    // with its old names. On the first call there is none, and deleting a null pointer does
    // nothing.
    const auto openPicker = [&] {
        delete window->window()->findChild<ParticipantPickerSheet *>();
        showParticipantsPicker(window, container, AppLocalizations(u"en"_s), {}, companyId, {},
            [](const std::optional<QList<int>> &) {});
    };
    openPicker();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pickerNames().contains(u"Bruno Lima"_s); }))
        << pickerNames().join(u", "_s).toStdString();
    // This first opening has loaded the team without Marco. If the picker kept that list for its
    // second opening, the last check would fail.
    EXPECT_FALSE(pickerNames().contains(u"Marco Reis"_s));
    ASSERT_NO_FATAL_FAILURE(marcoAccepts());
    openPicker();
    EXPECT_TRUE(testsupport::waitUntil([&] { return pickerNames().contains(u"Marco Reis"_s); }))
        << pickerNames().join(u", "_s).toStdString();
}

// A page language with the text it should show for the installer's role.
struct PendingRoleCase {
    const char *language;
    const char *installer;
};

class PendingInvitationRole : public TeamScreenTest,
                              public testing::WithParamInterface<PendingRoleCase> { };

// An invitation says the role it gives, in the page's language: an installer's is not "Member".
TEST_P(PendingInvitationRole, IsShownByItsOwnName)
{
    // This invitation joins the fixture's own, which gives the role "member", so the page lists
    // two roles that must not read the same.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/companies/"_s + companyId + u"/team"_s,
                Json { { "email", "marco@shop.com" }, { "role", "fabricator" } }));
    open(u"/company/team"_s, QLocale(QString::fromLatin1(GetParam().language)), QSize(1280, 720));
    QStringList roles;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        // Cleared on each try; otherwise labels from earlier tries would pile up, and the one
        // invitation seen twice would pass for two.
        roles.clear();
        for (QLabel *role : window->findChildren<QLabel *>(u"invitationRole"_s))
            roles.append(role->text());
        roles.sort();
        return roles.size() == 2;
    }));
    // Either place in the list will do, as the order of the invitations is not what is tested.
    EXPECT_TRUE(roles.contains(QString::fromUtf8(GetParam().installer)))
        << roles.join(u", "_s).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PendingInvitationRole,
    testing::Values(PendingRoleCase { "en", "Installer" },
        PendingRoleCase { "pt_BR", "Instalador" }, PendingRoleCase { "es", "Instalador" }),
    [](const auto &info) { return std::string(info.param.language); });

// A window width and a page language; together they also name the test and its picture.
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
    // Width and language are in the file's name, so the cases don't overwrite each other's
    // pictures.
    render(u"team-%1-%2"_s.arg(c.width).arg(QString::fromLatin1(c.language)));
    // The cards are painted: their texts are judged on the grid's own picture.
    auto *grid = window->findChild<TeamMemberGrid *>();
    for (const bool dark : { false, true }) {
        // The theme belongs to the whole application, so the open page changes with it and need
        // not be built again for each theme.
        ui::applyTheme(dark ? ui::Theme::dark() : ui::Theme::light());
        // The window has to finish repainting in the new theme, or the picture would still hold
        // the old colours.
        testsupport::settleWindow(*window);
        QList<teamtest::PaintedText> texts;
        for (int index = 0; index < grid->count(); ++index) {
            const TeamCardLayout &card = grid->cardLayout(index);
            // Texts are placed from the card's corner but the picture starts at the grid's, so
            // each rect is moved by its card's position.
            const QPoint at = grid->cardRect(index).topLeft();
            texts.append({ card.name, card.nameRect.translated(at) });
            texts.append({ card.email, card.emailRect.translated(at) });
            // The role is kept apart from the other badges in the layout, so it is put in front of
            // them here to be judged too.
            for (const TeamCardBadge &badge : QList<TeamCardBadge> { card.role } + card.badges)
                texts.append({ badge.text, badge.rect.translated(at) });
        }
        const QStringList unreadable
            = teamtest::unreadablePaintedTexts(grid->grab().toImage(), texts);
        EXPECT_TRUE(unreadable.isEmpty()) << dark << unreadable.join(u'\n').toStdString();
    }
    // Puts the light theme back for the tests that follow. The checks above are EXPECT, so this
    // runs even after one of them fails.
    ui::applyTheme(ui::Theme::light());
}

// 1280 is the wide page; 500 and 450 are narrow windows, where texts have the least room.
INSTANTIATE_TEST_SUITE_P(Widths, TeamScreenRender,
    testing::Values(RenderCase { 1280, "en" }, RenderCase { 1280, "pt_BR" },
        RenderCase { 1280, "es" }, RenderCase { 500, "en" }, RenderCase { 500, "pt_BR" },
        RenderCase { 450, "en" }, RenderCase { 450, "pt_BR" }),
    [](const auto &info) {
        return std::to_string(info.param.width) + "_" + std::string(info.param.language);
    });

} // namespace teamscreentest

namespace teamscreentest {

TEST_F(TeamScreenTest, ARefusedWorkHoursSaveKeepsTheSheetAndItsEdits)
{
    TeamScreen *screen = openTeam(QSize(1280, 720));
    ASSERT_NE(screen, nullptr);
    // The list is kept in a variable of its own: `bruno` points into it and is still used after he
    // has been removed from the team.
    const auto members = container.read(teamMembersProvider(companyId)).value();
    const auto bruno = std::find_if(members.begin(), members.end(),
        [](const TeamMember &member) { return member.user->name == u"Bruno Lima"_s; });
    ASSERT_NE(bruno, members.end());
    // Runs the same callback the card's menu entry would, without opening the menu.
    screen->actionsFor(*bruno).workHours();
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->window()->findChild<QWidget *>(u"memberWorkHoursSheet"_s); }));
    QWidget *sheet = window->window()->findChild<QWidget *>(u"memberWorkHoursSheet"_s);
    auto *own = sheet->findChild<QAbstractButton *>(u"memberWorkHoursOwn"_s);
    ASSERT_NE(own, nullptr);
    // The switch starts off, so turning it on is the edit that has to outlive the refused save.
    EXPECT_FALSE(own->isChecked());
    own->click();
    // Bruno leaves the team while the sheet is open: the save is refused.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->deleteRequest(u"/companies/"_s + companyId + u"/team/"_s + bruno->userId));
    container.notifier(teamManagerProvider);
    sheet->findChild<QAbstractButton *>(u"memberWorkHoursSave"_s)->click();
    // The refusal comes back later and is seen as an error in the manager's state. Waiting for it
    // makes sure the save has really been answered before the sheet is checked.
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return container.notifier(teamManagerProvider)->state().hasError(); }));
    // If the answer made the sheet close, that would happen now, before the checks and not after
    // them.
    testsupport::runQueuedWork();
    // The sheet is searched for again because `sheet` and `own` would dangle if it had closed. The
    // assert stops the test before they are used.
    ASSERT_NE(window->window()->findChild<QWidget *>(u"memberWorkHoursSheet"_s), nullptr);
    EXPECT_TRUE(own->isChecked());
    // Asks whether the editor would show within the sheet, whatever the state of the windows
    // around it.
    EXPECT_TRUE(sheet->findChild<QWidget *>(u"memberWorkHoursEditor"_s)->isVisibleTo(sheet));
    // Light only: the shared week editor keeps the theme it was built in.
    testsupport::settleWindow(*sheet);
    EXPECT_TRUE(
        sheet->grab().save(testsupport::renderFolder() + u"/team-work-hours-sheet-light.png"_s));
    const QStringList unreadable = testsupport::unreadableTexts(sheet);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(u'\n').toStdString();
}

} // namespace teamscreentest

namespace teamscreentest {

TEST_F(TeamScreenTest, TheSwitcherMarksTheCurrentCompanyAndSwitchesToAnother)
{
    open(u"/company/team"_s, QLocale(QLocale::English), QSize(1280, 720));
    const QString oak = companyId;
    const Json birch
        = testsupport::awaitTask(container.read(apiClientProvider)
                                     ->post(u"/companies"_s, Json { { "name", "Birch Cabinets" } }))
              .data["data"];
    // The id may be JSON text or a number. dump() gives a number's digits but would put quotes
    // around text, so the two are read differently.
    const QString birchId = QString::fromStdString(
        birch["id"].is_string() ? birch["id"].get<std::string>() : birch["id"].dump());
    // Makes Oak current again, so the test does not depend on whether creating a company also
    // switches to it.
    testsupport::awaitTask(
        container.read(apiClientProvider)
            ->post(u"/user/current-company"_s, Json { { "company_id", oak.toStdString() } }));
    // The requests above changed only the backend; the signed-in user has to be read again before
    // the application knows about both.
    testsupport::awaitTask(container.notifier(authProvider)->reloadUser());

    showCompanySwitcher(container, window);
    QWidget *current = nullptr;
    // Waits for both tiles, so the list is complete and `current` is not null when it is used
    // below.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        current = window->findChild<QWidget *>(u"companyTile_"_s + oak);
        return current != nullptr && window->findChild<QWidget *>(u"companyTile_"_s + birchId);
    }));
    EXPECT_TRUE(current->property("current").toBool());
    EXPECT_NE(window->findChild<QWidget *>(u"companySwitcherCreate"_s), nullptr);
    render(u"team-company-switcher"_s, window->findChild<QWidget *>(u"companySwitcher"_s));

    // The current company only closes the sheet.
    QTest::mouseClick(current, Qt::LeftButton);
    ASSERT_TRUE(testsupport::waitUntil(
        [&] { return window->findChild<QWidget *>(u"companySwitcher"_s) == nullptr; }));
    // Clicking the current company leaves the user where they were.
    EXPECT_EQ(container.read(authProvider).user->company->id, oak);

    // The first sheet is gone and its tiles with it, so the tile of the other company is looked up
    // in the new one.
    showCompanySwitcher(container, window);
    QWidget *other = nullptr;
    ASSERT_TRUE(testsupport::waitUntil([&] {
        other = window->findChild<QWidget *>(u"companyTile_"_s + birchId);
        return other != nullptr;
    }));
    QTest::mouseClick(other, Qt::LeftButton);
    // The switch is complete only when the user's company has changed and the sheet has closed;
    // these may happen at different moments, so both are waited for together.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return container.read(authProvider).user->company->id == birchId
            && window->findChild<QWidget *>(u"companySwitcher"_s) == nullptr;
    }));
    EXPECT_TRUE(
        testsupport::waitUntil([&] { return notice() == u"Switched to Birch Cabinets"_s; }));
}

} // namespace teamscreentest
