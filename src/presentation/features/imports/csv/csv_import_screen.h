#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Clients, quotes or projects from a CSV file: the file, the mapping, the import and its result.
class CsvImportScreen : public QWidget {
    Q_OBJECT
public:
    CsvImportScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
