/*
 * Answers which permissions follow from holding others, by searching a table that pairs each base
 * permission with its dependants. The public queries go through mapInForce, which picks the table
 * last taken from a catalogue or else the built-in one. hasImplicitPermission reads the table from
 * base to dependants, while getImplicitlyGrantedBy reads it from dependant to bases and
 * getMissingDependencies filters that result. Implication goes one level deep, since dependants
 * are tested only for an explicit grant.
 */
#include "data/models/identity/permission_dependencies.h"

using namespace Qt::StringLiterals;

// Built once, on the first call, and kept until the program ends, so the reference stays valid.
const DependencyMap &PermissionDependencies::builtInMap()
{
    // Each row is a base, then its dependants. With orders.create granted, crm.view_clients,
    // projects.view and crm.view_quotes are implied, because that key stands in those three rows.
    static const DependencyMap map {
        { u"crm.view_clients"_s,
            { u"projects.create"_s, u"projects.edit"_s, u"crm.create_quotes"_s,
                u"crm.edit_quotes"_s, u"crm.send_quotes"_s, u"orders.create"_s, u"orders.edit"_s,
                u"invoices.create"_s, u"invoices.edit"_s, u"calendar.create"_s,
                u"calendar.edit"_s } },
        { u"projects.view"_s,
            { u"crm.create_quotes"_s, u"crm.edit_quotes"_s, u"orders.create"_s, u"orders.edit"_s,
                u"invoices.create"_s, u"invoices.edit"_s, u"calendar.create"_s, u"calendar.edit"_s,
                u"drawings.create"_s, u"drawings.edit"_s } },
        // Making, changing, sending or approving a quote is of no use without seeing quotes;
        // the backend's catalogue says the same.
        { u"crm.view_quotes"_s,
            { u"crm.create_quotes"_s, u"crm.edit_quotes"_s, u"crm.delete_quotes"_s,
                u"crm.send_quotes"_s, u"crm.approve_quotes"_s, u"orders.create"_s,
                u"orders.edit"_s } },
        { u"orders.view"_s, { u"invoices.create"_s, u"invoices.edit"_s } },
        { u"invoices.view"_s, { u"payments.create"_s, u"payments.manage_plans"_s } },
        { u"team.view"_s,
            { u"projects.create"_s, u"projects.edit"_s, u"calendar.create"_s, u"calendar.edit"_s,
                u"calendar.assign"_s } },
        { u"facilities.view"_s,
            { u"projects.create"_s, u"projects.edit"_s, u"calendar.create"_s,
                u"calendar.edit"_s } },
        { u"pricing.view"_s,
            { u"crm.create_quotes"_s, u"crm.edit_quotes"_s, u"drawings.create"_s,
                u"drawings.edit"_s } },
        { u"pricing.view_prices"_s,
            { u"crm.create_quotes"_s, u"crm.edit_quotes"_s, u"drawings.create"_s,
                u"drawings.edit"_s } },
        { u"drawings.view"_s, { u"crm.create_quotes"_s, u"crm.edit_quotes"_s } },
        { u"suppliers.view"_s, { u"pieces.create"_s, u"pieces.edit"_s } },
    };
    return map;
}

// The reference may point into this object, so don't hold it across a later loadFromCatalog.
const DependencyMap &PermissionDependencies::mapInForce() const
{
    return _catalogMap ? *_catalogMap : builtInMap();
}

// Says nothing of whether the key itself is granted; callers must test that separately. Without a
// permission map the answer is false.
bool PermissionDependencies::hasImplicitPermission(
    const std::optional<PermissionMap> &permissions, const QString &key) const
{
    if (!permissions)
        return false;
    for (const PermissionDependency &entry : mapInForce()) {
        if (entry.base != key)
            continue;
        // The first row for the base settles the answer, so a table must keep all dependants of a
        // base in one row.
        return std::any_of(entry.dependants.begin(), entry.dependants.end(),
            [&](const QString &dependant) { return permissions->isGranted(dependant); });
    }
    return false;
}

QStringList PermissionDependencies::getImplicitlyGrantedBy(const QString &key) const
{
    QStringList bases;
    for (const PermissionDependency &entry : mapInForce()) {
        if (entry.dependants.contains(key))
            bases.append(entry.base);
    }
    return bases;
}

// Bases come back in table order, and one stored as false counts as missing just like an absent
// one. For invoices.create with only projects.view granted, the result is crm.view_clients and
// orders.view.
QStringList PermissionDependencies::getMissingDependencies(
    const PermissionMap &permissions, const QString &key) const
{
    QStringList missing;
    for (const QString &base : getImplicitlyGrantedBy(key)) {
        if (!permissions.isGranted(base))
            missing.append(base);
    }
    return missing;
}

void PermissionDependencies::loadFromCatalog(const PermissionCatalog &catalog)
{
    // A catalogue's table replaces the current one whole, without merging. An empty one changes
    // nothing, so a table from an earlier catalogue also stays in force.
    if (!catalog.dependencies.isEmpty())
        _catalogMap = catalog.dependencies;
}
