#pragma once

#include "data/models/messaging/conversation.h"

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens a conversation's chat from a list: a project's chat in the floating project chat (on its
/// client tab when `useClientChannel`), any other in the chat page.
void openConversation(
    state::Scope &scope, QWidget *from, const Conversation &conversation, bool useClientChannel);
