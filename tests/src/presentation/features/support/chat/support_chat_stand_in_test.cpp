#include "support_chat_tab_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "pages/support_panel_binding.h"
#include "presentation/common/html/safe_text_browser.h"
#include "presentation/common/support/support_sidebar_provider.h"
#include "presentation/common/support/support_sidebar_shell.h"
#include "presentation/features/support/panel/support_panel.h"

#include "support/temporary_data_folder.h"

#include <QDateTime>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace supportchattabtest {

// The chat against the backend stand-in, whose assistant answers set phrases and whose clock the
// test holds, with an operator of the service who answers live chats.
class SupportChatStandIn : public SupportChatTabTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(
            useBackend({ u"--clock-file"_s, clockFile, u"--operator"_s, u"ops@support.test"_s }));
        ASSERT_NO_FATAL_FAILURE(signInAsCompanyOwner());
        // A status of 300 or more means there is no operator account, and the log-in below could
        // not succeed.
        ASSERT_LT(postToBackend(u"/auth/register"_s,
                      Json { { "name", "Marta Ibáñez" }, { "email", "ops@support.test" },
                          { "password", "correct horse" },
                          { "password_confirmation", "correct horse" } }),
            300);
        ASSERT_NO_FATAL_FAILURE(followVerificationLink(u"ops@support.test"_s));
        // The operator logs in by a direct request, not through the application, which stays
        // signed in as the company's owner. operatorToken then lets a test act for the other side
        // of a live chat.
        const Json signedIn = sendToBackend("POST", u"/auth/login"_s,
            Json { { "email", "ops@support.test" }, { "password", "correct horse" } }, {});
        operatorToken = QString::fromStdString(signedIn["data"]["token"].get<std::string>());
    }

    SupportChatTab *openSignedInTab(SupportChatTab::Kind kind)
    {
        open(u"/support-tickets"_s, QLocale(QLocale::English), QSize(1280, 900));
        // The router is lent, not handed over: the empty deleter leaves appRouter its owner. It is
        // set before the tab is built, so a click in the tab can move the router that the test
        // opened.
        container.overrideWithValue(appRouterProvider,
            std::shared_ptr<router::Router>(appRouter.get(), [](router::Router *) {}));
        tab = new SupportChatTab(container, kind, window);
        window->layout()->addWidget(tab);
        tab->show();
        return tab;
    }

    // Sends `text` from the composer with the keyboard.
    void say(const QString &text)
    {
        // The field may be absent or disabled while the tab loads, and keys sent then would be
        // lost. A failure here returns from say() only, which is why the callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(waitUntil([&] { return field() && field()->isEnabled(); }));
        field()->setFocus();
        field()->insertPlainText(text);
        QTest::keyClick(field(), Qt::Key_Return);
    }

    // Moves the stand-in's clock past the assistant's writing and the application's clock past
    // its next poll, until `condition` holds.
    bool answeredWhen(const std::function<bool()> &condition)
    {
        return waitUntil([&] {
            if (condition())
                return true;
            standInElapsed += 1000;
            clockFolder.write(
                u"now"_s, kStart.addMSecs(standInElapsed).toString(Qt::ISODateWithMs).toUtf8());
            clock->moveAhead(1000);
            return condition();
        });
    }

    [[nodiscard]] bool shows(const QString &name) const
    {
        // Several widgets can share a name, one for each message, so a hidden first match must not
        // decide the answer.
        for (auto *each : tab->findChildren<QWidget *>(name)) {
            if (each->isVisible())
                return true;
        }
        return false;
    }

    // The two clocks start together: a proposal's expiry is judged on the application's.
    const QDateTime kStart = clock->now().toUTC();
    testsupport::TemporaryDataFolder clockFolder;
    // Has to stay below kStart and clockFolder, since members are initialized in the order of
    // their declaration and this one uses both.
    QString clockFile = clockFolder.write(u"now"_s, kStart.toString(Qt::ISODateWithMs).toUtf8());
    qint64 standInElapsed = 0;
    QString operatorToken;
};

