#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The company's outgoing webhooks, their deliveries and signing secrets.
class WebhooksSettingsScreen : public QWidget {
    Q_OBJECT
public:
    WebhooksSettingsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
