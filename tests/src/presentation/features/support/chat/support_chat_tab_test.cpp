/*
 * Runs the support chat tab against scripted replies and checks what the user sees and what
 * reaches the server. The usual path is to script the replies, open the tab, act through its
 * widgets, then wait for a request, a notice, a widget or a location. Scripting the same method
 * and path again changes what later requests get, which is how a test moves the conversation on.
 * Polling follows the test clock, so new messages arrive when a test moves that clock ahead. Where
 * a test expects that nothing happens, it often runs the queued work first, so that a late effect
 * would still be seen.
 */
#include "support_chat_tab_fixture.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/html/safe_text_browser.h"
#include "presentation/common/widgets/dialogs/confirmation_dialog.h"

#include "support/when_shown.h"

#include "ui/snack_bar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

namespace supportchattabtest {

TEST_F(SupportChatTabTest, AFailedFirstLoadSaysWhyAndRetries)
{
    // Scripted before openTab(), since the tab asks for the session as soon as it is opened. The
    // text of the reply is what the error label must show.
    server.script("GET", kSession, failure(503, "O suporte está fora do ar."));
    openTab(SupportChatTab::Kind::Assistant);
    auto *text = shown<QLabel>(u"supportChatLoadErrorText"_s);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), u"O suporte está fora do ar."_s);
    // The retry asks for the same path, so the good reply has to be in place before the click.
    server.script("GET", kSession, bundle(Json::array({ message("1", "assistant", "Olá!") })));
    click(shown<QWidget>(u"supportChatRetry"_s));
    EXPECT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);
}

// The assistant's Markdown is rendered, the user's text is shown as typed, and HTML in either is
// shown as the text it is.
TEST_F(SupportChatTabTest, MarkdownOnlyFromTheAssistantAndHtmlAsText)
{
    server.script("GET", kSession,
        bundle(Json::array({ message("1", "user", "Is *this* <b>bold</b>?"),
            message("2", "assistant", "Yes, **this** is. <img src=x onerror=alert(1)>") })));
    openTab(SupportChatTab::Kind::Assistant);
    auto *markdown = shown<SafeTextBrowser>(u"supportChatMarkdown"_s);
    ASSERT_NE(markdown, nullptr);
    // The asterisks are gone because the Markdown was rendered, while the img tag survives letter
    // by letter as plain text.
    EXPECT_EQ(markdown->toPlainText(), u"Yes, this is. <img src=x onerror=alert(1)>"_s);
    auto *user = shown<QLabel>(u"supportChatUserText"_s);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->text(), u"Is *this* <b>bold</b>?"_s);
    // text() returns the string as it was set whatever the format, so it can't show how the label
    // draws it. The format check does: with Qt's default, AutoText, the b tags could be taken for
    // rich text.
    EXPECT_EQ(user->textFormat(), Qt::PlainText);
}

TEST_F(SupportChatTabTest, EnterSendsAndShiftEnterBreaksTheLine)
{
    // An empty conversation, so the user bubble looked for after sending can only come from this
    // send.
    server.script("GET", kSession, bundle(Json::array()));
    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() },
                        { "message", message("5", "user", "Dois armários\naltos") } } } }));
    openTab(SupportChatTab::Kind::Assistant);
    ASSERT_NE(shown<QWidget>(u"supportChatEmpty"_s), nullptr);
    field()->setFocus();
    field()->insertPlainText(u"Dois armários"_s); // keyClicks types ASCII only
    // Shift+Return has to add a line break and send nothing. The text compared below would lack
    // its newline, or be empty, if it had sent.
    QTest::keyClick(field(), Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(field(), u"altos"_s);
    EXPECT_EQ(field()->toPlainText(), u"Dois armários\naltos"_s);
    QTest::keyClick(field(), Qt::Key_Return);
    ASSERT_TRUE(waitUntil([&] { return requests("POST", kMessages) == 1; }));
    // The line break has to reach the server inside one message, not split the text into two.
    EXPECT_EQ(server.requests().last().json()["content"], "Dois armários\naltos");
    ASSERT_NE(shown<QWidget>(u"supportChatUserMessage"_s), nullptr);
    EXPECT_TRUE(field()->toPlainText().isEmpty());
    // Nothing left to send: Enter sends nothing more.
    QTest::keyClick(field(), Qt::Key_Return);
    EXPECT_EQ(requests("POST", kMessages), 1);
}

