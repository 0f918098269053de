#include "core/network/api_mutation_events.h"

void ApiMutationEvents::emitChange(const QString &path)
{
    emit written(path);
    // Queued on this object: a notice still waiting when it is destroyed is dropped with it.
    QMetaObject::invokeMethod(
        this, [this, path] { emit changed(path); }, Qt::QueuedConnection);
}

void ApiMutationEvents::emitStageMoveRefused(const QString &stageName)
{
    QMetaObject::invokeMethod(
        this, [this, stageName] { emit stageMoveRefused(stageName); }, Qt::QueuedConnection);
}
