/*
 * Shows the user's picture as a child widget on a button that paints an account icon while there
 * is no child. `setUser` replaces the child, and `forScope` calls it from the watched session
 * state. A click hands the settings location to `_go`.
 */
#include "presentation/common/shell/app_bar_avatar.h"

#include "core/route_ids/workspace_route_ids.h"
#include "presentation/common/navigation/auth_routing.h"
#include "presentation/common/session/auth_provider.h"
#include "presentation/common/widgets/images/user_avatar.h"

#include "state/widgets.h"
#include "ui/icons.h"
#include "ui/theme.h"

#include <QPainter>

using namespace Qt::StringLiterals;

AppBarAvatar::AppBarAvatar(std::function<void(const QString &)> go, QWidget *parent)
    : QAbstractButton(parent)
    , _go(std::move(go))
{
    if (!_go)
        _go = [this](const QString &location) { goFrom(this, location); };
    setCursor(Qt::PointingHandCursor);
    // With the size fixed, `setUser` can centre the avatar once and no resize handling is needed.
    setFixedSize(sizeHint());
    connect(this, &QAbstractButton::clicked, this, [this] { _go(locationOf(routeids::settings)); });
}

AppBarAvatar *AppBarAvatar::forScope(state::Scope &scope, QWidget *parent)
{
    auto *avatar = new AppBarAvatar({}, parent);
    avatar->_session = state::watch(scope, authProvider, avatar,
        [avatar](const AuthState &auth) { avatar->setUser(auth.user); });
    return avatar;
}

void AppBarAvatar::setUser(const std::optional<AuthUser> &user)
{
    delete _avatar;
    // `paintEvent` tests this pointer, so it must not outlive the deleted widget when nobody is
    // signed in.
    _avatar = nullptr;
    setAccessibleName(user ? user->name : QString());
    if (user) {
        _avatar = new UserAvatar({ .avatarUrl = user->avatar.value_or(QString()),
                                     .name = user->name,
                                     .radius = kRadius },
            this);
        // Otherwise the child would receive the mouse press and the button beneath might not emit
        // `clicked`.
        _avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
        _avatar->move((width() - _avatar->width()) / 2, (height() - _avatar->height()) / 2);
        // A child created after its parent is on screen stays hidden until shown explicitly.
        _avatar->show();
    }
    update();
}

QSize AppBarAvatar::sizeHint() const
{
    return { kIconSize, kIconSize };
}

void AppBarAvatar::paintEvent(QPaintEvent *)
{
    if (_avatar)
        return;
    QPainter painter(this);
    ui::paintIcon(
        painter, QRectF(rect()), u"account_circle"_s, ui::theme().colors.onSurfaceVariant);
}
