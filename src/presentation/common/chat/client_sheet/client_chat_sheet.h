#pragma once

#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/chat/sheet/project_thread_sheet.h"
#include "presentation/common/navigation/chat_sheets.h"

#include <QWidget>

class QLabel;

/// A project's chat with its client: its header with the project's name and code, search and the
/// jumps to the project and the client; the thread; the composer, or the read-only bar once the
/// project was deleted.
class ClientChatSheet : public ProjectThreadSheet {
    Q_OBJECT
public:
    ClientChatSheet(state::Scope &scope, ClientChatRequest request, ChatSheetHost host,
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context, const ClientChatRequest &request);

private:
    QWidget *buildHeader(std::function<void()> toggleSearch);

    ClientChatRequest _request;
};
