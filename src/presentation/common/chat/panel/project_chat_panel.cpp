#include "presentation/common/chat/panel/project_chat_panel.h"

#include "presentation/common/chat/floating_project_chat_request.h"
#include "presentation/common/chat/project_chat_panel_provider.h"
#include "presentation/common/chat/project_sheet/project_chat_sheet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

QWidget *buildProjectChatPanel(
    state::Scope &scope, const FloatingProjectChatRequest &request, QWidget *parent)
{
    return new ProjectChatPanel(scope,
        { .projectId = request.projectId,
            .projectName = request.projectTitle,
            .clientId = request.clientId,
            .projectCode = request.projectCode,
            .initialTab = request.startOnClientTab ? 1 : 0 },
        parent);
}

ProjectChatPanel::ProjectChatPanel(state::Scope &scope, Args args, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _args(std::move(args))
    , _tab(_args.initialTab)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new ProjectChatSheet(_scope,
        { .projectId = _args.projectId,
            .projectName = _args.projectName,
            .projectCode = _args.projectCode,
            .clientId = _args.clientId },
        { .embedded = true,
            .headerBuilder =
                [actions = _args.headerActions](QWidget *parent, std::function<void()>) {
                    auto *header = new QWidget(parent);
                    auto *row = new QHBoxLayout(header);
                    row->addStretch(1);
                    for (QWidget *action : actions)
                        row->addWidget(action);
                    return header;
                } },
        this));
}
