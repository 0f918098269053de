#include "core/network/resource_refresh.h"

#include "core/network/api_mutation_events.h"
#include "core/network/api_tables.h"
#include "core/network/backend_reachability.h"

#include "state/container.h"

QMetaObject::Connection refreshResourcesOnChange(
    ApiMutationEvents &events, state::Container &container)
{
    return QObject::connect(
        &events, &ApiMutationEvents::changed, &events, [&container](const QString &path) {
            const QStringList changed = ApiTables::changedBy(path);
            if (!changed.isEmpty())
                container.resourcesChanged(changed);
        });
}

QMetaObject::Connection readAgainOnReturn(
    BackendReachability &reachability, state::Container &container)
{
    return QObject::connect(
        &reachability, &BackendReachability::changed, &reachability, [&reachability, &container] {
            if (reachability.answers())
                container.retryFailed();
        });
}
