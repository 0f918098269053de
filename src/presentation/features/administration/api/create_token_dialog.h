#pragma once

#include "state/subscription.h"
#include "ui/dialog.h"

#include <QStringList>

class QLabel;
class QWidget;

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class Button;
class CircularProgress;
class Switch;
class TextField;
} // namespace ui

/// Shows a new token's text once, in a dialog over `window`.
void revealToken(QWidget *window, const QString &name, const QString &plainToken);

/// Makes an API token: a name, the scopes it is limited to (none is full access) and, when
/// asked, a lifetime in days. Create stays off until the scopes have loaded, so that a token
/// never gets full access because its scopes failed to show. A refused creation is told and
/// the dialog keeps what was typed; a token made closes it and shows its text once.
class CreateTokenDialog : public ui::Dialog {
    Q_OBJECT
public:
    explicit CreateTokenDialog(state::Scope &scope, QWidget *parent = nullptr);

    [[nodiscard]] ui::TextField *nameField() const { return _name; }
    [[nodiscard]] ui::TextField *daysField() const { return _days; }
    [[nodiscard]] ui::Switch *expirySwitch() const { return _expires; }
    [[nodiscard]] ui::Button *createButton() const { return _create; }
    /// The scope names chosen, in the order they were chosen.
    [[nodiscard]] const QStringList &chosenScopes() const { return _chosen; }

protected:
    QRect surfaceGeometry(const QSize &overlay) const override;

private:
    void showScopes();
    void showExpiry();
    void refreshActions();
    void submit();
    void setBusy(bool busy);

    state::Scope &_scope;
    ui::TextField *_name;
    QWidget *_scopes;
    ui::Switch *_expires;
    QLabel *_expiryNote;
    ui::TextField *_days;
    ui::Button *_cancel;
    ui::Button *_create;
    ui::CircularProgress *_busyMark;
    QStringList _chosen;
    bool _busy = false;
    bool _scopesLoaded = false;
    state::Subscription _scopesWatch;
};
