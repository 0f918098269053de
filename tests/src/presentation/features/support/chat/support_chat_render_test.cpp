/*
 * Renders the support chat tab in eight states, three languages and three widths, 72 passes in one
 * test, and fails on any label that is cut. Each pass scripts the session reply, opens a window
 * with a fresh tab, waits for the widget that marks the state, then saves the picture and looks
 * for cut labels. The passes share one container, server and clock, so each begins by discarding
 * what was loaded before and ends only when no load is running.
 */
#include "support_chat_tab_fixture.h"

#include "support/cut_labels.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace supportchattabtest {

// A conversation of a shop with the assistant: Markdown, chips, cards, a proposed action and
// an answer still being written.
Json busyConversation()
{
    // The results go to message() in different shapes: this one and the cards as an array, the
    // executed and pending ones as a bare object, and the last message has null.
    const Json calendar { { "name", "open_app_screen" },
        { "metadata", { { "route", "/calendar" }, { "label", "Calendário de instalações" } } } };
    // Json::array is spelled out wherever a list is meant, because a braced list of pairs that
    // begin with a string turns into an object.
    const Json cards { { "name", "present_ui_cards" },
        { "metadata",
            { { "cards",
                Json::array({ { { "title", "Orçamento #1042 — Cozinha Núñez" },
                    { "body", "3 armários altos, 2,5 m de bancada em quartzo" },
                    { "buttons",
                        Json::array({ { { "label", "Abrir orçamento" }, { "url", "/quotes/1042" } },
                            { { "label", "PDF" },
                                { "url", "/quotes/1042?tab=pdf" } } }) } } }) } } } };
    const Json executed { { "name", "x" },
        { "metadata",
            { { "action", "action_executed" }, { "summary", "Invoice #88 sent to Zoë Núñez" },
                { "route", "/invoices/88" } } } };
    const Json pending { { "name", "propose_action" },
        { "metadata",
            { { "action", "pending_confirmation" }, { "pending_action_id", "pa-1" },
                { "summary", "Create client Zoë Núñez" },
                { "details",
                    Json::array({ { { "label", "Name" }, { "value", "Zoë Núñez" } },
                        { { "label", "Phone" }, { "value", "+55 11 98765-4321" } } }) } } } };
    // The ticket's id and number belong to the message itself, beside its content, so they are
    // added once message() has built it.
    Json ticket = message("6", "assistant", "I opened a ticket for the hinge issue.");
    ticket["created_ticket_id"] = "t-9";
    ticket["created_ticket_number"] = "TK-2041";
    // Message 8 has no text and its last argument is true: it is the answer still being written,
    // which brings up the supportChatTypingBubble that the conversation state waits for.
    return Json::array({ message("1", "user", "Show me the *calendar* and quote 1042"),
        message("2", "assistant",
            "## Your week\n**Three** installations, see:\n- Monday: Núñez\n- Friday: `#1042`",
            Json::array({ calendar, cards })),
        message("3", "system", "Invoice sent"), message("4", "assistant", "Done.", executed),
        message("5", "assistant", "Shall I create this client?", pending), ticket,
        message("7", "user", "Yes, and what about the hinges?"),
        message("8", "assistant", "", nullptr, true) });
}

// What the assistant did and asks to do, and nothing after it: the last of it stands at the
// bottom of the list, in view.
Json actionsConversation()
{
    const Json created { { "name", "create_client" },
        { "metadata",
            { { "action", "client_created" }, { "client_id", "41" },
                { "client_name", "Maria Conceição Albuquerque" }, { "route", "/clients/41" } } } };
    const Json executed { { "name", "x" },
        { "metadata",
            { { "action", "action_executed" },
                { "summary", "Fatura #88 enviada para Maria Conceição Albuquerque" },
                { "route", "/invoices/88" } } } };
    // The one entry that still asks for something: it has to yield supportChatActionConfirm, the
    // widget the actions state waits for. The two before it report work already done.
    const Json pending { { "name", "propose_action" },
        { "metadata",
            { { "action", "pending_confirmation" }, { "pending_action_id", "pa-1" },
                { "summary", "Criar o cliente Maria Conceição Albuquerque" },
                { "details",
                    Json::array({ { { "label", "Nome" }, { "value", "Maria Conceição" } },
                        { { "label", "Telefone" }, { "value", "+55 11 98765-4321" } } }) } } } };
    return Json::array({ message("1", "assistant", "Pronto.", Json::array({ created })),
        message("2", "assistant", "Feito.", executed),
        message("3", "assistant", "Posso criar este cliente?", pending) });
}

// One state of the tab: what the server answers, and the object name of the widget whose
// appearance proves that the state was reached.
struct Shown {
    const char *name;
    SupportChatTab::Kind kind;
    // Each script is handed the gate, but only the loading state holds its reply with it; the
    // others answer without waiting.
    std::function<void(
        testsupport::ScriptedServer &, const std::shared_ptr<testsupport::ReplyGate> &)>
        script;
    const char *waitFor;
};

class SupportChatRender : public SupportChatTabTest { };

