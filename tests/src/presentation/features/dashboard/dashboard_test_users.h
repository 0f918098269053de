#pragma once

#include "data/models/identity/auth_response.h"
#include "data/models/identity/permission_map.h"

#include <QStringList>

namespace dashboardtest {

/// A signed-in user of a company, with the role and permission map a case needs.
inline AuthUser companyUser(const PermissionMap &permissions,
    const QString &role = QStringLiteral("member"), const QStringList &disabledModules = {},
    UserType type = UserType::Fabricator)
{
    AuthCompany company;
    company.id = QStringLiteral("c1");
    company.name = QStringLiteral("Oak & Ash Cabinets");
    company.userRole = role;
    company.userPermissions = permissions;
    company.disabledModules = disabledModules;
    AuthUser user;
    user.id = QStringLiteral("u1");
    user.name = QStringLiteral("Uma");
    user.email = QStringLiteral("uma@example.com");
    user.userType = type;
    user.company = company;
    return user;
}

} // namespace dashboardtest
