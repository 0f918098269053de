/*
 * Stores a guarded pointer to a router as a dynamic property on a widget and finds it again by
 * climbing through the parents.
 */
#include "core/navigation/router_of.h"
#include "core/navigation/router_sharing.h"

#include "router/router.h"

#include <QPointer>
#include <QWidget>

namespace {

constexpr const char *kRouterProperty = "torvanelRouter";

} // namespace

void attachRouter(router::Router &router)
{
    // A QPointer turns null when the router is destroyed, where a raw pointer would dangle.
    router.view()->setProperty(kRouterProperty, QVariant::fromValue(QPointer<QObject>(&router)));
}

void shareRouterOf(const QWidget *opener, QWidget *holder)
{
    if (router::Router *router = routerOf(opener))
        holder->setProperty(kRouterProperty, QVariant::fromValue(QPointer<QObject>(router)));
}

router::Router *routerOf(const QWidget *widget)
{
    for (const QWidget *each = widget; each; each = each->parentWidget()) {
        const QVariant value = each->property(kRouterProperty);
        // The nearest mark decides: if its router is gone the answer is null and no further parent
        // is tried.
        if (value.isValid())
            return qobject_cast<router::Router *>(value.value<QPointer<QObject>>().data());
    }
    return nullptr;
}
