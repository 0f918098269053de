#pragma once

#include "ui/dialog.h"

class AppLoader;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
} // namespace ui

/// Tells a user who opened a locked entry that the permission is missing, and sends the
/// administrators a request for it.
class PermissionDialog : public ui::Dialog {
    Q_OBJECT

public:
    enum class Phase { idle, sending, sent };

    PermissionDialog(
        state::Scope &scope, const QString &label, const QString &permissionKey, QWidget *parent);

    [[nodiscard]] Phase phase() const { return _phase; }
    [[nodiscard]] ui::Button *requestButton() const { return _request; }

private:
    void requestAccess();
    void showPhase();

    state::Scope &_scope;
    QString _permissionKey;
    ui::Button *_request;
    AppLoader *_spinner;
    Phase _phase = Phase::idle;
};

/// Opens the permission dialog for a locked entry over `context`; it closes itself.
PermissionDialog *showPermissionSheet(
    QWidget *context, state::Scope &scope, const QString &label, const QString &permissionKey);
