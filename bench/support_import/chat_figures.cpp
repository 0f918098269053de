// The support chat with 500 messages of a shop's conversation with the assistant (questions,
// Markdown answers with lists and code, chips of pages to open, cards of links, proposed and
// carried-out actions, system lines), 1280 by 800:
//
// - the conversation painted: from the 500 messages to the chat's list painted once, as the
//   chat shows them (the newest screenful of bubbles made, the older ones left for later turns
//   of the event loop) (budget 100 ms);
// - a poll merged: the answer still streaming replaced in place and one new message added to
//   the 500 (budget 2 ms).

#include "support_import_bench_figures.h"

#include "bench_timing.h"
#include "list_bench.h"

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/app_clock.h"
#include "data/models/messaging/support_chat.h"
#include "l10n/app_localizations.h"
#include "presentation/common/support/chat/support_chat_state.h"
#include "presentation/features/support/chat/support_chat_message_list.h"
#include "presentation/features/support/chat/support_chat_message_views.h"

#include <QElapsedTimer>
#include <QSet>

#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Json = nlohmann::ordered_json;

constexpr int kMessages = 500;

SupportChatMessage chatMessage(int i)
{
    SupportChatMessage m;
    m.id = QString::number(1000 + i);
    m.sessionId = u"s-1"_s;
    switch (i % 6) {
    case 0:
        m.role = SupportChatMessageRole::User;
        m.content = u"Quanto custa a cozinha %1 com bancada de 2,5 m em quartzo?"_s.arg(i);
        break;
    case 1:
        m.role = SupportChatMessageRole::Assistant;
        m.content = u"## Orçamento %1\n**Três** armários altos:\n- Carvalho, R$ 1.249,90\n"
                    "- Nogueira, US$ 310.50\n\nVeja `#Q-%1`."_s.arg(i);
        break;
    case 2:
        m.role = SupportChatMessageRole::Assistant;
        m.content = u"Aqui está o calendário."_s;
        m.toolCall = OpaqueJson(Json { { "name", "open_app_screen" },
            { "metadata", { { "route", "/calendar" }, { "label", "Calendário" } } } });
        break;
    case 3:
        m.role = SupportChatMessageRole::Assistant;
        m.content = u"Dois orçamentos abertos."_s;
        m.toolCall = OpaqueJson(Json { { "name", "present_ui_cards" },
            { "metadata",
                { { "cards",
                    Json::array({ { { "title", "Cozinha Núñez" }, { "body", "3 armários" },
                        { "buttons",
                            Json::array({ { { "label", "Abrir" },
                                { "url", "/quotes/7" } } }) } } }) } } } });
        break;
    case 4:
        m.role = SupportChatMessageRole::Assistant;
        m.content = u"Posso criar este cliente?"_s;
        m.toolCall = OpaqueJson(Json { { "name", "create_client" },
            { "metadata",
                { { "action", "pending_confirmation" },
                    { "pending_action_id", "pa-" + std::to_string(i) },
                    { "summary", "Criar cliente Zoë Núñez" }, { "status", "executed" } } } });
        break;
    default:
        m.role = SupportChatMessageRole::System;
        m.content = u"Fatura enviada"_s;
        break;
    }
    return m;
}

} // namespace

void reportChatFigures()
{
    QList<SupportChatMessage> messages;
    for (int i = 0; i < kMessages; ++i)
        messages.append(chatMessage(i));
    const AppLocalizations l10n(u"en"_s);
    const ManualClock clock;
    const QSet<QString> busy;
    const supportchat::BubbleActions actions {
        .onPendingAction = [](const QString &, bool) {},
        .onOpenTicket = [](const QString &) {},
        .openRoute = [](const QString &) {},
        .openMarkdownLink = [](const QString &) {},
        .openImage = [](const QString &) {},
    };

    bench::report("chat: 500 messages painted",
        bench::timed(kRuns,
            [&](int) {
                bench::ListWindow window;
                QElapsedTimer started;
                started.start();
                auto *list = new SupportChatMessageList(&window.widget());
                list->setEntries(
                    supportChatEntries(messages, busy),
                    [&](const SupportChatMessage &message) {
                        return supportchat::messageBubble(l10n, message, busy, clock, actions);
                    },
                    false, l10n);
                window.paintedAfter(*list, started);
            }),
        100);

    SupportChatMessage streamed = messages.last();
    streamed.content = streamed.content.value_or(QString()) + u" …"_s;
    SupportChatMessage added = chatMessage(kMessages);
    const QList<SupportChatMessage> incoming { streamed, added };
    bench::report("chat: a poll merged into 500 messages",
        bench::timed(kRuns,
            [&](int) {
                const auto merged = SupportChatState::mergeById(messages, incoming);
                if (merged.size() != kMessages + 1)
                    std::abort();
            }),
        2);
}
