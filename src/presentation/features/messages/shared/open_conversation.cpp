/*
 * Turns a conversation into an open chat sheet: it works out a title and a picture, lets
 * conversationChatOf choose the kind of chat, and calls the matching sheet method.
 */
#include "presentation/features/messages/shared/open_conversation.h"

#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/navigation/chat_sheets_provider.h"
#include "presentation/features/messages/list/conversation_display.h"
#include "presentation/features/messages/shared/conversation_chat_request.h"

#include "state/container.h"

#include <QWidget>

void openConversation(
    state::Scope &scope, QWidget *from, const Conversation &conversation, bool useClientChannel)
{
    const QString title = conversationDisplayInfo(conversation, pageTexts(from)).title;
    std::optional<QString> avatar;
    // A user without a picture falls through to the company's logo; with neither a user picture
    // nor a company the avatar stays empty.
    if (conversation.otherUser && conversation.otherUser->avatar)
        avatar = conversation.otherUser->avatar;
    else if (conversation.otherCompany)
        avatar = conversation.otherCompany->logo;
    const std::shared_ptr<ChatSheets> sheets = scope.read(chatSheetsProvider);
    const ConversationChat chat = conversationChatOf(conversation, useClientChannel, title, avatar);
    // The last branch uses std::get, which throws on any other alternative, so a new kind of chat
    // needs its own branch before it.
    if (const auto *project = std::get_if<ProjectChatRequest>(&chat))
        sheets->showProjectChat(scope, from, *project);
    else if (const auto *client = std::get_if<ClientChatRequest>(&chat))
        sheets->showClientChat(scope, from, *client);
    else
        sheets->showConversationChat(scope, from, std::get<ConversationChatRequest>(chat));
}