// The text and the pasted image that did not go come back to the composer, and the user is told.
TEST_F(SupportChatTabTest, AFailedSendKeepsTheTextAndTheImage)
{
    server.script("GET", kSession, bundle(Json::array({ message("1", "assistant", "Olá!") })));
    // The upload is a request of its own: its reply names the stored path, "chat/p1.png", and the
    // message sent later refers to the image by that path.
    server.script("POST", u"/api/v1/support/chat/attachments"_s,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "path", "chat/p1.png" }, { "mime", "image/png" }, { "size", 96 },
                        { "url", "" } } } }));
    server.script("POST", kMessages, failure(500, "Não foi possível enviar."));
    openTab(SupportChatTab::Kind::Assistant);
    ASSERT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);

    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setImageData(picture);
    QApplication::clipboard()->setMimeData(mime);
    field()->setFocus();
    field()->paste();
    // The upload runs on after paste() returns. Sending before the pending image shows could post
    // a message without its attachment.
    ASSERT_TRUE(waitUntil(
        [&] { return tab->findChildren<QWidget *>(u"supportChatPendingImage"_s).size() == 1; }));
    QTest::keyClicks(field(), u"Veja a foto da bancada"_s);
    click(shown<QWidget>(u"supportChatSend"_s));
    ASSERT_TRUE(waitUntil([&] { return requests("POST", kMessages) == 1; }));
    EXPECT_EQ(server.requests().last().json()["attachments"][0]["path"], "chat/p1.png");
    // Waiting for the notice makes sure the failure has been handled before the composer is
    // examined. The words are those of the scripted reply.
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Não foi possível enviar."_s; }));
    EXPECT_EQ(field()->toPlainText(), u"Veja a foto da bancada"_s);
    // Exactly one: the image is neither lost nor added a second time when it is put back.
    EXPECT_EQ(tab->findChildren<QWidget *>(u"supportChatPendingImage"_s).size(), 1);
}

// An image that could not be uploaded is reported and left out; one that went alone is sent as
// a screenshot.
TEST_F(SupportChatTabTest, AnImageAloneGoesAsAScreenshotAndAFailedUploadIsReported)
{
    server.script("GET", kSession, bundle(Json::array({ message("1", "assistant", "Olá!") })));
    // Unlike a failed send, a failed upload does not show the server's words: "disk full" is
    // scripted, and the notice expected below is the application's own text.
    server.script("POST", u"/api/v1/support/chat/attachments"_s, failure(500, "disk full"));
    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() },
                        { "message", message("6", "user", "Screenshot") } } } }));
    openTab(SupportChatTab::Kind::Assistant);
    ASSERT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // Each call makes a new QMimeData, because the clipboard owns the one it was given before and
    // deletes it when it is replaced.
    const auto paste = [&] {
        auto *mime = new QMimeData;
        mime->setImageData(picture);
        QApplication::clipboard()->setMimeData(mime);
        field()->setFocus();
        field()->paste();
    };
    paste();
    ASSERT_TRUE(waitUntil([&] { return notice() == u"Couldn't send the image. Try again."_s; }));
    // Nothing may be left pending after the failure, otherwise the count of one after the second
    // paste would not prove that the second upload worked.
    EXPECT_TRUE(tab->findChildren<QWidget *>(u"supportChatPendingImage"_s).isEmpty());

    // Replaces the failing reply, so the same paste now succeeds.
    server.script("POST", u"/api/v1/support/chat/attachments"_s,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "path", "chat/p2.png" }, { "mime", "image/png" }, { "size", 120 },
                        { "url", "" } } } }));
    paste();
    ASSERT_TRUE(waitUntil(
        [&] { return tab->findChildren<QWidget *>(u"supportChatPendingImage"_s).size() == 1; }));
    click(shown<QWidget>(u"supportChatSend"_s));
    ASSERT_TRUE(waitUntil([&] { return requests("POST", kMessages) == 1; }));
    // No text was typed, yet the content is not empty: an image sent alone gets the word
    // "Screenshot" as its message.
    EXPECT_EQ(server.requests().last().json()["content"], "Screenshot");
    EXPECT_EQ(server.requests().last().json()["attachments"][0]["path"], "chat/p2.png");
}

