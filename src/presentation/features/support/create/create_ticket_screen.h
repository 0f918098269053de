#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// A new ticket: its category, subject, description, attachments and the captured context.
class CreateTicketScreen : public QWidget {
    Q_OBJECT
public:
    CreateTicketScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
