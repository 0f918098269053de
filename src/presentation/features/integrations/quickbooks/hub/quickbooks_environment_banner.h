#pragma once

#include "state/subscription.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Names the environment of the company's QuickBooks payments gateway (sandbox or production)
/// and leads to the payment gateways' settings; shows nothing while they load or when they fail.
class QuickBooksEnvironmentBanner : public QWidget {
    Q_OBJECT
public:
    explicit QuickBooksEnvironmentBanner(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    state::Subscription _gateways;
};
