/*
 * Turns a tapped notification or an incoming message into a chat sheet or a page. Notifications
 * are decided by type and by the ids they carry. Messages are decided by source and by the type of
 * the conversation, which is looked up only in lists that are already in the scope and loaded. A
 * conversation not found there still opens by its id on the chat page, except for widget chats,
 * which then open nothing. Project conversations from both message paths end in
 * openProjectConversation, which picks the team or the client sheet.
 */
#include "presentation/common/navigation/message_notification_navigation.h"

#include "core/navigation/push_page.h"
#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/chat/state/conversation_lists_provider.h"
#include "presentation/common/navigation/chat_sheets.h"
#include "presentation/common/navigation/chat_sheets_provider.h"

#include "router/router.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString projectDetailLocation(const QString &projectId)
{
    return locationOf(routeids::projectDetail, { { u"id", projectId } });
}

QString chatLocation(const QString &conversationId)
{
    return locationOf(routeids::chat, { { u"conversationId", conversationId } });
}

std::shared_ptr<ChatSheets> chatSheets(state::Scope &scope)
{
    return scope.read(chatSheetsProvider);
}

// Gives a copy of the conversation, so the result does not depend on the list staying as it is.
template <typename P>
std::optional<Conversation> findLoaded(state::Scope &scope, const P &provider, const QString &id)
{
    // Reading a list nobody holds would start loading it.
    if (!scope.contains(provider))
        return std::nullopt;
    const auto lists = scope.read(provider);
    // A list still loading or failed counts as not holding the conversation; the caller goes on
    // without waiting.
    if (lists.isLoading() || lists.hasError() || !lists.hasValue())
        return std::nullopt;
    for (const Conversation &conversation : lists.valueOr({})) {
        if (conversation.id == id)
            return conversation;
    }
    return std::nullopt;
}

} // namespace

void MessageNotificationNavigation::navigateFromNotification(QWidget *context, state::Scope &scope,
    router::Router &router, const AppNotification &notification)
{
    // Must come before projectDetailRoute, which has an answer for mentions too and would open the
    // project page instead of the sheet. A mention without a project goes on to the checks below.
    if (notification.type == NotificationType::MentionInChat && notification.projectId) {
        chatSheets(scope)->showProjectChat(scope, context,
            { .projectId = *notification.projectId,
                .projectName = projectNameFromTitle(notification.title) });
        return;
    }
    if (const auto route = projectDetailRoute(notification)) {
        pushPage(router, *route);
        return;
    }
    // Reached by other types and by messages without a project. A conversation wins over a project
    // when both are given; the chat is pushed, while the project replaces the current location.
    // With neither id nothing happens.
    if (notification.conversationId)
        pushPage(router, chatLocation(*notification.conversationId));
    else if (notification.projectId)
        router.go(projectDetailLocation(*notification.projectId));
}

// Gives a location only for chat types that carry a project. The added query tells which chat is
// meant: `openChat` for the team's, `openClientChat` for the client's. An empty result sends
// navigateFromNotification on to its next choice.
std::optional<QString> MessageNotificationNavigation::projectDetailRoute(
    const AppNotification &notification)
{
    if (!notification.projectId)
        return std::nullopt;
    switch (notification.type) {
    case NotificationType::MentionInChat:
    case NotificationType::ProjectMessage:
        return projectDetailLocation(*notification.projectId) + u"?openChat=true"_s;
    case NotificationType::ClientMessage:
        return projectDetailLocation(*notification.projectId) + u"?openClientChat=true"_s;
    default:
        return std::nullopt;
    }
}

// Takes what follows the first " in ": "New mention in House in Oslo" splits into three pieces,
// and the last two joined again give "House in Oslo". A title without the separator is returned
// whole. The match is case-sensitive and needs both blanks.
QString MessageNotificationNavigation::projectNameFromTitle(const QString &title)
{
    const QString separator = u" in "_s;
    const QStringList pieces = title.split(separator);
    if (pieces.size() < 2)
        return title;
    return pieces.mid(1).join(separator);
}

