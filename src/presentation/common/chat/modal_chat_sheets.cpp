/*
 * Forwards each kind of chat request to the show() of its sheet class, passing the caller's scope,
 * context and request on unchanged. No state is kept, so the method called is all that decides
 * which sheet is asked to open.
 */
#include "presentation/common/chat/modal_chat_sheets.h"

#include "presentation/common/chat/client_sheet/client_chat_sheet.h"
#include "presentation/common/chat/conversation_sheet/conversation_chat_sheet.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"

void ModalChatSheets::showProjectChat(
    state::Scope &scope, QWidget *context, const ProjectChatRequest &request)
{
    ProjectChatSheet::show(scope, context, request);
}

void ModalChatSheets::showClientChat(
    state::Scope &scope, QWidget *context, const ClientChatRequest &request)
{
    ClientChatSheet::show(scope, context, request);
}

void ModalChatSheets::showConversationChat(
    state::Scope &scope, QWidget *context, const ConversationChatRequest &request)
{
    ConversationChatSheet::show(scope, context, request);
}
