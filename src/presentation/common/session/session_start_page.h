#pragma once

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
}

class ErrorState;
struct AuthState;

/// The page of the start while the stored session is read: the loader, or, while the backend
/// has not answered for a session that kept no user, that the server does not answer, that
/// the user is still signed in, and a retry; never the sign-in form.
class SessionStartPage : public QWidget {
    Q_OBJECT
public:
    explicit SessionStartPage(state::Container &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render(const AuthState &session);
    void showWaiting();

    state::Container &_scope;
    QWidget *_loading;
    ErrorState *_waiting = nullptr;
    state::Subscription _session;
};
