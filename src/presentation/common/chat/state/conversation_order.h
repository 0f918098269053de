#pragma once

#include "data/models/messaging/conversation.h"

#include <QList>
#include <QString>

#include <optional>

/// The message a conversation's row shows: its latest one, else its last one.
[[nodiscard]] const Message *latestOf(const Conversation &conversation);

/// When the conversation last saw activity: the time of its latest (else last) message, else its
/// last message time, else its update time. A latest message without a time stops the search
/// at the conversation's own times.
[[nodiscard]] std::optional<DateTime> activityTime(const Conversation &conversation);

/// The lists joined by id, in the order given: the first occurrence of an id keeps its place,
/// a later one puts its record there.
[[nodiscard]] QList<Conversation> mergedById(const QList<QList<Conversation>> &lists);

/// Newest activity first; conversations without any activity time go last.
void sortByActivity(QList<Conversation> &conversations);

/// Newest latest message first; conversations whose latest message has no time go last.
void sortByLatestMessage(QList<Conversation> &conversations);

/// The list with every unread count at 0.
[[nodiscard]] QList<Conversation> zeroUnread(const QList<Conversation> &conversations);

/// The list with the unread count at 0 for the conversation of that id, or for every
/// conversation of that project.
[[nodiscard]] QList<Conversation> zeroUnreadWhere(const QList<Conversation> &conversations,
    const std::optional<QString> &conversationId, const std::optional<QString> &projectId);

/// The unread counts of the list added up.
[[nodiscard]] qint64 unreadSum(const QList<Conversation> &conversations);
