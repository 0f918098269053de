#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's review requests, its Google place and the review panel it embeds on its web site.
class ClientReviewsSettingsScreen : public QWidget {
    Q_OBJECT
public:
    ClientReviewsSettingsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
