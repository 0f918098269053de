#pragma once

#include "data/models/permission_catalog.h"
#include "data/models/permission_map.h"

#include <QStringList>

#include <optional>

// Which permissions are granted implicitly by holding others. The built-in table is in force
// until a catalogue brings a non-empty one, which then replaces it for the rest of the run.
class PermissionDependencies {
public:
    static bool hasImplicitPermission(
        const std::optional<PermissionMap> &permissions, const QString &key);
    static QStringList getImplicitlyGrantedBy(const QString &key);
    static QStringList getMissingDependencies(const PermissionMap &permissions, const QString &key);
    static void loadFromCatalog(const PermissionCatalog &catalog);

    static const DependencyMap &builtInMap();
    static const DependencyMap &mapInForce();
    // Only for tests: puts the built-in table back in force.
    static void resetForTesting();
};
