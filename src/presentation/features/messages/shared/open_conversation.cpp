#include "presentation/features/messages/shared/open_conversation.h"

#include "core/navigation/router_of.h"
#include "core/route_ids/workspace_route_ids.h"
#include "core/tasks/run_for_owner.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "presentation/common/chat/floating_project_chat_provider.h"
#include "presentation/features/messages/list/conversation_display.h"

#include "router/router.h"
#include "state/container.h"

#include <QWidget>

using namespace Qt::StringLiterals;

void openConversation(
    state::Scope &scope, QWidget *from, const Conversation &conversation, bool useClientChannel)
{
    if (conversation.type == ConversationType::Project && conversation.projectId) {
        const auto &project = conversation.project;
        std::optional<QString> clientId = project ? project->clientId : std::nullopt;
        if (!clientId && project && project->client)
            clientId = project->client->id;
        scope.notifier(floatingProjectChatProvider)
            ->open({ .projectId = *conversation.projectId,
                .projectTitle = conversationDisplayInfo(conversation, pageTexts(from)).title,
                .clientId = clientId,
                .projectCode = project ? project->code : std::nullopt,
                .startOnClientTab = useClientChannel });
        return;
    }
    router::Router *router = routerOf(from);
    if (!router)
        return;
    const QString location
        = locationOf(routeids::chat, { { u"conversationId"_s, conversation.id } });
    runForOwner(from, [router, location]() -> QCoro::Task<> { co_await router->push(location); });
}
