#pragma once

#include "presentation/common/support/chat/support_chat_state.h"

#include "state/subscription.h"

#include <QImage>
#include <QList>
#include <QSet>
#include <QWidget>

#include <nlohmann/json.hpp>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QStackedLayout;
class QVBoxLayout;
class SupportChatComposer;
class SupportChatMessageList;
class SupportChatNotifier;
struct SupportChatLink;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class NextTurnCall;
}

/// One chat of the support centre: the assistant's or the live chat with the support staff, its
/// messages, cards and composer.
class SupportChatTab : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Assistant, LiveChat };

    SupportChatTab(state::Scope &scope, Kind kind, QWidget *parent = nullptr);
    ~SupportChatTab() override;

    /// Opens or resumes the conversation again (the support centre's refresh button).
    void reload();

    /// Opens a ticket the assistant created; without it the ticket chips do nothing.
    void setOnOpenTicket(std::function<void(const QString &ticketId)> onOpenTicket);
    /// Offers the talk-to-a-human bar in the assistant chat, which switches the host to the
    /// live chat.
    void setOnSwitchToLiveChat(std::function<void()> onSwitchToLiveChat);

    /// Shows the newest message; unless `force`, only while the list is near it already.
    void scrollToBottom(bool force, bool animated = false);

protected:
    void showEvent(QShowEvent *event) override;

private:
    using Json = nlohmann::ordered_json;

    [[nodiscard]] std::shared_ptr<SupportChatNotifier> notifier() const;
    [[nodiscard]] SupportChatState currentState() const;
    void render();
    void renderConversation(const SupportChatState &state);
    void renderMessages(const SupportChatState &state);
    void onStateChanged(
        const std::optional<SupportChatState> &previous, const SupportChatState &next);
    [[nodiscard]] bool shouldAutoScroll(
        const std::optional<SupportChatState> &previous, const SupportChatState &next) const;
    void maybeNavigateConcierge(const SupportChatState &state);
    void openRoute(const QString &route);
    void openMarkdownLink(const QString &target);

    QCoro::Task<> send();
    QCoro::Task<> pickImages();
    QCoro::Task<> uploadImages(QList<std::pair<QByteArray, QString>> images);
    QCoro::Task<> actOnPendingAction(QString actionId, bool confirm);
    void confirmReset();
    void confirmEndLiveChat();
    QCoro::Task<> startLiveChat();

    state::Scope &_scope;
    Kind _kind;
    std::function<void(const QString &)> _onOpenTicket;
    std::function<void()> _onSwitchToLiveChat;

    QStackedLayout *_pages;
    QWidget *_whole = nullptr; // the loader, the failure or the start view
    QWidget *_conversation;
    QVBoxLayout *_conversationLayout;
    QWidget *_header = nullptr;
    QWidget *_notice = nullptr;
    QWidget *_bottomBar = nullptr;
    QWidget *_empty = nullptr;
    SupportChatMessageList *_messages;
    SupportChatComposer *_composer;

    bool _loadedOnce = false;
    QSet<QString> _busyActionIds;
    QList<Json> _pendingImages;
    bool _isUploading = false;
    ui::NextTurnCall *_rerender;
    state::Subscription _stateSubscription;
    state::Subscription _sidebarSubscription;
};