void MessageNotificationNavigation::navigateFromIncomingMessage(QWidget *context,
    state::Scope &scope, router::Router &router, const QString &conversationId, bool isInternal,
    std::optional<ConversationSource> source)
{
    // Checked before the lookup because openWidgetChat does its own. An empty source does not
    // equal WidgetChat and goes on below.
    if (source == ConversationSource::WidgetChat) {
        openWidgetChat(context, scope, conversationId);
        return;
    }
    const std::optional<Conversation> conversation = findConversation(scope, conversationId);
    // Must precede the group check, which would send a project conversation to the chat page.
    // `isInternal` matters only here.
    if (conversation && conversation->type == ConversationType::Project) {
        openProjectConversation(context, scope, *conversation, isInternal);
        return;
    }
    // Catches an unknown conversation as well as one that is neither project nor group. Past this
    // point the optional is set and the type is Group, so the code below may dereference it and
    // set `isGroup` outright.
    if (!conversation || conversation->type != ConversationType::Group) {
        pushPage(router, chatLocation(conversationId));
        return;
    }
    chatSheets(scope)->showConversationChat(scope, context,
        { .conversationId = conversation->id,
            .title = conversation->otherParticipantName(),
            .avatarUrl = conversation->avatarUrl,
            .createdBy = conversation->createdBy,
            .isGroup = true,
            .participants = conversation->participants });
}

std::optional<Conversation> MessageNotificationNavigation::findConversation(
    state::Scope &scope, const QString &conversationId)
{
    // The first list with the id wins: internal, then external, then live chat. A list that cannot
    // be used is passed over like one without the id.
    if (auto found = findLoaded(scope, internalConversationsProvider, conversationId))
        return found;
    if (auto found = findLoaded(scope, externalConversationsProvider, conversationId))
        return found;
    return findLoaded(scope, liveChatConversationsProvider, conversationId);
}

void MessageNotificationNavigation::openProjectConversation(
    QWidget *context, state::Scope &scope, const Conversation &conversation, bool isInternal)
{
    // Both sheets need the project's id, and it is taken from the conversation, since the project
    // record itself may be absent.
    if (!conversation.projectId)
        return;
    const std::optional<ConversationProject> &project = conversation.project;
    // Without a project record the other participant's name serves as the title; code and stage
    // stay empty and the project does not count as overdue.
    const QString name = project ? project->title : conversation.otherParticipantName();
    std::optional<QString> clientId;
    if (project)
        clientId = project->clientId ? project->clientId
            : project->client        ? std::optional(project->client->id)
                                     : std::nullopt;
    // A chat that is not internal is the one with the client, and its sheet needs no stage or
    // client contact.
    if (!isInternal) {
        chatSheets(scope)->showClientChat(scope, context,
            { .clientId = clientId,
                .isProjectDeleted = conversation.projectDeleted,
                .projectCode = project ? project->code : std::nullopt,
                .projectId = *conversation.projectId,
                .title = name });
        return;
    }
    std::optional<QString> clientName;
    // The display name is preferred and the plain name is the fallback; without a client record
    // the name stays empty.
    if (project && project->client)
        clientName
            = project->client->displayName ? project->client->displayName : project->client->name;
    chatSheets(scope)->showProjectChat(scope, context,
        { .projectId = *conversation.projectId,
            .projectName = name,
            .projectCode = project ? project->code : std::nullopt,
            .projectStage = project ? project->stage : std::nullopt,
            .projectStageLabel = project ? project->stageLabel : std::nullopt,
            .clientId = clientId,
            .clientName = clientName,
            .conversationSource = conversation.source,
            .isOverdue = project && project->isOverdue,
            .visitorMetadata = conversation.visitorMetadata });
}

void MessageNotificationNavigation::openWidgetChat(
    QWidget *context, state::Scope &scope, const QString &conversationId)
{
    const std::optional<Conversation> conversation = findConversation(scope, conversationId);
    // Nothing opens when the conversation is in none of the loaded lists; unlike other messages,
    // there is no fallback to the chat page.
    if (!conversation)
        return;
    if (conversation->projectId) {
        // Passed as not internal, so a widget chat tied to a project opens the client sheet.
        openProjectConversation(context, scope, *conversation, false);
        return;
    }
    std::optional<QString> avatar;
    // A group uses its own picture or none. Otherwise the other user's avatar is tried, and a user
    // without one falls through to the company's logo.
    if (conversation->type == ConversationType::Group)
        avatar = conversation->avatarUrl;
    else if (conversation->otherUser && conversation->otherUser->avatar)
        avatar = conversation->otherUser->avatar;
    else if (conversation->otherCompany)
        avatar = conversation->otherCompany->logo;
    chatSheets(scope)->showConversationChat(scope, context,
        { .conversationId = conversation->id,
            .title = conversation->otherParticipantName(),
            .avatarUrl = avatar });
}
