#pragma once

#include "data/models/messaging/conversation.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <exception>
#include <functional>
#include <optional>

/// Why the chats cannot be listed, whether they are being read again, and the retry that reads
/// them again.
struct LiveChatListFailure {
    std::exception_ptr error;
    bool reading = false;
    std::function<void()> retry;
};

/// The live chats of the open panel, one tile each with the visitor, the latest message, its
/// time and the unread count; "No messages yet" when there is none, and the failure with its
/// retry (`liveChatListError`) in place of the tiles when they could not be read. A tap on a
/// tile opens that chat.
class LiveChatList : public QWidget {
    Q_OBJECT
public:
    LiveChatList(const QList<Conversation> &chats, const QDateTime &now, QWidget *parent,
        std::optional<LiveChatListFailure> failure = std::nullopt);

    [[nodiscard]] QList<QWidget *> tiles() const { return _tiles; }

signals:
    void openRequested(const QString &conversationId);
    void minimizeRequested();

private:
    QWidget *buildTile(const Conversation &chat, const QDateTime &now);

    QList<QWidget *> _tiles;
};
