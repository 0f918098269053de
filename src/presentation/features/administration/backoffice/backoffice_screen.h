#pragma once

#include "router/route.h"
#include "state/subscription.h"

#include <QWidget>

class BackofficeContent;
class HolderArea;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The operators' home: impersonation, the live feed, the service's totals and the lists.
class BackofficeScreen : public QWidget {
    Q_OBJECT
public:
    BackofficeScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

private:
    void refresh();

    state::Scope &_scope;
    HolderArea *_area;
    BackofficeContent *_content = nullptr;
    state::Subscription _dashboard;
};
