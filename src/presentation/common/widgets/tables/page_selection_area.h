#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>

namespace router {
class Router;
}

/// Wraps the application's content under the root view and follows the main router: once a
/// page with a path is shown, the content counts as selectable. The child is shown whatever the
/// flag holds.
class PageSelectionArea : public QWidget {
    Q_OBJECT
public:
    PageSelectionArea(router::Router *router, QWidget *child, QWidget *parent = nullptr);

    void setRouter(router::Router *router);
    [[nodiscard]] bool isSelectable();

private:
    [[nodiscard]] bool routeIsSelectable() const;
    void onRouteChanged();
    void recheck();

    QPointer<router::Router> _router;
    QMetaObject::Connection _listener;
    std::optional<bool> _selectable; // worked out on first use
};
