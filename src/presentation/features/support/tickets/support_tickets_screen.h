#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The support centre: the assistant chat, the live chat and the user's tickets in three tabs.
class SupportTicketsScreen : public QWidget {
    Q_OBJECT
public:
    SupportTicketsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