TEST_F(SupportChatRender, ChatStatesAreReadableInEveryLanguageAndWidth)
{
    iconsJudged = true;
    const std::vector<Shown> states {
        { "empty", SupportChatTab::Kind::Assistant,
            [](auto &s, auto &) { s.script("GET", kSession, bundle(Json::array())); },
            "supportChatEmpty" },
        { "loading", SupportChatTab::Kind::Assistant,
            [](auto &s, auto &gate) {
                // The reply stays back until the gate opens at the end of the pass, so the tab is
                // still loading when it is rendered.
                s.script("GET", kSession, bundle(Json::array()).heldBy(gate));
            },
            "supportChatLoading" },
        { "error", SupportChatTab::Kind::Assistant,
            [](auto &s, auto &) {
                // The server's own message stays Portuguese in each language and has to fit at 320
                // as well as at 1280.
                s.script(
                    "GET", kSession, failure(503, "Serviço de suporte indisponível no momento."));
            },
            "supportChatLoadError" },
        { "conversation", SupportChatTab::Kind::Assistant,
            [](auto &s, auto &) { s.script("GET", kSession, bundle(busyConversation())); },
            "supportChatTypingBubble" },
        { "ai-off", SupportChatTab::Kind::Assistant,
            [](auto &s, auto &) {
                // The session differs by ai_enabled alone, and that has to bring up the banner.
                s.script("GET", kSession,
                    bundle(Json::array({ message("1", "user", "Preciso de ajuda") }),
                        session({ { "ai_enabled", false } })));
            },
            "supportChatBanner" },
        { "actions", SupportChatTab::Kind::Assistant,
            [](auto &s, auto &) { s.script("GET", kSession, bundle(actionsConversation())); },
            "supportChatActionConfirm" },
        { "live-start", SupportChatTab::Kind::LiveChat,
            [](auto &s, auto &) { s.script("GET", kSession, bundle(Json::array(), nullptr)); },
            "liveChatStartView" },
        { "live-ended", SupportChatTab::Kind::LiveChat,
            [](auto &s, auto &) {
                // Where live-start has a null session, this one has a session with archived_at
                // set, which must show as ended and offer liveChatRestart.
                s.script("GET", kSession,
                    bundle(Json::array({ message("1", "user", "Obrigada!"),
                               message("2", "assistant", "De nada, Ana. Até logo!") }),
                        session({ { "kind", "human" }, { "agent_name", "Marta Ibáñez" },
                            { "archived_at", "2026-10-04T15:00:00Z" } })));
            },
            "liveChatRestart" },
    };
    // The tag beside each locale goes into picture names and failure messages.
    const std::vector<std::pair<QLocale, const char *>> languages { { QLocale(QLocale::English),
                                                                        "en" },
        { QLocale(QLocale::Portuguese, QLocale::Brazil), "pt_BR" },
        { QLocale(QLocale::Spanish, QLocale::Spain), "es" } };
    // One sign-in serves all 72 passes.
    signInScripted();
    for (const Shown &state : states) {
        for (const auto &[locale, tag] : languages) {
            // As wide as the window, and as the narrowest the side panel takes.
            for (const int width : { 1280, 500, 320 }) {
                // A new gate for each pass: the previous one has been opened and would not hold a
                // reply back.
                auto gate = std::make_shared<testsupport::ReplyGate>();
                // Past the client's memory of recent reads: each tab's load reaches the server.
                clock->moveAhead(60 * 1000);
                // Without this, the conversation of the pass before could still be shown, and a
                // widget left from it could satisfy waitFor. Both chats are reset because the
                // states alternate between the two kinds of tab.
                container.invalidate(supportChatProvider);
                container.invalidate(humanChatProvider);
                state.script(server, gate);
                open(u"/support-tickets"_s, locale, QSize(width, 800));
                // The container only borrows the router. appRouter remains the owner, and the
                // empty deleter keeps the shared_ptr from destroying it a second time.
                container.overrideWithValue(appRouterProvider,
                    std::shared_ptr<router::Router>(appRouter.get(), [](router::Router *) {}));
                tab = new SupportChatTab(container, state.kind, window);
                // The layout makes the window the tab's parent, so the window deletes it and the
                // test does not.
                window->layout()->addWidget(tab);
                tab->show();
                // A state that never appears ends the whole test, not just this pass; the number
                // of loads printed tells whether the tab asked the server at all.
                ASSERT_NE(shown<QWidget>(QString::fromLatin1(state.waitFor)), nullptr)
                    << state.name << " " << tag << " " << width << " after "
                    << requests("GET", kSession) << " loads";
                // The name holds state, language and width, as in support-chat-empty-en-1280, so
                // no pass overwrites another's picture.
                render(u"support-chat-"_s + QString::fromLatin1(state.name) + u'-'
                        + QString::fromLatin1(tag) + u'-' + QString::number(width),
                    tab);
                // Each cut label is a failure of its own and the loops go on, so one run lists
                // them for all passes.
                for (const QString &cut : testsupport::cutLabels(tab))
                    ADD_FAILURE() << state.name << " " << tag << " " << width << ": "
                                  << cut.toStdString();
                // The held load answers before the next tab asks again.
                gate->open();
                // Waits for both chats, whichever one the tab shows, since a load still running
                // could take the reply scripted for the next pass.
                ASSERT_TRUE(waitUntil([&] {
                    return !container.read(supportChatProvider).isLoading
                        && !container.read(humanChatProvider).isLoading;
                }));
            }
        }
    }
}

} // namespace supportchattabtest
