#pragma once

#include "presentation/common/navigation/chat_sheets.h"

/// Opens each chat in its own sheet over the page.
class ModalChatSheets final : public ChatSheets {
public:
    void showProjectChat(
        state::Scope &scope, QWidget *context, const ProjectChatRequest &request) override;
    void showClientChat(
        state::Scope &scope, QWidget *context, const ClientChatRequest &request) override;
    void showConversationChat(
        state::Scope &scope, QWidget *context, const ConversationChatRequest &request) override;
};
