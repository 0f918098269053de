/*
 * Turns a conversation into what the lists show and search: a title, an avatar, a one-line preview
 * and the channel it opens in. The title runs down a chain of fallbacks that ends in a localized
 * word, so there is always one, though it is empty when the stored name is. Display and search
 * both take it from conversationTitleText(), which keeps the search matching the title on screen.
 */
#include "presentation/features/messages/list/conversation_display.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/activities_calendar_routes.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/order_payment_plan_report_texts.h"
#include "l10n/texts/workspace_shell_shared_views.h"
#include "presentation/common/support/live_chat_rules.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> otherSideName(const Conversation &conversation)
{
    if (conversation.otherUser)
        return conversation.otherUser->name;
    if (conversation.otherCompany)
        return conversation.otherCompany->name;
    return std::nullopt;
}

std::optional<QString> otherSideAvatar(const Conversation &conversation)
{
    // A user without an avatar gives way to the company's logo, although otherSideName() still
    // names the conversation after the user.
    if (conversation.otherUser && conversation.otherUser->avatar)
        return conversation.otherUser->avatar;
    if (conversation.otherCompany)
        return conversation.otherCompany->logo;
    return std::nullopt;
}

} // namespace

std::optional<QString> conversationClientName(const std::optional<ConversationProject> &project)
{
    if (!project || !project->client)
        return std::nullopt;
    if (project->client->displayName)
        return project->client->displayName;
    return project->client->name;
}

namespace {

// The conversation's title alone: the search reads it for every conversation at each keystroke.
QString conversationTitleText(const Conversation &conversation, const AppLocalizations &l10n)
{
    // The order of the checks decides the name: a group is settled by its type before its source
    // is looked at, and a widget chat by its source before its project. A widget chat of type
    // Project is therefore named after its client, and by the project's title only when neither
    // client nor other side has a name.
    if (conversation.type == ConversationType::Group)
        return conversation.name ? *conversation.name : texts::groupConversation(l10n);
    if (conversation.source == ConversationSource::WidgetChat) {
        std::optional<QString> title = conversationClientName(conversation.project);
        if (!title)
            title = otherSideName(conversation);
        if (!title && conversation.project)
            title = conversation.project->title;
        return title ? *title : texts::liveChat(l10n);
    }
    if (conversation.type == ConversationType::Project && conversation.project) {
        // A title of spaces alone is trimmed to nothing and falls through to the client's name,
        // then to the general word for a project.
        const QString title = conversation.project->title.trimmed();
        if (!title.isEmpty())
            return title;
        const std::optional<QString> client = conversationClientName(conversation.project);
        return client ? *client : texts::project(l10n);
    }
    const std::optional<QString> other = otherSideName(conversation);
    return other ? *other : texts::company(l10n);
}

} // namespace

ConversationDisplayInfo conversationDisplayInfo(
    const Conversation &conversation, const AppLocalizations &l10n)
{
    // Mirrors the branches of conversationTitleText(), so a new branch there needs a look here
    // too. Groups and chats titled by their project get no avatar; a Project conversation that
    // carries no project data counts as named by the other side.
    const bool namedByOtherSide = conversation.type != ConversationType::Group
        && (conversation.source == ConversationSource::WidgetChat
            || !(conversation.type == ConversationType::Project && conversation.project));
    return { conversationTitleText(conversation, l10n),
        namedByOtherSide ? otherSideAvatar(conversation) : std::nullopt };
}

QString lastMessagePreview(const std::optional<Message> &message, const AppLocalizations &l10n)
{
    if (!message)
        return texts::noMessages(l10n);
    switch (message->type) {
    case MessageType::Image:
        return u"📷 "_s + texts::photo(l10n);
    case MessageType::Audio:
        return u"🎵 "_s + texts::audioMessage(l10n);
    case MessageType::File:
        return u"📎 "_s + message->fileName.value_or(texts::file(l10n));
    case MessageType::Text:
    case MessageType::System:
        break;
    }
    // Text and system messages end up here. Empty content reads the same as having no message at
    // all.
    return message->content.isEmpty() ? texts::noMessages(l10n) : message->content;
}

bool conversationUsesClientChannel(const Conversation &conversation, bool showAll, bool projectList)
{
    // Outside the list of everything the list alone decides, whatever the conversation is.
    if (!showAll)
        return projectList;
    if (conversation.type != ConversationType::Project)
        return false;
    const std::optional<Message> last = liveChatLatestMessage(conversation);
    // A project chat without messages counts as the client's, since no internal message speaks
    // against it.
    return !(last && last->isInternal);
}

std::optional<ProjectStage> conversationProjectStage(
    const std::optional<ConversationProject> &project)
{
    return project ? projectStageNamed(project->stage) : std::nullopt;
}

bool conversationMatchesSearch(
    const Conversation &conversation, const QString &query, const AppLocalizations &l10n)
{
    if (query.isEmpty())
        return true;
    // Only the text is lowered here, so a query holding a capital would match nothing. The match
    // may start anywhere: "ann" finds "Joanna".
    const auto holds = [&query](const QString &text) { return text.toLower().contains(query); };
    const auto holdsAny
        = [&holds](const std::optional<QString> &text) { return text && holds(*text); };
    // latestMessage wins when both are set. Both branches are the same type, so the reference
    // binds without copying a message for every conversation searched.
    const std::optional<Message> &last
        = conversation.latestMessage ? conversation.latestMessage : conversation.lastMessage;
    return holds(conversationTitleText(conversation, l10n))
        || holdsAny(conversation.project ? conversation.project->code : std::nullopt)
        || holdsAny(conversationClientName(conversation.project)) || (last && holds(last->content));
}
