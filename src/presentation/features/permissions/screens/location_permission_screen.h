#pragma once

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class PermissionRequestScaffold;

namespace state {
class Container;
}

/// The prompt that explains why the application wants the position and asks the operating
/// system for it, then goes on to `next`.
class LocationPermissionScreen : public QWidget {
    Q_OBJECT

public:
    LocationPermissionScreen(
        state::Container &scope, std::optional<QString> next, QWidget *parent = nullptr);

private:
    QCoro::Task<> requestPermission();
    QCoro::Task<> declinePermission();
    void offerLocationSettings();
    QCoro::Task<> openLocationSettings();
    void setBusy(bool busy);

    state::Container &_scope;
    std::optional<QString> _next;
    PermissionRequestScaffold *_scaffold;
    bool _busy = false;
};