// Asked for a new client, the assistant proposes it; only the user's Confirm makes it.
TEST_F(SupportChatStandIn, ANewClientIsMadeOnlyOnceTheUserConfirms)
{
    openSignedInTab(SupportChatTab::Kind::Assistant);
    ASSERT_NO_FATAL_FAILURE(say(u"new client Zoë Núñez"_s));
    ASSERT_TRUE(answeredWhen([&] { return shows(u"supportChatActionConfirm"_s); }));
    const auto clients = [&] {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s))
            .data["data"]
            .dump();
    };
    // The proposal is on screen by now, so this proves that proposing alone creates nothing.
    EXPECT_EQ(clients().find("Zoë Núñez"), std::string::npos);
    click(shown<QWidget>(u"supportChatActionConfirm"_s));
    // The confirmation is carried out asynchronously; reading the clients before the card is
    // resolved could miss the new one.
    ASSERT_TRUE(waitUntil([&] { return shows(u"supportChatResolvedAction"_s); }));
    EXPECT_NE(clients().find("Zoë Núñez"), std::string::npos);
}

TEST_F(SupportChatStandIn, OpenCalendarLeadsToTheCalendar)
{
    openSignedInTab(SupportChatTab::Kind::Assistant);
    ASSERT_NO_FATAL_FAILURE(say(u"open calendar"_s));
    ASSERT_TRUE(answeredWhen([&] { return shows(u"supportChatActionChip"_s); }));
    // The answer only offers the calendar; the location is expected to change through this click.
    click(shown<QWidget>(u"supportChatActionChip"_s));
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::calendar); }))
        << location().toStdString();
}

// The operator's reply shows within one poll of 3 s.
TEST_F(SupportChatStandIn, ALiveChatShowsTheOperatorsReply)
{
    openSignedInTab(SupportChatTab::Kind::LiveChat);
    click(shown<QWidget>(u"liveChatStart"_s));
    // The session comes with the server's answer to the start, and its id is needed for the
    // operator's address below.
    ASSERT_TRUE(waitUntil([&] { return container.read(humanChatProvider).session.has_value(); }));
    const QString sessionId = container.read(humanChatProvider).session->id;
    const Json replied
        = sendAs(operatorToken, u"/support/chat/sessions/"_s + sessionId + u"/staff-reply"_s,
            Json { { "content", "Olá! Sou a Marta, posso ajudar com o pedido #1042." },
                { "agent_name", "Marta" } });
    ASSERT_TRUE(replied.value("success", false)) << replied.dump();
    clock->moveAhead(3000);
    ASSERT_TRUE(waitUntil([&] {
        // Every message may have its own browser of this name, so the reply is recognized by its
        // text and has to be visible.
        for (auto *text : tab->findChildren<SafeTextBrowser *>(u"supportChatMarkdown"_s)) {
            if (text->isVisible() && text->toPlainText().contains(u"Marta"_s))
                return true;
        }
        return false;
    }));
    auto *status = shown<QLabel>(u"liveChatStatus"_s);
    ASSERT_NE(status, nullptr);
    // The name is the reply's agent_name, Marta, not the account's full Marta Ibáñez.
    EXPECT_EQ(status->text(), u"Marta is helping you"_s);
}

// How many requests of the chats the stand-in heard after the first line of its log that holds
// `after`.
qsizetype chatRequestsAfter(const QString &log, const QString &after)
{
    const QStringList lines = log.split(u'\n');
    qsizetype from = 0;
    // Without a match `from` ends at the number of lines and the result is 0. Otherwise counting
    // begins at the matching line itself, so a match on human/start counts as one request, while a
    // match on the sign-out does not.
    while (from < lines.size() && !lines.at(from).contains(after))
        ++from;
    return std::count_if(lines.begin() + std::min(from, lines.size()), lines.end(),
        [](const QString &line) { return line.contains(u"/api/v1/support/chat/"_s); });
}

