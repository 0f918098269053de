/*
 * Starts a push as a task tied to the router and discards the value the page is popped with.
 */
#include "core/navigation/push_page.h"

#include "core/tasks/run_for_owner.h"

#include "router/router.h"

#include <qcoro/qcorotask.h>

namespace {

QCoro::Task<> pushIgnoringResult(router::Router *router, QString location, QVariant extra)
{
    QCoro::Task<QVariant> pushed = router->push(std::move(location), std::move(extra));
    co_await std::move(pushed);
}

} // namespace

void pushPage(router::Router &router, const QString &location, const QVariant &extra)
{
    // Copies the location and the extra, since the task can outlast the caller's references.
    runForOwner(&router, [router = &router, location, extra] {
        return pushIgnoringResult(router, location, extra);
    });
}
