#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The reviews other companies wrote of a company (`?companyId=`), with a way to write one.
class ReviewsListScreen : public QWidget {
    Q_OBJECT
public:
    ReviewsListScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
