#pragma once

#include "data/models/messaging/conversation.h"
#include "data/models/messaging/notification.h"

#include "state/state.h"

#include <QString>

#include <optional>

class QWidget;

namespace router {
class Router;
}

/// Opens the conversation that a chat notification or the new-message banner points to. A
/// project chat opens as a sheet over the current page rather than as a page.
class MessageNotificationNavigation {
public:
    /// For a notification of type mentionInChat, projectMessage or clientMessage.
    static void navigateFromNotification(QWidget *context, state::Scope &scope,
        router::Router &router, const AppNotification &notification);
    /// The project page that opens the project's team or client chat, or nothing.
    static std::optional<QString> projectDetailRoute(const AppNotification &notification);
    static void navigateFromIncomingMessage(QWidget *context, state::Scope &scope,
        router::Router &router, const QString &conversationId, bool isInternal,
        std::optional<ConversationSource> source);
    /// The conversation among those already loaded; never starts a load or a request.
    static std::optional<Conversation> findConversation(
        state::Scope &scope, const QString &conversationId);
    static void openProjectConversation(
        QWidget *context, state::Scope &scope, const Conversation &conversation, bool isInternal);
    static void openWidgetChat(
        QWidget *context, state::Scope &scope, const QString &conversationId);

private:
    static QString projectNameFromTitle(const QString &title);
};
