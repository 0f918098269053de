#pragma once

#include "state/subscription.h"

#include <QString>
#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

class AppFormField;
struct InvitationView;
class QLabel;
class QVBoxLayout;
namespace ui {
class Button;
}

/// Where an invitation link leads: the invitation, and joining its company by registering (a
/// newcomer), by signing in (a person with an account) or at once (the invitee signed in).
/// A failed read or acceptance shows its reason with the way home; a refused registration or
/// sign-in shows it under the fields, which keep what was typed.
class AcceptInvitationScreen : public QWidget {
    Q_OBJECT
public:
    AcceptInvitationScreen(state::Scope &scope, QString token, QWidget *parent = nullptr);

    /// Where "Back to home" and "Decline" lead for the current session.
    [[nodiscard]] QString homeLocation() const;

private:
    void render();
    void showFailure(const QString &message, bool withRetry);
    void showForm(const InvitationView &invitation);
    void submit(const InvitationView &invitation);
    void acceptNow();
    void joined(const QString &message);
    void setBusy(bool busy);
    void clearContent();

    state::Scope &_scope;
    QString _token;
    QVBoxLayout *_content;
    AppFormField *_name = nullptr;
    AppFormField *_password = nullptr;
    AppFormField *_confirmation = nullptr;
    QLabel *_formError = nullptr;
    ui::Button *_submit = nullptr;
    ui::Button *_decline = nullptr;
    bool _busy = false;
    bool _autoAccepted = false;
    state::Subscription _invitation;
};
