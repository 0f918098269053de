#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// How to reach the company's data from outside AI assistants.
class AiAssistantsScreen : public QWidget {
    Q_OBJECT
public:
    AiAssistantsScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