// Signed out, the program asks nothing more of either chat, however far its clock moves: the
// stand-in hears no chat request between the sign-out and the next sign-in.
TEST_F(SupportChatStandIn, ASignedOutProgramAsksNothingOfTheChats)
{
    openSignedInTab(SupportChatTab::Kind::LiveChat);
    click(shown<QWidget>(u"liveChatStart"_s));
    ASSERT_TRUE(waitUntil([&] { return container.read(humanChatProvider).session.has_value(); }));
    // The open tab shows the live chat only, so the assistant's chat is loaded by hand. Both need
    // a session, or the silence after the sign-out would prove nothing for one of them.
    testsupport::awaitTask(container.notifier(supportChatProvider)->load());
    ASSERT_TRUE(container.read(supportChatProvider).session.has_value());
    const auto polls
        = [&] { return chatRequestsAfter(backend->log(), u"/api/v1/support/chat/human/start"_s); };
    const qsizetype started = polls();
    clock->moveAhead(3000);
    // Two more requests leave room for one poll of each chat: if 3 were counted before, at least 5
    // are needed now.
    ASSERT_TRUE(waitUntil([&] { return polls() >= started + 2; }))
        << "both chats poll as the clock moves";

    testsupport::awaitTask(container.notifier(authProvider)->logout());
    // The log is cut at this entry further down, so it has to be there.
    ASSERT_TRUE(backend->log().contains(u"POST /api/v1/auth/logout"_s));
    // Past every poll either chat had due, its backoff included.
    for (int move = 1; move <= 6; ++move)
        ASSERT_NO_FATAL_FAILURE(moveClockPastItsTimers(30'000));
    EXPECT_TRUE(container.read(supportChatProvider).messages.isEmpty())
        << "the signed-out user's conversation is forgotten";
    EXPECT_FALSE(container.read(humanChatProvider).session.has_value());
    // No poll is planned at all, so the quiet log is not merely a long pause between two polls.
    EXPECT_FALSE(container.notifier(supportChatProvider)->nextPollAt().has_value());

    const auto notifier = container.notifier(authProvider);
    // The new sign-in marks the end of the stretch to be checked; chat requests that follow it are
    // legitimate.
    ASSERT_TRUE(testsupport::awaitTask(notifier->login(u"ana@shop.com"_s, u"correct horse"_s)));
    const QString log = backend->log();
    const qsizetype signedOut = log.indexOf(u"POST /api/v1/auth/logout"_s);
    // Searched from the sign-out onward, because SetUp has already left earlier log-ins in the
    // log. If none follows, indexOf gives -1 and the assertion below fails.
    const qsizetype signedIn = log.indexOf(u"POST /api/v1/auth/login"_s, signedOut);
    ASSERT_GT(signedIn, signedOut);
    EXPECT_EQ(chatRequestsAfter(log.mid(signedOut, signedIn - signedOut), u"/auth/logout"_s), 0)
        << log.mid(signedOut, signedIn - signedOut).toStdString();
}

// The assistant reached from the sidebar beside a page: what it makes lands on the stand-in, and
// the page it opens shows in the workspace. A window too narrow to keep the panel beside the
// page closes the panel first.
struct SidebarWidth {
    const char *name;
    int width;
    // Whether the panel is still open after the assistant has led to another page.
    bool staysOpen;
};

// The base is a plain fixture, so the parameter interface is added here to let TEST_P use it.
class SupportChatFromTheSidebar : public SupportChatStandIn,
                                  public ::testing::WithParamInterface<SidebarWidth> { };

TEST_P(SupportChatFromTheSidebar, TheAssistantMakesAClientAndOpensAPageOfTheWorkspace)
{
    const SidebarWidth &size = GetParam();
    bindSupportPanel(container);
    open(locationOf(routeids::settings), QLocale(QLocale::English), QSize(size.width, 900));
    container.overrideWithValue(appRouterProvider,
        std::shared_ptr<router::Router>(appRouter.get(), [](router::Router *) {}));
    QWidget *view = appRouter->view();
    // The view leaves the window's layout so that the shell can hold it and take its place there.
    window->layout()->removeWidget(view);
    auto *shell = new SupportSidebarShell(container, view, window);
    window->layout()->addWidget(shell);
    testsupport::settleWindow(*window);

    auto *edge = window->findChild<QWidget *>(u"supportEdgeTab"_s);
    ASSERT_NE(edge, nullptr);
    ASSERT_TRUE(waitUntil([edge] { return edge->isVisible(); }));
    QTest::mouseClick(edge, Qt::LeftButton, {}, edge->rect().center());
    ASSERT_TRUE(waitUntil([&] {
        auto *panel = window->findChild<SupportPanel *>();
        // The panel appears some time after the click, so the search is repeated on each turn.
        // Pointing `tab` at the panel's own tab lets say(), shows() and answeredWhen() work here
        // as they do in the other tests.
        tab = panel ? panel->findChild<SupportChatTab *>(u"supportAssistantTab"_s) : nullptr;
        return tab && tab->isVisible();
    }));

    ASSERT_NO_FATAL_FAILURE(say(u"new client Joaquín Peña"_s));
    ASSERT_TRUE(answeredWhen([&] { return shows(u"supportChatActionConfirm"_s); }));
    const auto clients = [&] {
        return testsupport::awaitTask(container.read(apiClientProvider)->get(u"/clients"_s))
            .data["data"]
            .dump();
    };
    EXPECT_EQ(clients().find("Joaquín Peña"), std::string::npos);
    click(shown<QWidget>(u"supportChatActionConfirm"_s));
    ASSERT_TRUE(waitUntil([&] { return shows(u"supportChatResolvedAction"_s); }));
    EXPECT_NE(clients().find("Joaquín Peña"), std::string::npos);

    // The client's own chip stands above; the calendar's comes with the newest answer.
    const auto chips = [&] {
        QList<QWidget *> visible;
        for (auto *chip : tab->findChildren<QWidget *>(u"supportChatActionChip"_s)) {
            if (chip->isVisible())
                visible.append(chip);
        }
        return visible;
    };
    // The client's chip may already be visible, so waiting for any chip could succeed at once.
    // With one chip before, the wait ends at two.
    const qsizetype before = chips().size();
    ASSERT_NO_FATAL_FAILURE(say(u"open calendar"_s));
    ASSERT_TRUE(answeredWhen([&] { return chips().size() > before; }));
    // Kept only for the failure message, to show where the click started from.
    const QString workspace = location();
    click(chips().last());
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::calendar); }))
        << workspace.toStdString() << " -> " << location().toStdString();
    // The provider holds the wanted state and is compared at once, whereas the shell may need a
    // moment to reach the closed mode, so that is waited for.
    EXPECT_EQ(container.read(supportSidebarProvider), size.staysOpen);
    if (size.staysOpen)
        EXPECT_NE(shell->mode(), SupportPanelMode::closed);
    else
        EXPECT_TRUE(waitUntil([&] { return shell->mode() == SupportPanelMode::closed; }));
}

// 899 and 900 stand on either side of the width from which the panel stays beside the page, so a
// limit shifted by one pixel fails a case.
INSTANTIATE_TEST_SUITE_P(Chat, SupportChatFromTheSidebar,
    ::testing::Values(SidebarWidth { "Narrow", 899, false }, SidebarWidth { "Beside", 900, true },
        SidebarWidth { "Wide", 1280, true }),
    [](const ::testing::TestParamInfo<SidebarWidth> &info) { return info.param.name; });

} // namespace supportchattabtest
