#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <functional>

class AppLoader;

namespace state {
class Container;
using Scope = Container;
} // namespace state
class QStackedLayout;
struct AuthState;

/// Shows a screen's content when the session passes the screen's test and its fallback (usually
/// the access wall) when it fails; the loader while the session is still being found out.
class PermissionGuard : public QWidget {
    Q_OBJECT
public:
    using Test = std::function<bool(const AuthState &)>;
    enum class Choice { loader, child, fallback };

    /// What the guard shows for the session.
    static Choice choose(const AuthState &session, const Test &test);

    /// Takes ownership of `child` and `fallback`.
    PermissionGuard(state::Scope &scope, Test test, QWidget *child, QWidget *fallback,
        QWidget *parent = nullptr);

    /// The view shown now: the loader's frame, the child or the fallback.
    [[nodiscard]] QWidget *shown() const;
    [[nodiscard]] AppLoader *loader() const { return _loader; }

private:
    void follow(const AuthState &session);

    Test _test;
    QStackedLayout *_stack;
    AppLoader *_loader;
    QWidget *_child;
    QWidget *_fallback;
    state::Subscription _session;
};
