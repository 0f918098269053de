#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Every company of the service, searched, filtered by verification and paged.
class AdminCompaniesScreen : public QWidget {
    Q_OBJECT
public:
    AdminCompaniesScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
