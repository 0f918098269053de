/*
 * Turns a flat member list into the groups a participant picker shows, and maps between members
 * and whole-number participant ids. groupParticipants filters by activity and search text first,
 * then builds department groups, then role groups from members not yet placed. The functions keep
 * no state, so the same input gives the same groups.
 */
#include "presentation/common/team/participant_groups.h"

#include "core/theme/argb.h"
#include "core/theme/fixed_colors.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/calendar_scheduling.h"
#include "l10n/texts/chat_team_settings_templates.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/permissions_roles_stages.h"

#include <QSet>

#include <array>

using namespace Qt::StringLiterals;

namespace {

// This order is the order of the role groups on screen, not the order of the enum.
constexpr std::array kRoleGroupOrder { TeamRole::Owner, TeamRole::Admin, TeamRole::Sales,
    TeamRole::Finance, TeamRole::Fabricator, TeamRole::Member };

QString userIdOf(const TeamMember &member)
{
    return member.user ? member.user->id : QString();
}

} // namespace

// "42" gives 42; text, a missing user, or a number too large for an int gives 0. So 0 does not
// name one particular member.
int participantId(const TeamMember &member)
{
    bool ok = false;
    const int id = userIdOf(member).toInt(&ok);
    return ok ? id : 0;
}

QList<TeamMember> pickableMembers(const QList<TeamMember> &members)
{
    QList<TeamMember> kept;
    for (const TeamMember &member : members) {
        if (member.isActive && member.user)
            kept.append(member);
    }
    return kept;
}

// The numeric comparison also accepts an id written as "007" for 7. With no match the first member
// stands in, so a result does not prove that the id was found; only an empty list gives nullopt.
std::optional<TeamMember> chipMember(const QList<TeamMember> &members, int id)
{
    for (const TeamMember &member : members) {
        bool ok = false;
        const int asNumber = userIdOf(member).toInt(&ok);
        if (userIdOf(member) == QString::number(id) || (ok && asNumber == id))
            return member;
    }
    if (members.isEmpty())
        return std::nullopt;
    return members.first();
}

// The query must already be lower case, as only the member's texts are lowered here. The fields
// are joined by spaces, so a query can span two of them: "north ba" finds department "North" with
// facility "Bay".
bool participantMatches(const TeamMember &member, const QString &lowerQuery)
{
    const QStringList parts { member.user ? member.user->name : QString(),
        member.user ? member.user->email : QString(), member.departmentName.value_or(QString()),
        member.facilityName.value_or(QString()) };
    return parts.join(u' ').toLower().contains(lowerQuery);
}

// The list is a copy, so the caller's stays as it was: {3, 5, 3} without 3 gives {5, 3}.
QList<int> withoutFirst(QList<int> ids, int id)
{
    ids.removeOne(id);
    return ids;
}

ParticipantGroups groupParticipants(const QList<TeamMember> &members,
    const QList<Department> &departments, const std::optional<QString> &activityType,
    const QString &search)
{
    ParticipantGroups result;
    // Trimming makes a search of blanks count as no search, which keeps all pickable members.
    const QString query = search.trimmed().toLower();
    for (const TeamMember &member : pickableMembers(members)) {
        if (query.isEmpty() || participantMatches(member, query))
            result.queried.append(member);
    }
    // Remembers who already stands in a department group, so that the role groups below do not
    // list them again.
    QSet<QString> inDepartment;
    if (activityType) {
        for (const Department &department : departments) {
            // Members of a skipped department are not lost by this: they remain candidates for the
            // role groups.
            if (!department.isActive || !department.activityTypes.contains(*activityType))
                continue;
            // The role stays unset, which is how a reader of the result tells a department group
            // from a role group.
            ParticipantGroup group { .departmentName = department.name,
                .departmentColor = department.color };
            for (const TeamMember &member : result.queried) {
                if (member.departmentId == department.id) {
                    group.members.append(member);
                    inDepartment.insert(userIdOf(member));
                }
            }
            if (!group.members.isEmpty())
                result.groups.append(group);
        }
    }
    const bool anyDepartment = !result.groups.isEmpty();
    int roleGroups = 0;
    for (const TeamRole role : kRoleGroupOrder) {
        ParticipantGroup group { .role = role };
        for (const TeamMember &member : result.queried) {
            if (member.role == role && !inDepartment.contains(userIdOf(member)))
                group.members.append(member);
        }
        if (!group.members.isEmpty()) {
            result.groups.append(group);
            ++roleGroups;
        }
    }
    // A single role group needs no title: only admins gives false, admins and sales gives true.
    // One department group is enough, since its members must be set apart from the rest.
    result.showHeadings = roleGroups >= 2 || anyDepartment;
    return result;
}

QColor roleHeadingColor(TeamRole role)
{
    switch (role) {
    case TeamRole::Owner:
        return argb(fixedcolors::kAmber700);
    case TeamRole::Admin:
        return argb(fixedcolors::kNavy);
    case TeamRole::Fabricator:
        return argb(fixedcolors::kGreen700);
    case TeamRole::Sales:
        return argb(fixedcolors::kPurple700);
    case TeamRole::Finance:
        return argb(fixedcolors::kBlue700);
    default:
        // Roles without a colour of their own, such as Member and Accountant, share this grey.
        return argb(fixedcolors::kGrey600);
    }
}

QString roleHeadingText(TeamRole role, const AppLocalizations &l10n)
{
    switch (role) {
    case TeamRole::Owner:
        return texts::ownerRole(l10n);
    case TeamRole::Admin:
        return texts::adminRole(l10n);
    case TeamRole::Fabricator:
        return texts::roleFabricator(l10n);
    case TeamRole::Sales:
        return texts::roleSales(l10n);
    case TeamRole::Finance:
        return texts::roleFinance(l10n);
    case TeamRole::FacilityManager:
        return texts::roleFacilityManager(l10n);
    case TeamRole::Accountant:
        return texts::roleAccountant(l10n);
    // There is no default label, so a compiler that checks enum switches can point out a role
    // added later; until then it would get the member text.
    case TeamRole::Member:
        break;
    }
    return texts::member(l10n);
}
