/*
 * Keeps at most one card over the page area, choosing it afresh from two providers whenever either
 * changes. Both subscriptions lead to render(), which reads the states again and ignores the value
 * passed in, because the choice depends on both. Closing a card goes through its provider's
 * notifier; a tap also detaches the card from its member, so that render() leaves it alone, and
 * then navigates.
 */
#include "presentation/common/notifications/message_banner_overlay.h"

#include "core/router/app_router.h"
#include "presentation/common/chat/message_notification_banner.h"
#include "presentation/common/chat/new_message_provider.h"
#include "presentation/common/navigation/message_notification_navigation.h"
#include "presentation/common/navigation/notification_tap_navigation.h"
#include "presentation/common/notifications/in_app_notification_banner.h"
#include "presentation/common/notifications/in_app_notification_notifier.h"

#include "router/router.h"
#include "state/container.h"
#include "state/widgets.h"

#include <QTimer>
#include <QWidget>

MessageBannerOverlay::MessageBannerOverlay(
    state::Scope &scope, QWidget *pageArea, std::shared_ptr<const AppClock> clock)
    : QObject(pageArea)
    , _scope(scope)
    , _pageArea(pageArea)
    , _clock(std::move(clock))
{
    // The initializer list has already set the members render() uses, so a callback finds them
    // ready however early it comes.
    _messages = state::watch(
        _scope, newMessageProvider, this, [this](const NewMessageState &) { render(); });
    _notifications = state::watch(_scope, inAppNotificationProvider, this,
        [this](const InAppNotificationState &) { render(); });
}

SlideDownBanner *MessageBannerOverlay::card() const
{
    if (_messageCard)
        return _messageCard;
    return _notificationCard;
}

void MessageBannerOverlay::retire(SlideDownBanner *card)
{
    // The card is the timer's context object: if the page area deletes it before the slide ends,
    // the pending call is dropped.
    if (card)
        QTimer::singleShot(SlideDownBanner::kSlideTime, card, &QObject::deleteLater);
}

void MessageBannerOverlay::render()
{
    const NewMessageState messages = _scope.read(newMessageProvider);
    if (messages.shown && messages.message) {
        // Deleting null is harmless, and the QPointer clears itself. The notification's state is
        // left untouched, so if it is still visible when the message is dismissed, it gets a new
        // card.
        delete _notificationCard.data();
        showMessageCard();
        return;
    }
    delete _messageCard.data();
    const InAppNotificationState notifications = _scope.read(inAppNotificationProvider);
    if (notifications.visible && notifications.notification)
        showNotificationCard();
    else
        delete _notificationCard.data();
}

void MessageBannerOverlay::showMessageCard()
{
    // render() has checked that a message is present; dereferencing an empty optional here would
    // be undefined behaviour.
    const IncomingMessage incoming = *_scope.read(newMessageProvider).message;
    if (_messageCard) {
        _messageCard->showMessage(incoming);
        return;
    }
    _messageCard = new MessageNotificationBanner(
        incoming, [this] { openMessage(); },
        [this] { _scope.notifier(newMessageProvider)->dismissNotification(); }, _pageArea, _clock);
}

void MessageBannerOverlay::showNotificationCard()
{
    const AppNotification notification
        = _scope.read(inAppNotificationProvider).notification->notification;
    if (_notificationCard) {
        _notificationCard->showNotification(notification);
        return;
    }
    _notificationCard = new InAppNotificationBanner(
        notification, [this] { openNotification(); },
        [this] { _scope.notifier(inAppNotificationProvider)->dismissNotification(); }, _pageArea,
        _clock);
}

void MessageBannerOverlay::openMessage()
{
    MessageNotificationBanner *leaving = _messageCard;
    const IncomingMessage incoming = leaving->incoming();
    // The member is cleared before the notifier is told, since the state change leads to render(),
    // which deletes whatever `_messageCard` points to and would cut the slide short. The message
    // was copied above, so navigation does not depend on the card.
    _messageCard = nullptr;
    retire(leaving);
    _scope.notifier(newMessageProvider)->dismissNotification();
    const auto router = _scope.read(appRouterProvider);
    MessageNotificationNavigation::navigateFromIncomingMessage(_pageArea, _scope, *router,
        incoming.conversationId, incoming.message.isInternal, incoming.conversationSource);
}

void MessageBannerOverlay::openNotification()
{
    InAppNotificationBanner *leaving = _notificationCard;
    const AppNotification notification = leaving->notification();
    // Same order as in openMessage(): detach first, then dismiss, so that render() finds null here
    // and the leaving card can finish its slide.
    _notificationCard = nullptr;
    retire(leaving);
    _scope.notifier(inAppNotificationProvider)->dismissNotification();
    const auto router = _scope.read(appRouterProvider);
    NotificationTapNavigation::handle(_pageArea, _scope, *router, notification);
}
