#pragma once

#include "data/models/messaging/conversation.h"
#include "presentation/common/support/live_chat_rules.h"

#include "state/subscription.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

class AppClock;
class LiveChatBubble;
class LiveChatConversation;
class LiveChatList;
class QVariantAnimation;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's website live chats over every page of `host`: a pulsing bubble in the lower
/// right corner while some chat needs attention, which opens into a small panel with the list
/// of chats and one conversation at a time. A visitor's new message is announced, with its
/// chime, by the new-message notice alone; the bubble only shows it. A list that cannot be read
/// shows its failure with a retry, and leaves an open conversation, with what is typed in it,
/// as it is; everything goes when the session ends.
class FloatingNewChatButton : public QObject {
    Q_OBJECT
public:
    static constexpr double kStartBottom = 150;
    static constexpr double kStartRight = 16;

    FloatingNewChatButton(state::Scope &scope, QWidget *host);
    ~FloatingNewChatButton() override;

    [[nodiscard]] LiveChatBubble *bubble() const;
    [[nodiscard]] QWidget *panel() const { return _panel; }
    [[nodiscard]] LiveChatList *list() const;
    [[nodiscard]] LiveChatConversation *conversation() const;
    [[nodiscard]] bool expanded() const { return _expanded; }
    [[nodiscard]] double bubbleBottom() const { return _bottom; }
    [[nodiscard]] double bubbleRight() const { return _right; }

    /// The panel's size in a window of `window` size.
    [[nodiscard]] static QSize panelSizeFor(QSize window);

    void openChat(const QString &conversationId);
    void expandToList();
    void backToList();
    void minimize();
    void dragBubble(QPointF delta);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void render();
    void showBubble(const QList<Conversation> &active, qint64 unread);
    void showPanel(const QList<Conversation> &chats);
    void hideBubble();
    void hidePanel();
    void placeBubble();
    void placePanel();
    void markRead(const QString &conversationId);
    void showActions(const Conversation &chat);
    void retryList();
    void restyle();
    [[nodiscard]] QList<Conversation> chats() const;

    state::Scope &_scope;
    QWidget *_host;
    std::shared_ptr<const AppClock> _clock;
    QVariantAnimation *_pulse;
    QPointer<LiveChatBubble> _bubble;
    QPointer<QWidget> _panel;
    QPointer<LiveChatList> _list;
    QPointer<LiveChatConversation> _conversation;
    std::optional<QString> _openId;
    double _bottom = kStartBottom;
    double _right = kStartRight;
    bool _expanded = false;
    state::Subscription _chats;
    state::Subscription _user;
};
