#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <exception>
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
    void startRequest();
    QCoro::Task<> requestPermission();
    void startSkip();
    QCoro::Task<> skipPermission();
    /// The answer could not be stored: told with a way to try `retry` again.
    void tellSaveFailure(const QString &action, const std::exception_ptr &failure,
        void (NotificationPermissionScreen::*retry)());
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
