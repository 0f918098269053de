#pragma once

#include "data/models/messaging/conversation.h"

#include "state/providers.h"
#include "state/state.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

// The conversation lists the chat views show. None of them polls: the new-message check, the
// views after a read, an archive or a new conversation, and the session reset reload them.
// Signed out, the backend lists fail as unauthorised; without a company they are empty.

/// The internal conversations (team, group and project chats) in the backend's order.
QCoro::Task<QList<Conversation>> loadInternalConversations(state::Ref &ref);
inline const auto internalConversationsProvider = state::futureProvider(loadInternalConversations);

/// The archived conversations in the backend's order.
QCoro::Task<QList<Conversation>> loadArchivedConversations(state::Ref &ref);
inline const auto archivedConversationsProvider = state::futureProvider(loadArchivedConversations);

/// A list whose unread counts the views may zero locally, before the backend's read confirms it.
class ConversationListNotifier : public state::AsyncNotifier<QList<Conversation>> {
public:
    /// Every unread count at 0, on a loaded list that is not empty.
    void markAllAsRead();

protected:
    void zeroWhere(
        const std::optional<QString> &conversationId, const std::optional<QString> &projectId);
};

/// The internal list without the project chats the client writes in: team, group, and project
/// chats whose latest message is internal.
class TeamConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build() override;
    void markConversationRead(const QString &conversationId) { zeroWhere(conversationId, {}); }
};

/// The projects' chats with their clients.
class ClientConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build() override;
    /// Zeroes every conversation of the project.
    void markConversationRead(const QString &projectId) { zeroWhere({}, projectId); }
};

/// The conversations with other companies; the website chats are left to the live chat list.
class ExternalConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build() override;
    void markConversationRead(const QString &conversationId) { zeroWhere(conversationId, {}); }
};

/// The website chats with visitors, from the internal and external lists, newest latest message
/// first. Either list failing to load fails it, with that failure.
class LiveChatConversations : public ConversationListNotifier {
public:
    QCoro::Task<QList<Conversation>> build() override;
    void markConversationRead(const QString &projectId) { zeroWhere({}, projectId); }
};

inline const auto teamConversationsProvider = state::asyncNotifierProvider<TeamConversations>();
inline const auto clientConversationsProvider = state::asyncNotifierProvider<ClientConversations>();
inline const auto externalConversationsProvider
    = state::asyncNotifierProvider<ExternalConversations>();
inline const auto liveChatConversationsProvider
    = state::asyncNotifierProvider<LiveChatConversations>();

/// The internal, live chat and external lists joined by id, newest activity first.
QCoro::Task<QList<Conversation>> loadAllConversations(state::Ref &ref);
inline const auto allConversationsProvider = state::futureProvider(loadAllConversations);

/// One conversation looked up by id among all of the user's; none when the backend has no such.
QCoro::Task<std::optional<Conversation>> loadConversationDetail(
    state::Ref &ref, QString conversationId);
inline const auto conversationDetailProvider
    = state::futureProviderFamily<QString>(loadConversationDetail);

// The unread sums of the tabs, from their lists; a list that fails gives 0.
QCoro::Task<qint64> sumAllUnread(state::Ref &ref);
QCoro::Task<qint64> sumClientUnread(state::Ref &ref);
QCoro::Task<qint64> sumTeamUnread(state::Ref &ref);
QCoro::Task<qint64> sumLiveChatUnread(state::Ref &ref);
inline const auto allUnreadCountProvider = state::futureProvider(sumAllUnread);
inline const auto clientUnreadCountProvider = state::futureProvider(sumClientUnread);
inline const auto teamUnreadCountProvider = state::futureProvider(sumTeamUnread);
inline const auto liveChatUnreadCountProvider = state::futureProvider(sumLiveChatUnread);

/// The unread internal messages as the backend counts them; 0 when the count fails. No poll.
QCoro::Task<qint64> fetchInternalUnreadCount(state::Ref &ref);
inline const auto internalUnreadCountProvider = state::futureProvider(fetchInternalUnreadCount);

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The unread count the team, client or external list, the first of them held and loaded that
/// holds the conversation, gives it; none when none does. A list nobody holds is not loaded for
/// it.
[[nodiscard]] std::optional<qint64> heldUnreadCount(
    state::Scope &scope, const QString &conversationId);