// Scrolled back through the conversation, the user stays where they read while an answer comes
// in; their own message brings the list back to the newest end.
TEST_F(SupportChatTabTest, AnAnswerLeavesAListScrolledBackWhereItIsButTheUsersOwnMessageDoesNot)
{
    Json earlier = Json::array();
    // Odd numbers are the user's and even ones the assistant's, 12 of each. Together they are
    // taller than the 640 pixel window, which gives the scroll bar a range to move in.
    for (int i = 1; i <= 24; ++i)
        earlier.push_back(message(std::to_string(i), i % 2 ? "user" : "assistant",
            "Gaveta " + std::to_string(i) + ": 3 corrediças de 45,5 cm"));
    server.script("GET", kSession, bundle(earlier));
    openTab(SupportChatTab::Kind::Assistant, QSize(520, 640));
    auto *scroll = shown<QScrollArea>(u"supportChatScroll"_s);
    ASSERT_NE(scroll, nullptr);
    QScrollBar *bar = scroll->verticalScrollBar();
    // The list opens at its newest end. The check for a maximum above 0 matters, since before the
    // layout is done value and maximum can both be 0 and would count as equal.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));
    // Scrolls back to the oldest message, the position the incoming answer must not disturb.
    bar->setValue(0);

    server.script("GET", kMessages,
        bundle(Json::array({ message("25", "assistant", "Mais alguma coisa, Zoë?") })));
    // Counts the bubbles of both sides, so the wait below notices a new message whoever wrote it.
    const auto shownMessages = [&] {
        return tab->findChildren<QWidget *>(u"supportChatOtherMessage"_s).size()
            + tab->findChildren<QWidget *>(u"supportChatUserMessage"_s).size();
    };
    const qsizetype before = shownMessages();
    ASSERT_TRUE(waitUntil([&] {
        // Time moves on with each try, so polls keep falling due until the answer has come in and
        // its bubble exists.
        clock->moveAhead(3000);
        return shownMessages() > before;
    }));
    // A scroll to the end could still be queued when the bubble appears. Running it now lets the
    // next check catch it.
    testsupport::runQueuedWork();
    EXPECT_EQ(bar->value(), 0);

    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() },
                        { "message", message("26", "user", "Só isso, obrigado") } } } }));
    field()->setFocus();
    field()->insertPlainText(u"Só isso, obrigado"_s);
    QTest::keyClick(field(), Qt::Key_Return);
    // Sending moves the list from 0 to its maximum. The test for a value above 0 keeps an empty
    // range from passing.
    ASSERT_TRUE(waitUntil([&] { return bar->value() > 0 && bar->value() == bar->maximum(); }));
}

// At the newest end, an answer that comes in is jumped to; the typing dots coming in glide into
// view instead.
TEST_F(SupportChatTabTest, OnlyTheTypingDotsGlideIntoViewAndAnAnswerJumps)
{
    Json earlier = Json::array();
    for (int i = 1; i <= 24; ++i)
        earlier.push_back(message(std::to_string(i), i % 2 ? "user" : "assistant",
            "Gaveta " + std::to_string(i) + ": 3 corrediças de 45,5 cm"));
    server.script("GET", kSession, bundle(earlier));
    openTab(SupportChatTab::Kind::Assistant, QSize(520, 640));
    auto *scroll = shown<QScrollArea>(u"supportChatScroll"_s);
    ASSERT_NE(scroll, nullptr);
    QScrollBar *bar = scroll->verticalScrollBar();
    // The list must rest at the newest end before anything arrives, as that is the case in which
    // it follows new messages.
    ASSERT_TRUE(waitUntil([&] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }));
    // The animation already exists before anything has glided, so the counter can be connected
    // ahead of the first run.
    auto *glide = scroll->findChild<QPropertyAnimation *>(u"supportChatGlide"_s);
    ASSERT_NE(glide, nullptr);
    int glides = 0;
    QObject::connect(
        glide, &QAbstractAnimation::stateChanged, tab, [&glides](QAbstractAnimation::State state) {
            // Counts starts and not stops, so one complete glide adds 1 and not 2.
            if (state == QAbstractAnimation::Running)
                ++glides;
        });

    server.script("GET", kMessages,
        bundle(Json::array({ message("25", "assistant", "Mais alguma coisa, Zoë?") })));
    // Taken before the poll. A maximum above this value shows that the answer has been laid out,
    // and only then does being at the end say anything about following it.
    const int endBefore = bar->maximum();
    ASSERT_TRUE(waitUntil([&] {
        clock->moveAhead(3000);
        return bar->maximum() > endBefore && bar->value() == bar->maximum();
    }));
    EXPECT_EQ(glides, 0) << "a new answer is jumped to";

    server.script("POST", kMessages,
        ScriptedReply::json(201,
            Json { { "success", true },
                { "data",
                    { { "session", session() },
                        { "message", message("26", "user", "Só isso, obrigado") } } } }));
    field()->setFocus();
    field()->insertPlainText(u"Só isso, obrigado"_s);
    QTest::keyClick(field(), Qt::Key_Return);
    // The dots show while the assistant's answer to the sent message is awaited.
    ASSERT_NE(shown<QWidget>(u"supportChatTypingBubble"_s), nullptr);
    // Both the user's own bubble and the dots were added since the last check, yet one glide has
    // started: the one for the dots.
    EXPECT_EQ(glides, 1);
    EXPECT_EQ(glide->duration(), 220);
    EXPECT_EQ(glide->easingCurve().type(), QEasingCurve::OutCubic);
    EXPECT_EQ(glide->targetObject(), bar);
    // The end is checked after the animation has stopped, because the list can grow while it runs.
    // A glide aimed at an outdated maximum would stop short and fail here.
    EXPECT_TRUE(waitUntil([&] {
        return glide->state() == QAbstractAnimation::Stopped && bar->value() == bar->maximum();
    })) << "the glide ends at the newest end";
}

