#pragma once

#include "data/models/identity/auth_response.h"

#include "state/subscription.h"

#include <QAbstractButton>

#include <functional>
#include <optional>

class UserAvatar;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The signed-in user's avatar in the top bar, or an account icon when nobody is signed in. A
/// click opens the settings in place of the current page.
class AppBarAvatar : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr qreal kRadius = 14;
    static constexpr int kIconSize = 28;

    /// `go` replaces the location; by default through the router that shows the avatar.
    explicit AppBarAvatar(std::function<void(const QString &)> go = {}, QWidget *parent = nullptr);
    /// The avatar following the sign-in state of `scope`.
    static AppBarAvatar *forScope(state::Scope &scope, QWidget *parent = nullptr);

    void setUser(const std::optional<AuthUser> &user);
    /// The user's avatar; none while nobody is signed in.
    [[nodiscard]] UserAvatar *avatar() const { return _avatar; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void(const QString &)> _go;
    UserAvatar *_avatar = nullptr;
    state::Subscription _session;
};
