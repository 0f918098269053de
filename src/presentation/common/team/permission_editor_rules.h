#pragma once

#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/permission_map.h"

#include <QList>
#include <QString>
#include <QStringList>

class PermissionDependencies;

/// Which rows the permission editor shows by their switch.
enum class PermStatusFilter { All, Enabled, Disabled };

/// What the editor shows and offers: the role form finds permissions by key too; the member
/// form may be read only (an owner's).
struct PermissionEditorMode {
    bool matchKeys = false;
    bool readOnly = false;
};

/// One group card: the group, by its place in the group list, and the rows left visible.
struct VisiblePermissionGroup {
    int group = 0;
    QList<TeamPermissionDef> rows;
    bool operator==(const VisiblePermissionGroup &) const = default;
};

namespace permissioneditor {

/// The groups left by the search (a group whose label holds it keeps every row) and the
/// filter, in order; groups without rows are left out.
QList<VisiblePermissionGroup> visibleGroups(const QList<TeamPermissionGroup> &groups,
    const PermissionMap &permissions, const QString &search, PermStatusFilter filter,
    bool matchKeys);
/// On when a visible row can be switched and every such row is on.
bool groupSwitchOn(const QList<TeamPermissionDef> &visibleRows, const PermissionMap &permissions);
/// Sets every unlocked permission of the whole group, the rows hidden by search or filter too.
void setGroup(PermissionMap &permissions, const TeamPermissionGroup &group, bool granted);
/// The labels of `keys` in `groups` (the first definition of each); unknown keys give none.
QStringList labelsOf(const QStringList &keys, const QList<TeamPermissionGroup> &groups);
/// The label of `key`'s definition (the last group listing it), else the key itself.
QString ownLabel(const QString &key, const QList<TeamPermissionGroup> &groups);
/// The missing dependencies of a permission that is on, by label in the built-in groups;
/// empty when nothing it needs is missing. A dependency that the member's role itself leaves
/// off beside the permission (`roleDefaults`, when known) is how the role is made, not a slip,
/// and is not named.
QStringList dependencyWarningLabels(const PermissionMap &permissions, const QString &key,
    const PermissionDependencies &dependencies, const QList<TeamPermissionGroup> &builtInGroups,
    const PermissionMap *roleDefaults = nullptr);
/// `groups` with each permission the built-in groups know labelled as they label it, in the
/// user's language, and each group titled as the built-in group holding its first permission;
/// the others keep the catalogue's label.
QList<TeamPermissionGroup> withBuiltInLabels(
    QList<TeamPermissionGroup> groups, const QList<TeamPermissionGroup> &builtInGroups);
/// Card columns for the editor's width: 4 from 1200, 3 from 900, 2 from 600, else 1.
int columnsFor(int width);

} // namespace permissioneditor
