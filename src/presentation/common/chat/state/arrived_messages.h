#pragma once

#include "data/models/messaging/conversation.h"

#include <QList>

#include <functional>

/// Whether `next` brings a message from someone else that `shown` lacked: the open view that
/// shows it has seen it, so the chat is read again rather than left to count it as unread.
[[nodiscard]] bool arrivedFromOthers(const QList<Message> &shown, const QList<Message> &next,
    const std::function<bool(const Message &)> &mine);
