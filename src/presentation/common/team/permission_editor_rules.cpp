/*
 * Works out what the permission editor shows and changes, on plain data without widgets.
 * visibleGroups() narrows the groups for the cards, while groupSwitchOn() and setGroup() read and
 * write a group's state, both passing over owner-only rows. labelsOf() turns keys into text for
 * both the dependency warnings and the built-in relabelling. Only setGroup() changes a map it is
 * given.
 */
#include "presentation/common/team/permission_editor_rules.h"

#include "data/models/identity/permission_dependencies.h"

#include <algorithm>

namespace permissioneditor {

namespace {

bool keptByFilter(
    const TeamPermissionDef &row, const PermissionMap &permissions, PermStatusFilter filter)
{
    switch (filter) {
    case PermStatusFilter::Enabled:
        return permissions.isGranted(row.key);
    case PermStatusFilter::Disabled:
        return !permissions.isGranted(row.key);
    case PermStatusFilter::All:
        break;
    }
    return true;
}

} // namespace

QList<VisiblePermissionGroup> visibleGroups(const QList<TeamPermissionGroup> &groups,
    const PermissionMap &permissions, const QString &search, PermStatusFilter filter,
    bool matchKeys)
{
    const QString query = search.trimmed().toLower();
    QList<VisiblePermissionGroup> visible;
    for (int index = 0; index < groups.size(); ++index) {
        const TeamPermissionGroup &group = groups.at(index);
        // A blank query or a match in the group's label lets its rows past the search, but the
        // filter below still applies to them.
        const bool wholeGroup = query.isEmpty() || group.label.toLower().contains(query);
        // The index is that of the full list: if the second of three groups has no row left, the
        // result holds groups 0 and 2.
        VisiblePermissionGroup shown { .group = index, .rows = {} };
        for (const TeamPermissionDef &row : group.permissions) {
            const bool found = wholeGroup || row.label.toLower().contains(query)
                || (matchKeys && row.key.toLower().contains(query));
            if (found && keptByFilter(row, permissions, filter))
                shown.rows.append(row);
        }
        if (!shown.rows.isEmpty())
            visible.append(shown);
    }
    return visible;
}

bool groupSwitchOn(const QList<TeamPermissionDef> &visibleRows, const PermissionMap &permissions)
{
    // Owner-only rows count neither way: two granted rows beside a locked one that is off give
    // true; locked rows alone, or no rows, give false.
    bool anyUnlocked = false;
    for (const TeamPermissionDef &row : visibleRows) {
        if (row.ownerOnly)
            continue;
        anyUnlocked = true;
        if (!permissions.isGranted(row.key))
            return false;
    }
    return anyUnlocked;
}

void setGroup(PermissionMap &permissions, const TeamPermissionGroup &group, bool granted)
{
    for (const TeamPermissionDef &row : group.permissions) {
        if (!row.ownerOnly)
            permissions.set(row.key, granted);
    }
}

QStringList labelsOf(const QStringList &keys, const QList<TeamPermissionGroup> &groups)
{
    QStringList labels;
    for (const QString &key : keys) {
        for (const TeamPermissionGroup &group : groups) {
            const auto found = std::find_if(group.permissions.begin(), group.permissions.end(),
                [&](const TeamPermissionDef &row) { return row.key == key; });
            if (found != group.permissions.end()) {
                labels.append(found->label);
                // One label per key. A key found in no group adds nothing, so the result can be
                // shorter than `keys` and must not be paired with it by position.
                break;
            }
        }
    }
    return labels;
}

QString ownLabel(const QString &key, const QList<TeamPermissionGroup> &groups)
{
    QString label = key;
    // No early exit: a later definition replaces an earlier one.
    for (const TeamPermissionGroup &group : groups) {
        for (const TeamPermissionDef &row : group.permissions) {
            if (row.key == key)
                label = row.label;
        }
    }
    return label;
}

QStringList dependencyWarningLabels(const PermissionMap &permissions, const QString &key,
    const PermissionDependencies &dependencies, const QList<TeamPermissionGroup> &builtInGroups,
    const PermissionMap *roleDefaults)
{
    if (!permissions.isGranted(key))
        return {};
    QStringList missing = dependencies.getMissingDependencies(permissions, key);
    // If the role grants a permission that needs B and C but leaves B off, a member lacking both
    // is warned about C only.
    if (roleDefaults && roleDefaults->isGranted(key))
        missing.removeIf([&](const QString &needed) { return !roleDefaults->isGranted(needed); });
    return labelsOf(missing, builtInGroups);
}

QList<TeamPermissionGroup> withBuiltInLabels(
    QList<TeamPermissionGroup> groups, const QList<TeamPermissionGroup> &builtInGroups)
{
    for (TeamPermissionGroup &group : groups) {
        // A group is known by its permissions: the built-in group holding its first one.
        for (const TeamPermissionGroup &builtIn : builtInGroups) {
            // The emptiness test comes first because first() must not be called on an empty list;
            // an empty group keeps its own label.
            const bool holds = !group.permissions.isEmpty()
                && std::any_of(builtIn.permissions.begin(), builtIn.permissions.end(),
                    [&group](const TeamPermissionDef &row) {
                        return row.key == group.permissions.first().key;
                    });
            if (holds) {
                group.label = builtIn.label;
                break;
            }
        }
        for (TeamPermissionDef &row : group.permissions) {
            const QStringList known = labelsOf({ row.key }, builtInGroups);
            if (!known.isEmpty())
                row.label = known.first();
        }
    }
    return groups;
}

// The widest limit is tested first, so the first match decides: 1000 fails 1200, passes 900 and
// gives 3.
int columnsFor(int width)
{
    if (width >= 1200)
        return 4;
    if (width >= 900)
        return 3;
    if (width >= 600)
        return 2;
    return 1;
}

} // namespace permissioneditor
