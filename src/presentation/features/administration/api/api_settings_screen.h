#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's API access tokens: created, shown once, revoked.
class ApiSettingsScreen : public QWidget {
    Q_OBJECT
public:
    ApiSettingsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
