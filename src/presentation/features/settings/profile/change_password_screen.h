#pragma once

#include <QWidget>

class AppFormField;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
}

/// Replaces the signed-in user's password: the current one, the new one twice. The backend
/// checks the current password; the page checks the rest when the button is pressed.
class ChangePasswordScreen : public QWidget {
    Q_OBJECT
public:
    explicit ChangePasswordScreen(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isBusy() const { return _busy; }

private:
    void changePassword();
    void setBusy(bool busy);

    state::Scope &_scope;
    AppFormField *_current;
    AppFormField *_new;
    AppFormField *_confirmation;
    ui::Button *_submit;
    bool _busy = false;
};
