/*
 * Lays a badge with the number of unread notifications over an icon button that opens the
 * notification centre. A watch on the count drives the badge: a new value sets the number, shows
 * or hides the badge and places it again, since its size may change with the number.
 */
#include "presentation/common/shell/notification_bell.h"

#include "core/route_ids/workspace_route_ids.h"
#include "l10n/app_localizations.h"
#include "l10n/page_texts.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "presentation/common/notifications/notifications_provider.h"
#include "presentation/common/shell/shell_target_router.h"
#include "presentation/common/widgets/status/pulsing_unread_badge.h"

#include "state/container.h"
#include "state/widgets.h"
#include "ui/buttons/icon_button.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

NotificationBell::NotificationBell(state::Scope &scope, QWidget *parent)
    : QWidget(parent)
    , _scope(scope)
    , _button(new ui::IconButton(u"notifications"_s, ui::IconButton::Variant::Standard, this))
    , _badge(new PulsingUnreadBadge(true, 0, {}, {}, this))
{
    setObjectName(u"notificationBell"_s);
    _button->setObjectName(u"notificationBellButton"_s);
    _button->setToolTip(texts::notifications(pageTexts(this)));
    _badge->setObjectName(u"notificationBellBadge"_s);
    // The badge overlaps the button and would otherwise take the presses meant for it.
    _badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_button);
    connect(_button, &ui::IconButton::clicked, this,
        [this] { navigateFromShell(this, _scope, locationOf(routeids::notifications), true); });
    _count = state::watch(_scope, unreadNotificationsCountProvider, this,
        [this](const state::AsyncValue<int> &count) {
            _badge->setCount(count.valueOr(0));
            _badge->setVisible(count.valueOr(0) > 0);
            placeBadge();
        });
}

int NotificationBell::shownCount() const
{
    // isVisibleTo() leaves hidden ancestors out of account, so the count is right even before the
    // window is shown.
    return _badge->isVisibleTo(this) ? _badge->count() : 0;
}

void NotificationBell::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeBadge();
}

void NotificationBell::placeBadge()
{
    const QSize size = _badge->sizeHint();
    // The badge is in no layout, so it is put in the top right corner by hand: in a bell 40 wide,
    // a badge 18 wide starts at 22.
    _badge->setGeometry(width() - size.width(), 0, size.width(), size.height());
    _badge->raise();
}