// Nothing the assistant proposes runs by itself: the action waits for Confirm, is asked for
// once however often it is clicked, and shows how it ended.
TEST_F(SupportChatTabTest, APendingActionWaitsForTheUserAndRunsOnce)
{
    const Json proposed { { "name", "propose_action" },
        { "metadata",
            { { "action", "pending_confirmation" }, { "pending_action_id", "pa-1" },
                { "summary", "Create client Zoë Núñez" },
                { "details", Json::array({ { { "label", "Name" }, { "value", "Zoë Núñez" } } }) },
                { "status", "pending" } } } };
    // The same action as the server reports it afterwards: a copy that differs in its status
    // alone, "executed" in place of "pending".
    Json done = proposed;
    done["metadata"]["status"] = "executed";
    server.script("GET", kSession,
        bundle(Json::array({ message("1", "user", "new client Zoë Núñez"),
            message("2", "assistant", "Confirm?", proposed) })));
    // The gate holds the reply back until it is opened. Without it the busy state could be over
    // before the test had a chance to see it.
    const auto gate = std::make_shared<testsupport::ReplyGate>();
    server.script("POST", u"/api/v1/support/chat/actions/pa-1/confirm"_s,
        ScriptedReply::json(200,
            Json { { "success", true },
                { "data", { { "message", message("2", "assistant", "Done", done) } } } })
            .heldBy(gate));
    openTab(SupportChatTab::Kind::Assistant);
    auto *confirm = shown<QWidget>(u"supportChatActionConfirm"_s);
    ASSERT_NE(confirm, nullptr);
    // Showing the proposal alone must not have asked the server for anything.
    EXPECT_EQ(requests("POST", u"/api/v1/support/chat/actions/pa-1/confirm"_s), 0);
    click(confirm);
    ASSERT_NE(shown<QWidget>(u"supportChatActionBusy"_s), nullptr);
    // While the request is under way the button does not exist, so there is nothing to click a
    // second time.
    EXPECT_EQ(tab->findChild<QWidget *>(u"supportChatActionConfirm"_s), nullptr);
    ASSERT_TRUE(waitUntil(
        [&] { return requests("POST", u"/api/v1/support/chat/actions/pa-1/confirm"_s) == 1; }));
    // Opened after the busy state was seen and the request counted, so the reply can now settle
    // the card.
    gate->open();
    auto *resolved = shown<QWidget>(u"supportChatResolvedAction"_s);
    ASSERT_NE(resolved, nullptr);
    EXPECT_EQ(
        resolved->findChild<QLabel *>(u"supportChatCardTitle"_s)->text(), u"Action completed"_s);
    // Counted again at the end, so a second request sent after the reply would show up here.
    EXPECT_EQ(requests("POST", u"/api/v1/support/chat/actions/pa-1/confirm"_s), 1);
}

