#pragma once

#include "state/container.h"

#include <QString>
#include <QStringList>

#include <functional>

/// The state holders that sweeping invalidations reach by name. Each subsystem registers the
/// holders it builds; the order of a sweep comes from its fixed list of names, so a holder
/// registered late still takes its place, and a name nobody registered yet is passed over.
class ProviderRegistry {
public:
    using Invalidation = std::function<void(state::Container &)>;

    /// Registers the holder known under `name` (a name of one of the sweep lists).
    static void add(const QString &name, Invalidation invalidation);
    /// Forgets a holder; tests use it to leave the registry as they found it.
    static void remove(const QString &name);

    /// Invalidates the registered holders of `names`, in that order.
    static void invalidate(const QStringList &names, state::Container &container);
    [[nodiscard]] static bool contains(const QString &name);
};

/// Registers a provider (or a whole family) under its name when the registering file is loaded:
/// `const ProviderRegistration kLocaleRegistration(u"localeProvider"_s, localeProvider);`
class ProviderRegistration {
public:
    template <typename P> ProviderRegistration(const QString &name, const P &provider)
    {
        // Providers are program-wide constants, so their address stays valid.
        ProviderRegistry::add(name,
            [holder = &provider](state::Container &container) { container.invalidate(*holder); });
    }
};
