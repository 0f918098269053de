#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's audit trail, filtered and paged.
class AuditLogScreen : public QWidget {
    Q_OBJECT
public:
    AuditLogScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