TEST_F(SupportChatTabTest, AFailedConfirmationSaysSoAndOffersTheButtonsAgain)
{
    // The name is "x" and there is no status, yet the Confirm button is expected. The card
    // therefore depends on the "pending_confirmation" action in the metadata, and a missing status
    // counts as still open.
    const Json proposed { { "name", "x" },
        { "metadata",
            { { "action", "pending_confirmation" }, { "pending_action_id", "pa-2" },
                { "summary", "Send invoice #1042" } } } };
    server.script(
        "GET", kSession, bundle(Json::array({ message("2", "assistant", "Ok?", proposed) })));
    server.script("POST", u"/api/v1/support/chat/actions/pa-2/confirm"_s, failure(500, "boom"));
    openTab(SupportChatTab::Kind::Assistant);
    click(shown<QWidget>(u"supportChatActionConfirm"_s));
    // The notice is the application's own text; the scripted "boom" is not shown to the user.
    ASSERT_TRUE(waitUntil([&] { return notice() == u"The action could not be completed"_s; }));
    // The button has to come back, or the user could not try the action again.
    EXPECT_NE(shown<QWidget>(u"supportChatActionConfirm"_s), nullptr);
}

// "open calendar": the chip goes to the calendar page; a route the application does not know
// goes nowhere, and neither do the links a message may carry to other schemes.
TEST_F(SupportChatTabTest, AChipOpensAKnownPageOnly)
{
    const Json calendar { { "name", "open_app_screen" },
        { "metadata", { { "route", "/calendar" }, { "label", "Calendar" } } } };
    const Json unknown { { "name", "open_app_screen" },
        { "metadata", { { "route", "/no-such-page" }, { "label", "Nowhere" } } } };
    server.script("GET", kSession,
        bundle(
            Json::array({ message("1", "assistant", "[http://a.example](/no-such-page)", unknown),
                message("2", "assistant", "Here it is.", calendar) })));
    openTab(SupportChatTab::Kind::Assistant);
    // Both messages get a chip, the one with the unknown route too. The difference lies in what a
    // click does.
    ASSERT_TRUE(waitUntil(
        [&] { return tab->findChildren<QWidget *>(u"supportChatActionChip"_s).size() == 2; }));
    const QString before = location();
    // The children are listed in the order they were added, so the first chip belongs to message 1
    // with the unknown route and the last to message 2 with the calendar.
    const auto chips = tab->findChildren<QWidget *>(u"supportChatActionChip"_s);
    // The unknown route is tried first, while the location is still the starting page. After the
    // calendar had opened, an unchanged location would be harder to tell from a second visit
    // there.
    click(chips.first());
    EXPECT_EQ(location(), before);
    click(chips.last());
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::calendar); }))
        << location().toStdString();
}

// The assistant opening a form with values fills it and goes no further; it does so once, even
// when later polls bring the message again.
TEST_F(SupportChatTabTest, ANavigationWithValuesRunsOnceForItsMessage)
{
    const Json prefill { { "name", "navigate_and_prefill" },
        { "metadata",
            { { "route", "/calendar" }, { "entity", "client" },
                { "prefill", { { "name", "Zoë" } } } } } };
    // The first load holds just the user's message. The navigation comes with a poll, unlike in
    // the next test, where it is part of the load.
    server.script("GET", kSession, bundle(Json::array({ message("1", "user", "book a visit") })));
    server.script("GET", kMessages,
        bundle(Json::array({ message("2", "assistant", "Opening the calendar.", prefill) })));
    openTab(SupportChatTab::Kind::Assistant);
    ASSERT_NE(shown<QWidget>(u"supportChatUserMessage"_s), nullptr);
    // The poll that brings message 2 falls due within this step, and the navigation follows
    // without a click.
    clock->moveAhead(800);
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::calendar); }));
    // Goes back to the support page, so that following the same message again would visibly change
    // the location.
    appRouter->go(locationOf(routeids::supportTickets));
    // Counted after the return. The wait below then needs a further poll, which delivers message 2
    // once more.
    const qsizetype polls = requests("GET", kMessages);
    clock->moveAhead(3000);
    ASSERT_TRUE(waitUntil([&] { return requests("GET", kMessages) > polls; }));
    // A repeated navigation might still be queued when the poll is counted, so it gets its chance
    // before the location is compared.
    testsupport::runQueuedWork();
    EXPECT_EQ(location(), u"/support-tickets"_s);
}

