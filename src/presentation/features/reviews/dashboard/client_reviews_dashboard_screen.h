#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The reviews the company's clients left: their figures, the four status tabs and moderation.
class ClientReviewsDashboardScreen : public QWidget {
    Q_OBJECT
public:
    ClientReviewsDashboardScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
