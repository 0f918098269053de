/*
 * Maps names to services through guarded pointers that turn null when a service is destroyed, so
 * entries can outlive their objects and lookups then act as if nothing were registered.
 */
#include "plugins/registry.h"

#include "plugins/plugin.h"

#include <algorithm>

namespace plugins {

void Registry::add(const QString &name, QObject *service)
{
    _services.insert(name, service);
}

QObject *Registry::find(const QString &name) const
{
    return _services.value(name);
}

bool Registry::isAvailable(const QString &name) const
{
    const auto *plugin = get<Plugin>(name);
    return plugin && plugin->isAvailable();
}

QStringList Registry::names() const
{
    QStringList result;
    for (auto it = _services.cbegin(); it != _services.cend(); ++it) {
        if (it.value())
            result.append(it.key());
    }
    // Hash order is arbitrary; sorting keeps the result stable.
    std::sort(result.begin(), result.end());
    return result;
}

} // namespace plugins
