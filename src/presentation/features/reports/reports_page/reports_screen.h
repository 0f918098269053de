#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's figures for one period: overview, sales, sales tax, customers, activities and
/// commissions, with their CSV and PDF exports.
class ReportsScreen : public QWidget {
    Q_OBJECT
public:
    ReportsScreen(state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
