#pragma once

#include "presentation/common/feedback/action_busy.h"

#include "state/subscription.h"

#include <QPointer>
#include <QWidget>

class AppFormField;
class HolderArea;
struct CompanyCamStatus;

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
    void render();
    QWidget *build(const CompanyCamStatus &status);
    QWidget *connectedRows(const CompanyCamStatus &status);
    QWidget *connectRows(const CompanyCamStatus &status);
    void signIn();
    void connectToken();
    void disconnect();

    state::Scope &_scope;
    HolderArea *_body = nullptr;
    ActionBusy _busy;
    QPointer<AppFormField> _token;
    state::Subscription _status;
};
