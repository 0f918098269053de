#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The device's contacts to pick from, searched and selected, to import as clients.
class ContactImportScreen : public QWidget {
    Q_OBJECT
public:
    ContactImportScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