// A chat tab made anew loads the conversation again, whose newest message is the navigation
// already followed: the support centre opened again does not send the user off a second time.
TEST_F(SupportChatTabTest, ANavigationFollowedOnceIsNotFollowedByATabMadeAnew)
{
    const Json calendar { { "name", "navigate_and_prefill" },
        { "metadata", { { "route", "/calendar" }, { "prefill", { { "title", "Medição" } } } } } };
    // The navigation is already the newest message of the first load, and it is followed from
    // there.
    server.script("GET", kSession,
        bundle(Json::array({ message("1", "user", "marcar medição"),
            message("2", "assistant", "Abrindo o calendário.", calendar) })));
    openTab(SupportChatTab::Kind::Assistant);
    ASSERT_TRUE(waitUntil([&] { return location() == locationOf(routeids::calendar); }));
    // A page other than the calendar and the support centre, so that any further navigation by the
    // chat would show.
    const QString elsewhere = locationOf(routeids::settings);
    appRouter->go(elsewhere);
    ASSERT_TRUE(waitUntil([&] { return location() == elsewhere; }));
    // The widget and all it held are gone, but the container lives on. What was already followed
    // must therefore be remembered outside the tab. The QPointer turns null by itself.
    delete tab;
    // Taken between the two tabs, so the wait below can't be satisfied by the load of the first
    // one.
    const qsizetype loads = requests("GET", kSession);
    tab = new SupportChatTab(container, SupportChatTab::Kind::Assistant, window);
    window->layout()->addWidget(tab);
    tab->show();
    ASSERT_TRUE(waitUntil([&] {
        return requests("GET", kSession) > loads && !container.read(supportChatProvider).isLoading;
    }));
    // The message with the navigation has to be on screen again, otherwise an unchanged location
    // would prove nothing.
    ASSERT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);
    testsupport::runQueuedWork();
    EXPECT_EQ(location(), elsewhere);
}

TEST_F(SupportChatTabTest, TheAssistantOffShowsWhyAndWaitsForStaff)
{
    // The newest message is the user's, a point at which the typing dots would otherwise be
    // expected. With ai_enabled false no answer is on its way, so there must be none.
    server.script("GET", kSession,
        bundle(Json::array({ message("1", "user", "Oi") }), session({ { "ai_enabled", false } })));
    openTab(SupportChatTab::Kind::Assistant);
    auto *banner = shown<QLabel>(u"supportChatBannerText"_s);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), u"AI is off for this chat. A team member will reply soon."_s);
    // The field stays in place but takes no input while the assistant is off.
    EXPECT_FALSE(field()->isEnabled());
    EXPECT_EQ(tab->findChild<QWidget *>(u"supportChatTypingBubble"_s), nullptr);
}

// The live chat starts on request, and a reply of the staff shows on the next poll.
TEST_F(SupportChatTabTest, ALiveChatStartsAndShowsTheStaffsReply)
{
    Json human = session({ { "id", "h-1" }, { "kind", "human" }, { "ai_enabled", false } });
    // The null session means that no live chat exists yet, which is when the start button is
    // offered.
    server.script("GET", kSession, bundle(Json::array(), nullptr));
    server.script("POST", u"/api/v1/support/chat/human/start"_s,
        bundle(Json::array({ message("1", "system", "Chat started") }), human));
    openTab(SupportChatTab::Kind::LiveChat);
    click(shown<QWidget>(u"liveChatStart"_s));
    auto *status = shown<QLabel>(u"liveChatStatus"_s);
    ASSERT_NE(status, nullptr);
    // The session has no agent_name yet, and this is what the status line says in that case.
    EXPECT_EQ(status->text(), u"Waiting for an agent…"_s);
    // Changes the local record for the next reply; the start reply was built before this and keeps
    // the session without an agent.
    human["agent_name"] = "Marta";
    server.script("GET", kMessages,
        bundle(Json::array({ message("2", "assistant", "Olá, sou a Marta. Como posso ajudar?") }),
            human));
    // Makes the poll fall due that brings both the reply and the session with its agent.
    clock->moveAhead(3000);
    ASSERT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);
    ASSERT_TRUE(waitUntil([&] {
        // Looked up anew on each try, as the label found earlier may have been replaced when the
        // session changed.
        auto *line = tab->findChild<QLabel *>(u"liveChatStatus"_s);
        return line && line->isVisible() && line->text() == u"Marta is helping you"_s;
    }));
}

