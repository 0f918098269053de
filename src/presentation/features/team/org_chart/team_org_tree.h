#pragma once

#include "data/models/team/team_member.h"

#include <QList>
#include <QMap>
#include <QString>

#include <utility>

/// The team as the organisation chart groups it: facilities, their departments, the roles in
/// each department and the members of each role.
struct TeamOrgTree {
    static inline const QString kUnassigned = QStringLiteral("__unassigned__");
    static inline const QString kNoDepartment = QStringLiteral("__no_department__");
    /// Above this many members the role nodes start folded.
    static constexpr int kUnfoldedRolesUpTo = 12;

    struct Department {
        QString key;
        QList<std::pair<TeamRole, QList<TeamMember>>> roles;
        [[nodiscard]] int count() const;
        /// The first member of the first role that has one; none for an empty department.
        [[nodiscard]] const TeamMember *firstMember() const;
    };
    struct Facility {
        QString key;
        QList<Department> departments;
        [[nodiscard]] int count() const;
        [[nodiscard]] const TeamMember *firstMember() const;
    };

    /// "__unassigned__" first, the other facilities by name (case-sensitive); departments,
    /// roles and members in the order they first appear.
    static QList<Facility> build(const QList<TeamMember> &members);

    static QString facilityKey(const QString &facility);
    static QString departmentKey(const QString &facility, const QString &department);
    static QString roleKey(const QString &facility, const QString &department, TeamRole role);
    /// A node the user never toggled is unfolded, but a role node of a team above twelve.
    static bool isExpanded(const QMap<QString, bool> &overrides, const QString &key, int members);
};
