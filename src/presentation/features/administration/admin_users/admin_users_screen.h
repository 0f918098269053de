#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Every user of the service, searched and paged, each one an operator may sign in as.
class AdminUsersScreen : public QWidget {
    Q_OBJECT
public:
    AdminUsersScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
