#pragma once

#include "data/models/reviews/review.h"

#include "router/route.h"
#include "state/async_value.h"
#include "state/subscription.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace state {
class Container;
using Scope = Container;
} // namespace state

/// The reviews other companies wrote of a company (`?companyId=`, else the signed-in one's),
/// with a way to write one.
class ReviewsListScreen : public QWidget {
    Q_OBJECT
public:
    ReviewsListScreen(
        state::Scope &scope, const router::RouteState &route, QWidget *parent = nullptr);

    /// The writing page for the company; without a usable id the page that says so.
    static QString buildCreateRoute(const std::optional<QString> &companyId);

private:
    void render(const state::AsyncValue<QList<Review>> &reviews);
    QWidget *reviewsGrid(const QList<Review> &reviews);
    void showContextMenu(const Review &review, const QPoint &globalPosition);
    void openCreate(const std::optional<QString> &companyId);
    void showBody(QWidget *body);

    state::Scope &_scope;
    // As the route gave it; the menu's way to writing a review keeps to it.
    std::optional<QString> _routeCompanyId;
    std::optional<QString> _companyId;
    state::Subscription _subscription;
    QVBoxLayout *_layout;
    QWidget *_body = nullptr;
};
