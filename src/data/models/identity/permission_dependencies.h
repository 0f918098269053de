#pragma once

#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/permission_map.h"

#include <QStringList>

#include <optional>

// Which permissions are granted implicitly by holding others. The built-in table is in force
// until a catalogue brings a non-empty one, which then replaces it.
class PermissionDependencies {
public:
    [[nodiscard]] bool hasImplicitPermission(
        const std::optional<PermissionMap> &permissions, const QString &key) const;
    [[nodiscard]] QStringList getImplicitlyGrantedBy(const QString &key) const;
    [[nodiscard]] QStringList getMissingDependencies(
        const PermissionMap &permissions, const QString &key) const;
    void loadFromCatalog(const PermissionCatalog &catalog);

    static const DependencyMap &builtInMap();
    [[nodiscard]] const DependencyMap &mapInForce() const;

private:
    std::optional<DependencyMap> _catalogMap;
};