TEST_F(SupportChatTabTest, ALiveChatThatCannotStartSaysSo)
{
    server.script("GET", kSession, bundle(Json::array(), nullptr));
    // As with a failed upload, the user reads the application's own text and not the "busy" of the
    // reply.
    server.script("POST", u"/api/v1/support/chat/human/start"_s, failure(503, "busy"));
    openTab(SupportChatTab::Kind::LiveChat);
    click(shown<QWidget>(u"liveChatStart"_s));
    ASSERT_TRUE(
        waitUntil([&] { return notice() == u"Couldn't start the chat. Please try again."_s; }));
    // The start button is still there, so the user can try again.
    EXPECT_NE(shown<QWidget>(u"liveChatStart"_s), nullptr);
}

TEST_F(SupportChatTabTest, AnEndedLiveChatOffersOnlyANewOne)
{
    // archived_at is what marks the chat as ended. It outweighs the agent name, which is still
    // set: the status reads "Chat ended" and not that someone is helping.
    server.script("GET", kSession,
        bundle(Json::array({ message("1", "assistant", "Tchau!") }),
            session({ { "kind", "human" }, { "agent_name", "Marta" },
                { "archived_at", "2026-10-04T15:00:00Z" } })));
    openTab(SupportChatTab::Kind::LiveChat);
    ASSERT_NE(shown<QWidget>(u"liveChatRestart"_s), nullptr);
    auto *status = shown<QLabel>(u"liveChatStatus"_s);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->text(), u"Chat ended"_s);
    EXPECT_EQ(tab->findChild<QWidget *>(u"liveChatEnd"_s), nullptr);
    // The composer still exists and is just hidden, so its visibility is checked, whereas the end
    // button must not exist at all.
    EXPECT_FALSE(tab->findChild<QWidget *>(u"supportChatComposer"_s)->isVisible());
}

// Starting a new assistant chat and ending a live chat are asked first: only the dialog's own
// button archives the conversation, and its cancel leaves it as it was.
struct ConfirmedEnding {
    // Becomes the last part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char *name;
    SupportChatTab::Kind kind;
    // Object name of the widget in the tab that opens the dialog, not the text on it.
    const char *button;
    const char *title;
    const char *question;
    const char *confirmLabel;
    // The path that gets one POST when confirmed and none when cancelled.
    const char *endpoint;
    // Chooses which of the dialog's two buttons is pressed.
    bool confirm;
};

class SupportChatConfirmedEnding : public SupportChatTabTest,
                                   public ::testing::WithParamInterface<ConfirmedEnding> { };

