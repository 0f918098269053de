#include "core/navigation/push_page.h"

#include "core/tasks/run_for_owner.h"

#include "router/router.h"

#include <qcoro/qcorotask.h>

namespace {

QCoro::Task<> pushIgnoringResult(router::Router *router, QString location)
{
    QCoro::Task<QVariant> pushed = router->push(std::move(location));
    co_await std::move(pushed);
}

} // namespace

void pushPage(router::Router &router, const QString &location)
{
    runForOwner(
        &router, [router = &router, location] { return pushIgnoringResult(router, location); });
}
