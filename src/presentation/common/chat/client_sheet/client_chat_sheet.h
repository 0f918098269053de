#pragma once

#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/navigation/chat_sheets.h"

#include <QWidget>

class ChatSheetScaffold;

/// A project's chat with its client: its header, the thread and the composer.
class ClientChatSheet : public QWidget {
    Q_OBJECT
public:
    ClientChatSheet(state::Scope &scope, ClientChatRequest request, ChatSheetHost host,
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context, const ClientChatRequest &request);

    [[nodiscard]] ChatSheetScaffold *scaffold() const { return _scaffold; }

private:
    state::Scope &_scope;
    ClientChatRequest _request;
    ChatSheetHost _host;
    ChatSheetScaffold *_scaffold;
};
