#pragma once

#include "data/models/messaging/conversation.h"

#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class ChatInput;
class ErrorState;
class MessageBubble;
class QLabel;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;

namespace ui {
class IconButton;
}

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Who the user talks with in a chat: the name it is titled by and the other side's pictures.
struct ChatParty {
    QString name;
    std::optional<QString> companyLogo;
    std::optional<QString> otherUserAvatar;
    bool operator==(const ChatParty &) const = default;
};

/// One conversation on a page of its own: the other side's name and picture with a line while
/// they type, the thread (or its loader, or its failed read with a retry) with answers to its
/// messages and a retry on a failed send, and the composer for text, pictures and voice notes.
/// Opening it reads the conversation, lowering the unread count at once, and so does a message
/// that arrives while it shows; the message banner stays quiet for it until the page goes.
class ChatScreen : public QWidget {
    Q_OBJECT
public:
    ChatScreen(
        state::Scope &scope, QString conversationId, ChatParty party, QWidget *parent = nullptr);
    ~ChatScreen() override;

    [[nodiscard]] const QString &conversationId() const { return _conversationId; }
    [[nodiscard]] const std::optional<Message> &replyingTo() const { return _replyingTo; }
    [[nodiscard]] ChatInput *input() const { return _input; }
    [[nodiscard]] QScrollArea *thread() const { return _scroll; }
    /// The bubbles shown, in the thread's order.
    [[nodiscard]] QList<MessageBubble *> bubbles() const { return _bubbles; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildAppBar();
    QWidget *buildAvatar() const;
    void renderThread();
    void renderTyping();
    void sendTextMessage(const QString &text, const std::optional<QList<qint64>> &mentionedUserIds);
    void sendImageMessage(const QString &imagePath);
    void sendAudioMessage(const QString &audioPath, int seconds);
    void setReplyingTo(std::optional<Message> message);
    void markConversationAsRead();
    /// Tells the backend the conversation is read, failures only logged.
    void postRead();
    void optimisticDecrement();
    void retryLoad();
    void retryMessage(const QString &messageId);
    void showConversationInfo();

    state::Scope &_scope;
    QString _conversationId;
    ChatParty _party;
    std::optional<QString> _userId;
    QString _userName;
    QString _userAvatar;
    std::optional<Message> _replyingTo;
    bool _opened = false;
    QLabel *_typing = nullptr;
    QStackedWidget *_body;
    QWidget *_loader;
    ErrorState *_failure;
    QLabel *_empty;
    QScrollArea *_scroll;
    QVBoxLayout *_rows;
    QList<Message> _shown;
    /// The thread last shown once a read had answered it.
    std::optional<QList<Message>> _loadedMessages;
    QList<MessageBubble *> _bubbles;
    ChatInput *_input = nullptr;
    std::vector<state::Subscription> _watches;
};
