#pragma once

#include "presentation/common/chat/sheet/chat_sheet_host.h"
#include "presentation/common/navigation/chat_sheets.h"

#include <QWidget>

class ChatSheetScaffold;

/// One team, group or other company's conversation: its header, thread and composer.
class ConversationChatSheet : public QWidget {
    Q_OBJECT
public:
    ConversationChatSheet(state::Scope &scope, ConversationChatRequest request, ChatSheetHost host,
        QWidget *parent = nullptr);

    /// Opens the sheet over `context`'s window.
    static void show(state::Scope &scope, QWidget *context, const ConversationChatRequest &request);

    [[nodiscard]] ChatSheetScaffold *scaffold() const { return _scaffold; }

private:
    state::Scope &_scope;
    ConversationChatRequest _request;
    ChatSheetHost _host;
    ChatSheetScaffold *_scaffold;
};
