#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's deleted records by kind, searched, filtered, sorted and restored.
class TrashScreen : public QWidget {
    Q_OBJECT
public:
    TrashScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
