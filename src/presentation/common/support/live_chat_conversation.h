#pragma once

#include "data/models/messaging/conversation.h"

#include "state/subscription.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

struct ChatThread;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
template <typename T> class AsyncValue;
} // namespace state

/// One live chat in the open panel: its header, its messages (the loader until the first load,
/// its failure with a retry when that read fails, then a hint to start when there are none) and
/// a field to answer in. A longer list jumps to
/// its end the first time and scrolls there afterwards.
class LiveChatConversation : public QWidget {
    Q_OBJECT
public:
    LiveChatConversation(state::Scope &scope, const Conversation &chat, bool showBack,
        const std::optional<QString> &userId, QWidget *parent);

    [[nodiscard]] const Conversation &conversation() const { return _chat; }
    [[nodiscard]] qsizetype shownMessages() const { return _shown; }
    [[nodiscard]] QScrollArea *messageList() const { return _scroll; }
    [[nodiscard]] QLineEdit *input() const { return _input; }

signals:
    void backRequested();
    void infoRequested();
    void actionsRequested();
    void minimizeRequested();

private:
    void render(const ChatThread &thread);
    void showMessages(const QList<Message> &messages);
    void showPlaceholder(QWidget *placeholder);
    void retryLoad();
    void send();
    void scrollToEnd(bool animate);

    state::Scope &_scope;
    Conversation _chat;
    std::optional<QString> _userId;
    QScrollArea *_scroll;
    QLineEdit *_input;
    qsizetype _shown = 0;
    bool _scrolledOnce = false;
    state::Subscription _messages;
};
