#include "core/network/resource_refresh.h"

#include "core/network/api_mutation_events.h"
#include "core/network/backend_resources.h"

#include "state/container.h"

QMetaObject::Connection refreshResourcesOnChange(
    ApiMutationEvents &events, state::Container &container)
{
    return QObject::connect(
        &events, &ApiMutationEvents::changed, &events, [&container](const QString &path) {
            const QStringList changed = resourcesChangedBy(path);
            if (!changed.isEmpty())
                container.resourcesChanged(changed);
        });
}
