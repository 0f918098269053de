/*
 * Hosts a child widget and keeps a flag telling whether the router has reached a route with a
 * non-empty path. The flag is worked out when first asked for; route changes schedule a new check
 * only while it is false.
 */
#include "presentation/common/widgets/tables/page_selection_area.h"

#include "router/router.h"

#include <QTimer>
#include <QVBoxLayout>

PageSelectionArea::PageSelectionArea(router::Router *router, QWidget *child, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(child);
    setRouter(router);
}

void PageSelectionArea::setRouter(router::Router *router)
{
    if (router == _router)
        return;
    // The old router must be disconnected before the new one is stored, or its route changes would
    // still arrive here.
    QObject::disconnect(_listener);
    _router = router;
    if (_router)
        _listener = connect(
            _router, &router::Router::stateChanged, this, &PageSelectionArea::onRouteChanged);
}

bool PageSelectionArea::routeIsSelectable() const
{
    return _router && !_router->state().uri.path().isEmpty();
}

bool PageSelectionArea::isSelectable()
{
    if (!_selectable)
        _selectable = routeIsSelectable();
    return *_selectable;
}

void PageSelectionArea::onRouteChanged()
{
    if (isSelectable() || !routeIsSelectable())
        return;
    // After the frame that shows the new page.
    QTimer::singleShot(0, this, &PageSelectionArea::recheck);
}

void PageSelectionArea::recheck()
{
    // The route is read again because it may have changed since the timer was set.
    const bool selectable = routeIsSelectable();
    if (selectable == _selectable)
        return;
    _selectable = selectable;
    update();
}
