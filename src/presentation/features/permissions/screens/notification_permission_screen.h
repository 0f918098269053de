#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class PermissionRequestScaffold;

namespace state {
class Container;
}

/// The prompt that explains why the application wants to notify and asks for it, or lets the
/// user decide later, then goes on to `next`.
class NotificationPermissionScreen : public QWidget {
    Q_OBJECT

public:
    NotificationPermissionScreen(
        state::Container &scope, std::optional<QString> next, QWidget *parent = nullptr);

private:
    QCoro::Task<> requestPermission();
    QCoro::Task<> skipPermission();
    void setBusy(bool busy);

    state::Container &_scope;
    std::optional<QString> _next;
    PermissionRequestScaffold *_scaffold;
    bool _busy = false;
};
