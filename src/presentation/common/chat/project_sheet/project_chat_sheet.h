#pragma once

#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/navigation/chat_sheets.h"

#include <QWidget>

class ChatSheetScaffold;

/// A project's team chat: its header with stage, code and client, the thread and the composer.
class ProjectChatSheet : public QWidget {
    Q_OBJECT
public:
    ProjectChatSheet(state::Scope &scope, ProjectChatRequest request, ChatSheetHost host,
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context, const ProjectChatRequest &request);

    [[nodiscard]] ChatSheetScaffold *scaffold() const { return _scaffold; }

private:
    state::Scope &_scope;
    ProjectChatRequest _request;
    ChatSheetHost _host;
    ChatSheetScaffold *_scaffold;
};
