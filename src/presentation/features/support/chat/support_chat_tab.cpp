#include "presentation/features/support/chat/support_chat_tab.h"

SupportChatTab::SupportChatTab(state::Scope &scope, Kind kind, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _kind(kind)
{ }

void SupportChatTab::reload() { }
