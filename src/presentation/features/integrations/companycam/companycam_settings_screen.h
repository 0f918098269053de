#pragma once

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's CompanyCam account: connected through CompanyCam's sign-in page or a pasted
/// access token, and disconnected.
class CompanyCamSettingsScreen : public QWidget {
    Q_OBJECT
public:
    explicit CompanyCamSettingsScreen(state::Scope &scope, QWidget *parent = nullptr);

private:
    state::Scope &_scope;
};
