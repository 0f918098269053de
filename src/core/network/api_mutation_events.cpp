#include "core/network/api_mutation_events.h"

ApiMutationEvents &ApiMutationEvents::instance()
{
    static ApiMutationEvents events;
    return events;
}

void ApiMutationEvents::emitChange(const QString &path)
{
    ApiMutationEvents &events = instance();
    QMetaObject::invokeMethod(
        &events, [&events, path] { emit events.changed(path); }, Qt::QueuedConnection);
}
