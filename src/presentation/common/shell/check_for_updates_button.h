#pragma once

#include "ui/buttons/button.h"

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class CircularProgress;
}

/// The settings' "Check for Updates" button: asks the release feed on demand and offers an
/// update in the update dialog, or says that the application is current, or tells the failure.
/// One check at a time; the button is disabled, with a spinner for its icon, while it runs.
class CheckForUpdatesButton : public ui::Button {
    Q_OBJECT
public:
    explicit CheckForUpdatesButton(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] bool isChecking() const { return _checking; }

private:
    void check();
    void setChecking(bool checking);

    state::Scope &_scope;
    ui::CircularProgress *_spinner;
    bool _checking = false;
};
