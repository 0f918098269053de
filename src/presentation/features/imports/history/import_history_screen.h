#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's past imports, page by page, each one undone from its row.
class ImportHistoryScreen : public QWidget {
    Q_OBJECT
public:
    ImportHistoryScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
