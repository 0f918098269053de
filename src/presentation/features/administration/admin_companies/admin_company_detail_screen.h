#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One company as the operators see it: contact, verification, counts and team.
class AdminCompanyDetailScreen : public QWidget {
    Q_OBJECT
public:
    AdminCompanyDetailScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
