#pragma once

#include "ui/buttons/button.h"

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// "Check for Updates" on a system whose programs are updated from its packages: it tells the
/// user so instead of looking for an installer that this system would not run.
class SystemUpdatesButton : public ui::Button {
    Q_OBJECT
public:
    explicit SystemUpdatesButton(QWidget *parent = nullptr);
};

/// The settings home's update button for this build: the self-update on Windows, the notice
/// about the system's packages elsewhere.
QWidget *makeUpdatesButton(state::Scope &scope);
