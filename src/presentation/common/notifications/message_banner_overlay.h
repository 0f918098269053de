#pragma once

#include "state/subscription.h"

#include <QObject>
#include <QPointer>

#include <memory>

class AppClock;
class InAppNotificationBanner;
class MessageNotificationBanner;
class QWidget;
class SlideDownBanner;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Slides a card over the top of the page area when a chat message or an in-app notification
/// is announced; a tap opens what it speaks of. A message's card always goes first: at most one
/// card is up, and a notification waits until the message's card has gone.
class MessageBannerOverlay : public QObject {
    Q_OBJECT
public:
    /// The cards' display times follow `clock`; the system's without one.
    MessageBannerOverlay(
        state::Scope &scope, QWidget *pageArea, std::shared_ptr<const AppClock> clock = {});

    /// The card that is up and not leaving, or null.
    [[nodiscard]] SlideDownBanner *card() const;

private:
    void render();
    void showMessageCard();
    void showNotificationCard();
    void openMessage();
    void openNotification();
    /// Lets a card that slides away finish, then removes it.
    static void retire(SlideDownBanner *card);

    state::Scope &_scope;
    QWidget *_pageArea;
    std::shared_ptr<const AppClock> _clock;
    QPointer<MessageNotificationBanner> _messageCard;
    QPointer<InAppNotificationBanner> _notificationCard;
    state::Subscription _messages;
    state::Subscription _notifications;
};
