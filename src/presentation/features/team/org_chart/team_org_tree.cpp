#include "presentation/features/team/org_chart/team_org_tree.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

template <typename T, typename Key> T &orgGroupOf(QList<T> &groups, const Key &key)
{
    for (T &group : groups) {
        if (group.key == key)
            return group;
    }
    groups.append(T { key, {} });
    return groups.last();
}

QList<TeamMember> &roleOf(TeamOrgTree::Department &department, TeamRole role)
{
    for (auto &[each, members] : department.roles) {
        if (each == role)
            return members;
    }
    department.roles.append({ role, {} });
    return department.roles.last().second;
}

} // namespace

int TeamOrgTree::Department::count() const
{
    int total = 0;
    for (const auto &[role, members] : roles)
        total += int(members.size());
    return total;
}

const TeamMember *TeamOrgTree::Department::firstMember() const
{
    for (const auto &[role, members] : roles) {
        if (!members.isEmpty())
            return &members.first();
    }
    return nullptr;
}

int TeamOrgTree::Facility::count() const
{
    int total = 0;
    for (const Department &department : departments)
        total += department.count();
    return total;
}

const TeamMember *TeamOrgTree::Facility::firstMember() const
{
    for (const Department &department : departments) {
        if (const TeamMember *member = department.firstMember())
            return member;
    }
    return nullptr;
}

QList<TeamOrgTree::Facility> TeamOrgTree::build(const QList<TeamMember> &members)
{
    QList<Facility> facilities;
    for (const TeamMember &member : members) {
        Facility &facility = orgGroupOf(facilities, member.facilityName.value_or(kUnassigned));
        Department &department
            = orgGroupOf(facility.departments, member.departmentName.value_or(kNoDepartment));
        roleOf(department, member.role).append(member);
    }
    std::stable_sort(
        facilities.begin(), facilities.end(), [](const Facility &a, const Facility &b) {
            if ((a.key == kUnassigned) != (b.key == kUnassigned))
                return a.key == kUnassigned;
            return a.key < b.key;
        });
    return facilities;
}

QString TeamOrgTree::facilityKey(const QString &facility)
{
    return u"facility_"_s + facility;
}

QString TeamOrgTree::departmentKey(const QString &facility, const QString &department)
{
    return u"dept_"_s + facility + u'_' + department;
}

QString TeamOrgTree::roleKey(const QString &facility, const QString &department, TeamRole role)
{
    return u"role_"_s + facility + u'_' + department + u'_' + teamrole::identifier(role);
}

bool TeamOrgTree::isExpanded(const QMap<QString, bool> &overrides, const QString &key, int members)
{
    if (const auto found = overrides.constFind(key); found != overrides.constEnd())
        return *found;
    return !(key.startsWith(u"role_"_s) && members > kUnfoldedRolesUpTo);
}
