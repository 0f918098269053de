#pragma once

#include "data/models/messaging/conversation.h"

class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Opens a conversation's chat from a list as a sheet over the page: a group's or another
/// conversation's chat with the other side's picture, or a project's team chat or (with
/// `useClientChannel`) its chat with the client.
void openConversation(
    state::Scope &scope, QWidget *from, const Conversation &conversation, bool useClientChannel);
