#pragma once

#include "data/models/messaging/conversation.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;

/// The chat's latest message: `latestMessage`, else `lastMessage`.
std::optional<Message> liveChatLatestMessage(const Conversation &chat);
/// When the chat last moved: `lastMessageAt`, else its latest message's time.
std::optional<QDateTime> liveChatLastActivity(const Conversation &chat);
/// Not archived, and unread messages or a last move at most 60 whole minutes before `now`.
bool isActiveLiveChat(const Conversation &chat, const QDateTime &now);
/// The unread messages of all chats, archived ones included.
qint64 liveChatUnreadTotal(const QList<Conversation> &chats);
/// The client, else the other side, else the project, else "Live Chat".
QString liveChatDisplayName(const Conversation &chat, const AppLocalizations &l10n);
/// The latest message, else the visitor's page title, else the host of the visitor's page;
/// none when there is nothing.
std::optional<QString> liveChatContextLine(const Conversation &chat);
/// A text entry of the visitor's metadata; absent when missing or not a text.
std::optional<QString> visitorMetadataText(const Conversation &chat, const char *key);

/// A widget block's e-mail in small letters; empty when it has none.
QString widgetBlockEmail(const nlohmann::ordered_json &block);
/// A widget block's id as text; none when it has none.
std::optional<QString> widgetBlockId(const nlohmann::ordered_json &block);
