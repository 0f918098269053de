/*
 * Keeps one program-wide table from holder names to invalidation callbacks, which sweeps look up
 * name by name.
 */
#include "core/utils/provider_registry.h"

#include <QHash>

namespace {

QHash<QString, ProviderRegistry::Invalidation> &registered()
{
    // Created on first use, because registrations run while static objects are being initialised
    // and may come before this file's own.
    static QHash<QString, ProviderRegistry::Invalidation> holders;
    return holders;
}

} // namespace

void ProviderRegistry::add(const QString &name, Invalidation invalidation)
{
    // Checked in debug builds only; otherwise a second registration replaces the first.
    Q_ASSERT(!registered().contains(name));
    registered().insert(name, std::move(invalidation));
}

void ProviderRegistry::remove(const QString &name)
{
    registered().remove(name);
}

void ProviderRegistry::invalidate(const QStringList &names, state::Container &container)
{
    for (const QString &name : names) {
        if (const auto it = registered().constFind(name); it != registered().cend())
            (*it)(container);
    }
}

bool ProviderRegistry::contains(const QString &name)
{
    return registered().contains(name);
}
