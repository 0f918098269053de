#pragma once

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

namespace ui {
class InlineMessage;
}

/// The bar above the workspace while the signed-in user's address is not verified: it says so
/// and opens the verification page.
class EmailVerificationBanner : public QWidget {
    Q_OBJECT
public:
    EmailVerificationBanner(state::Scope &scope, QWidget *parent);

protected:
    void changeEvent(QEvent *event) override;

private:
    void follow();

    state::Scope &_scope;
    ui::InlineMessage *_message;
    state::Subscription _session;
};
