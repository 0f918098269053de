#pragma once

#include <QObject>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Keeps the window open when closing it would drop unsaved work the user chose to keep; the
/// pages that hold such work ask.
class WindowCloseGuard final : public QObject {
    Q_OBJECT
public:
    /// Watches `window`, of which it becomes a child.
    WindowCloseGuard(state::Scope &scope, QObject *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    state::Scope &_scope;
};
