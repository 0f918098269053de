#pragma once

#include "data/models/messaging/conversation.h"
#include "presentation/common/navigation/chat_sheets.h"

#include <QString>

#include <optional>
#include <variant>

/// The chat a conversation of the lists opens in, with what that chat is given: a group's or
/// another conversation's chat, a project's team chat, or a project's chat with its client.
using ConversationChat
    = std::variant<ConversationChatRequest, ProjectChatRequest, ClientChatRequest>;

/// The chat of `conversation` titled `title`: a group's with its picture, creator and members;
/// a project's (with a project id) as its client chat when `useClientChannel`, else as its team
/// chat with the project's code, stage, client and visitor; anything else as a conversation
/// with `avatar`.
[[nodiscard]] ConversationChat conversationChatOf(const Conversation &conversation,
    bool useClientChannel, const QString &title, const std::optional<QString> &avatar);
