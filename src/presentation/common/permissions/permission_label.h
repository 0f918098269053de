#pragma once

#include "data/models/identity/permission_catalog.h"

#include <QString>

class AppLocalizations;

/// The label of a permission key in the catalogue's language, from the built-in permission
/// groups of the team; a key that no permission has stands for itself. Permission-denied
/// messages name the missing permission with it (`apiErrorUserMessage`).
[[nodiscard]] QString permissionLabelForKey(const AppLocalizations &l10n, const QString &key);

/// The built-in permission groups' texts in the catalogue's language, for
/// `TeamPermissionGroup::groups`.
[[nodiscard]] MessageLookup permissionMessageLookup(const AppLocalizations &l10n);

/// A built-in role's name in the catalogue's language; any other role's label as it stands.
[[nodiscard]] QString builtInRoleLabel(const AppLocalizations &l10n, const RoleDef &role);

/// A role as the backend stores it ("fabricator") in the catalogue's language; a role no built-in
/// one has stands as it is.
[[nodiscard]] QString storedRoleLabel(const AppLocalizations &l10n, const QString &role);
