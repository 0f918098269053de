/*
 * Appends a copy of the request to the list for its kind and ignores scope and parent widget.
 * Requests of one kind stay in call order; the order between different kinds is not kept.
 */
#pragma once

#include "presentation/common/navigation/chat_sheets.h"

#include <QList>

// Remembers what was opened as a sheet instead of opening it.
class RecordingChatSheets final : public ChatSheets {
public:
    void showProjectChat(state::Scope &, QWidget *, const ProjectChatRequest &request) override
    {
        projectChats << request;
    }
    void showClientChat(state::Scope &, QWidget *, const ClientChatRequest &request) override
    {
        clientChats << request;
    }
    void showConversationChat(
        state::Scope &, QWidget *, const ConversationChatRequest &request) override
    {
        conversationChats << request;
    }

    QList<ProjectChatRequest> projectChats;
    QList<ClientChatRequest> clientChats;
    QList<ConversationChatRequest> conversationChats;
};
