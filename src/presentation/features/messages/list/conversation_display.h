#pragma once

#include "data/models/messaging/conversation.h"
#include "data/models/projects/project.h"
#include "presentation/common/chat/chat_project_labels.h"

#include <QString>

#include <optional>

class AppLocalizations;

/// How a conversation is named in the lists, the detail pane and the search.
struct ConversationDisplayInfo {
    QString title;
    std::optional<QString> avatarUrl;
};

/// The title and avatar of a conversation: a group by its name, a website chat by its visitor,
/// a project chat by its project, anything else by the other side. An empty text counts as a
/// name; only a missing one falls through (a blank project title aside).
ConversationDisplayInfo conversationDisplayInfo(
    const Conversation &conversation, const AppLocalizations &l10n);

/// One line that stands for `message`: its text, or a word for a picture, a voice note or a file.
QString lastMessagePreview(const std::optional<Message> &message, const AppLocalizations &l10n);

/// Whether a project conversation opens as its chat with the client. In the list of everything,
/// a project chat whose last message is internal opens as the team's chat; the lists of clients
/// (`projectList`) open every one as the client's.
bool conversationUsesClientChannel(
    const Conversation &conversation, bool showAll, bool projectList);

/// The pipeline stage the project's stage text names exactly, or none.
std::optional<ProjectStage> conversationProjectStage(
    const std::optional<ConversationProject> &project);

/// Whether the search text (already trimmed and in lower case) stands in the title, the project's
/// code, its client's name or the last message; an empty query keeps everything.
bool conversationMatchesSearch(
    const Conversation &conversation, const QString &query, const AppLocalizations &l10n);

/// The project's client name shown beside it: its display name, else its name.
std::optional<QString> conversationClientName(const std::optional<ConversationProject> &project);
