/*
 * Mirrors the in-app notification state as a banner placed over the host widget. The state is the
 * single source of truth: the close button, the timeout and a tap all ask the notifier to dismiss,
 * and the banner goes when render() receives the resulting state. The host's resize events are
 * filtered to keep the banner centred.
 */
#include "presentation/common/notifications/notification_banner_overlay.h"

#include "core/navigation/router_of.h"
#include "presentation/common/navigation/notification_tap_navigation.h"
#include "presentation/common/notifications/in_app_notification_notifier.h"
#include "presentation/common/notifications/notification_banner.h"

#include "state/widgets.h"
#include "ui/theme.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kWidestBanner = 480;

} // namespace

NotificationBannerOverlay::NotificationBannerOverlay(state::Scope &scope, QWidget *host)
    : QObject(host)
    , _scope(scope)
    , _host(host)
    , _timeout(new QTimer(this))
{
    // The timer is set up before the subscription below, because render() stops and starts it.
    _timeout->setSingleShot(true);
    _timeout->setInterval(kShownFor);
    connect(_timeout, &QTimer::timeout, this, &NotificationBannerOverlay::dismiss);
    _host->installEventFilter(this);
    _state = state::watch(_scope, inAppNotificationProvider, this,
        [this](const InAppNotificationState &state) { render(state); });
}

NotificationBannerOverlay::~NotificationBannerOverlay() = default;

NotificationBanner *NotificationBannerOverlay::banner() const
{
    return _banner;
}

void NotificationBannerOverlay::render(const InAppNotificationState &state)
{
    // The comparison is by id, so a repeated state for the banner on screen neither rebuilds it
    // nor restarts its time. With id A shown at 0 s and announced again at 4 s, it still goes at
    // 10 s; a different id at 4 s replaces it and stays until 14 s.
    const bool sameShown = _banner && state.notification
        && _banner->notification().id == state.notification->notification.id;
    if (state.visible && sameShown)
        return;
    delete _banner.data();
    _timeout->stop();
    if (!state.visible || !state.notification)
        return;
    _banner = new NotificationBanner(state.notification->notification, _host);
    connect(_banner, &NotificationBanner::closed, this, &NotificationBannerOverlay::dismiss);
    connect(_banner, &NotificationBanner::tapped, this, &NotificationBannerOverlay::open);
    // Placed before it is shown, so that it does not appear at a default position first.
    place();
    _banner->show();
    _banner->raise();
    _timeout->start();
}

void NotificationBannerOverlay::place()
{
    if (!_banner)
        return;
    const int margin = ui::theme().spacing.lg;
    // Takes the host's width less a margin on both sides, up to the cap. With a margin of 16, a
    // host 400 wide gives 368, while one 1000 wide gives 480.
    const int width = std::min(kWidestBanner, _host->width() - 2 * margin);
    // The wrapped texts make the height depend on the width; heightForWidth() is not positive when
    // the layout has no such dependence, and then the size hint serves.
    const int height = _banner->heightForWidth(width) > 0 ? _banner->heightForWidth(width)
                                                          : _banner->sizeHint().height();
    _banner->setGeometry((_host->width() - width) / 2, margin, width, height);
}

void NotificationBannerOverlay::dismiss()
{
    _scope.notifier(inAppNotificationProvider)->dismissNotification();
}

void NotificationBannerOverlay::open()
{
    if (!_banner)
        return;
    // Copied, because the state change caused by dismiss() makes render() delete the banner that
    // owns it.
    const AppNotification notification = _banner->notification();
    dismiss();
    if (router::Router *router = routerOf(_host))
        NotificationTapNavigation::handle(_host, _scope, *router, notification);
}

bool NotificationBannerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The event is watched, not consumed: the base class result lets the host handle its own
    // resize too.
    if (watched == _host && event->type() == QEvent::Resize)
        place();
    return QObject::eventFilter(watched, event);
}
