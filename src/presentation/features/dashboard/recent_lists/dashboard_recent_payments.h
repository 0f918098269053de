#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class DashboardSection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard card of the five latest payments, each opening its invoice.
class DashboardRecentPayments : public QWidget {
    Q_OBJECT
public:
    explicit DashboardRecentPayments(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    DashboardSection *_section;
    std::vector<state::Subscription> _watched;
};
