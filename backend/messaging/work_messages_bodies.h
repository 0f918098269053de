#pragma once

#include "backend/server/body_shape.h"

namespace backend {

/// A conversation of two started with its first message (POST /conversations).
const BodyShape &conversationBody();
/// A group's conversation started with its first message (POST /conversations/group).
const BodyShape &groupConversationBody();
/// A message written in a conversation (POST /conversations/{id}/messages).
const BodyShape &conversationMessageBody();
/// A message written in a project's channel (POST /projects/{id}/messages).
const BodyShape &projectMessageBody();
/// A client's message by its portal link (POST /portal/magic/{token}/messages).
const BodyShape &portalMessageBody();
/// A website visitor's message through the chat (POST /chat-widget/{company}/messages).
const BodyShape &visitorMessageBody();

} // namespace backend
