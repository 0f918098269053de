#pragma once

#include "state/subscription.h"

#include <QWidget>

#include <vector>

class DashboardSection;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The dashboard card of the five newest quotes, each opening its page.
class DashboardRecentQuotes : public QWidget {
    Q_OBJECT
public:
    explicit DashboardRecentQuotes(state::Scope &scope, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void render();

    state::Scope &_scope;
    DashboardSection *_section;
    std::vector<state::Subscription> _watched;
};
