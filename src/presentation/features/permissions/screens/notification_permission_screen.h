#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class PermissionRequestScaffold;

namespace state {
class Container;
}

namespace ui {
class SnackBar;
}

/// The prompt that explains why the application wants to notify and asks for it, or lets the
/// user decide later, then goes on to `next`.
class NotificationPermissionScreen : public QWidget {
    Q_OBJECT

public:
    NotificationPermissionScreen(
        state::Container &scope, std::optional<QString> next, QWidget *parent = nullptr);
    ~NotificationPermissionScreen() override;

private:
    QCoro::Task<> requestPermission();
    void startSkip();
    QCoro::Task<> skipPermission();
    void setBusy(bool busy);
    /// Takes away the notice of an earlier failure: it belongs to the window and would stay
    /// over the next page.
    void dismissFailure();

    state::Container &_scope;
    std::optional<QString> _next;
    PermissionRequestScaffold *_scaffold;
    bool _busy = false;
    QPointer<ui::SnackBar> _failure;
};
