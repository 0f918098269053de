#pragma once

#include "router/route.h"

#include <QWidget>

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// Writes a review of the company named by `?companyId=`: a rating and a comment.
class ReviewCreateScreen : public QWidget {
    Q_OBJECT
public:
    ReviewCreateScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);
};