// One body for both endings and both answers. The conversation is opened, the replies for the time
// after the ending are scripted, and a handler reads the dialog and presses the chosen button. The
// checks then part ways: a cancelled case looks for no change, a confirmed one for the single
// request and the view that follows it.
TEST_P(SupportChatConfirmedEnding, OnlyTheDialogsConfirmEndsTheConversation)
{
    const ConfirmedEnding &ending = GetParam();
    const bool live = ending.kind == SupportChatTab::Kind::LiveChat;
    const Json current = live
        ? session({ { "id", "h-1" }, { "kind", "human" }, { "agent_name", "Marta" } })
        : session();
    server.script("GET", kSession,
        bundle(Json::array({ message("1", "user", "Preciso de 3 puxadores novos"),
                   message("2", "assistant", "Claro, Zoë!") }),
            current));
    server.script("POST", QString::fromUtf8(ending.endpoint),
        bundle(Json::array(), session({ { "id", "s-2" } })));
    openTab(ending.kind);
    ASSERT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);
    // What the holder finds once the conversation was archived.
    Json archived = current;
    archived["archived_at"] = "2026-10-04T15:00:00Z";
    // Scripted after the tab has loaded, so it serves later loads alone. A live chat comes back as
    // the same h-1 with archived_at set, the assistant's as an empty conversation under the new id
    // s-2.
    server.script("GET", kSession,
        live ? bundle(
            Json::array({ message("1", "user", "Preciso de 3 puxadores novos") }), archived)
             : bundle(Json::array(), session({ { "id", "s-2" } })));

    QString told;
    QString confirmLabel;
    // Registered before the click that opens the dialog, so the handler is ready when the dialog
    // shows. It writes to the two strings above, which the test reads once the dialog has closed.
    testsupport::whenShown<ConfirmationDialogView>([&](ConfirmationDialogView *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            told += label->text() + u'\n';
        auto *confirm = dialog->findChild<QAbstractButton *>(u"confirmationConfirm"_s);
        // Leaves just the handler if it fails. confirmLabel then stays empty and the wait below
        // ends the test.
        ASSERT_NE(confirm, nullptr);
        // Read before either button is pressed, as the press closes the dialog.
        confirmLabel = confirm->text();
        dialog
            ->findChild<QAbstractButton *>(
                ending.confirm ? u"confirmationConfirm"_s : u"confirmationCancel"_s)
            ->click();
    });
    click(shown<QWidget>(QString::fromUtf8(ending.button)));
    // No dialog is on screen before it opens either, so its absence alone would not do. A label
    // that has been read shows that the dialog did appear.
    ASSERT_TRUE(waitUntil([&] {
        return !confirmLabel.isEmpty()
            && testsupport::shownTopLevel<ConfirmationDialogView>() == nullptr;
    }));
    EXPECT_TRUE(told.contains(QString::fromUtf8(ending.title))) << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8(ending.question))) << told.toStdString();
    EXPECT_EQ(confirmLabel, QString::fromUtf8(ending.confirmLabel));

    if (!ending.confirm) {
        // Lets anything the cancel might have set off run, so that a stray request would be
        // counted.
        testsupport::runQueuedWork();
        EXPECT_EQ(requests("POST", QString::fromUtf8(ending.endpoint)), 0);
        EXPECT_NE(shown<QWidget>(u"supportChatOtherMessage"_s), nullptr);
        return;
    }
    ASSERT_TRUE(
        waitUntil([&] { return requests("POST", QString::fromUtf8(ending.endpoint)) == 1; }));
    // An ended live chat stays on view and offers a new one; the assistant's chat goes straight on
    // as an empty conversation.
    if (live) {
        EXPECT_NE(shown<QWidget>(u"liveChatRestart"_s), nullptr);
        EXPECT_EQ(tab->findChild<QWidget *>(u"liveChatEnd"_s), nullptr);
    } else {
        EXPECT_NE(shown<QWidget>(u"supportChatEmpty"_s), nullptr);
        // The held state must have moved from s-1 to s-2, as an empty view alone would not show
        // which conversation is current.
        EXPECT_EQ(container.read(supportChatProvider).session->id, u"s-2"_s);
    }
}

// Each ending is run once cancelled and once confirmed. The reset path contains s-1, the default
// id from session(), so the two have to change together; the path for ending a live chat carries
// no id. The lambda at the end names the cases, giving for example
// Chat/SupportChatConfirmedEnding.OnlyTheDialogsConfirmEndsTheConversation/EndConfirmed.
INSTANTIATE_TEST_SUITE_P(Chat, SupportChatConfirmedEnding,
    ::testing::Values(
        ConfirmedEnding { "ResetCancelled", SupportChatTab::Kind::Assistant, "supportChatStartNew",
            "Start new chat", "This will archive the current conversation and start a new one.",
            "Start new chat", "/api/v1/support/chat/sessions/s-1/reset", false },
        ConfirmedEnding { "ResetConfirmed", SupportChatTab::Kind::Assistant, "supportChatStartNew",
            "Start new chat", "This will archive the current conversation and start a new one.",
            "Start new chat", "/api/v1/support/chat/sessions/s-1/reset", true },
        ConfirmedEnding { "EndCancelled", SupportChatTab::Kind::LiveChat, "liveChatEnd", "End chat",
            "End this conversation with the team? You can start another one any time.", "End chat",
            "/api/v1/support/chat/human/end", false },
        ConfirmedEnding { "EndConfirmed", SupportChatTab::Kind::LiveChat, "liveChatEnd", "End chat",
            "End this conversation with the team? You can start another one any time.", "End chat",
            "/api/v1/support/chat/human/end", true }),
    [](const ::testing::TestParamInfo<ConfirmedEnding> &info) { return info.param.name; });

} // namespace supportchattabtest
