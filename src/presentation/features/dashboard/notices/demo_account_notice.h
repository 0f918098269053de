#pragma once

#include "state/subscription.h"

#include <QWidget>

class NoticeCard;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// For a demo account only: the notice that this is a live demo, with the way to its sample
/// kitchen and the way out to a real account.
class DemoAccountNotice : public QWidget {
    Q_OBJECT
public:
    explicit DemoAccountNotice(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();
    void signUp();

    state::Scope &_scope;
    NoticeCard *_card = nullptr;
    state::Subscription _session;
};
