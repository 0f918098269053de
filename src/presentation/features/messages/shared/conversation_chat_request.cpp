/*
 * Picks one of three chat requests for a conversation by testing in order for a group, for
 * anything that is not a project with an id, and then for the channel of a project's chat.
 */
#include "presentation/features/messages/shared/conversation_chat_request.h"

#include "presentation/features/messages/list/conversation_display.h"

ConversationChat conversationChatOf(const Conversation &conversation, bool useClientChannel,
    const QString &title, const std::optional<QString> &avatar)
{
    // The picture comes from the conversation itself here; `avatar` is used only in the next
    // branch.
    if (conversation.type == ConversationType::Group)
        return ConversationChatRequest { .conversationId = conversation.id,
            .title = title,
            .avatarUrl = conversation.avatarUrl,
            .createdBy = conversation.createdBy,
            .isGroup = true,
            .participants = conversation.participants };
    // A project conversation without a project id also ends here, so the code below can
    // dereference projectId unchecked.
    if (conversation.type != ConversationType::Project || !conversation.projectId)
        return ConversationChatRequest {
            .conversationId = conversation.id, .title = title, .avatarUrl = avatar
        };
    const std::optional<ConversationProject> &project = conversation.project;
    // The project's own client id comes first, then the id of its nested client; with neither, it
    // stays unset.
    std::optional<QString> clientId = project ? project->clientId : std::nullopt;
    if (!clientId && project && project->client)
        clientId = project->client->id;
    const std::optional<QString> code = project ? project->code : std::nullopt;
    if (useClientChannel)
        return ClientChatRequest { .clientId = clientId,
            .isProjectDeleted = conversation.projectDeleted,
            .projectCode = code,
            .projectId = *conversation.projectId,
            .title = title };
    const std::optional<ConversationProjectClient> client
        = project ? project->client : std::nullopt;
    // The project's details may be missing although its id is known: stage, code and contact are
    // then unset and isOverdue is false.
    return ProjectChatRequest { .projectId = *conversation.projectId,
        .projectName = title,
        .projectCode = code,
        .projectStage = project ? project->stage : std::nullopt,
        .projectStageLabel = project ? project->stageLabel : std::nullopt,
        .clientId = clientId,
        .clientName = conversationClientName(project),
        .clientEmail = client ? client->email : std::nullopt,
        .clientPhone = client ? client->phone : std::nullopt,
        .isProjectDeleted = conversation.projectDeleted,
        .conversationSource = conversation.source,
        .isOverdue = project && project->isOverdue,
        .visitorMetadata = conversation.visitorMetadata };
}
