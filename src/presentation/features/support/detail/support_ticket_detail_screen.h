#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// One ticket's thread with its header, attachments, rating and the reply area.
class SupportTicketDetailScreen : public QWidget {
    Q_OBJECT
public:
    SupportTicketDetailScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
