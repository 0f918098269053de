#pragma once

#include "core/utils/json/opaque_json.h"
#include "data/models/identity/permission_catalog.h"
#include "data/models/identity/permission_map.h"
#include "data/models/team/team_member.h"

#include <QColor>
#include <QMap>
#include <QString>

#include <optional>

/// A role as the form saves it.
struct RoleFormInput {
    QString name;
    QString description;
    QMap<QString, bool> permissionsMap;
    OpaqueJson metadata;
};

/// What the role form opens with, as the roles page hands it over.
struct RoleFormArguments {
    QString companyId;
    std::optional<QString> roleId; // none: a new role
    QString roleKey; // the role's key; empty for a new role
    QString roleLabel; // the name the field shows
    QString roleDescription;
    std::optional<QString> permissionsJson;
    std::optional<QString> metadataJson;
};

namespace roleform {

/// "#RRGGBB" of an opaque colour, as roles store it.
QString hexText(QRgb color);
/// The text of the colour of a role that has none.
QString defaultColor();
inline const QString kBlankTemplate = QStringLiteral("__blank__");

/// A JSON object of booleans; anything else gives an empty map.
PermissionMap decodePermissions(const std::optional<QString> &json);
/// The `color` of a JSON object, else the default colour.
QString decodeColor(const std::optional<QString> &json);
/// Exactly the catalogue's permission keys, in group order, each with the map's value or off;
/// without a catalogue, the map as it is.
PermissionMap normalizePermissions(
    const PermissionMap &permissions, const std::optional<PermissionCatalog> &catalog);
/// A member's own map when it holds any, else a custom role's of the member's role name, else
/// the role's defaults.
PermissionMap permissionsFromMember(
    const TeamMember &member, const std::optional<PermissionCatalog> &catalog);
/// The name the backend keeps a new role under: "  Site Lead " gives "site_lead".
QString newRoleName(const QString &typed);
/// A new role: its name, and the typed text as its label.
RoleFormInput createInput(const QString &typed, const QString &description,
    const PermissionMap &permissions, const QString &color);
/// A changed role. Its name and label stay what they were unless the user changed the name.
RoleFormInput updateInput(const RoleFormArguments &arguments, const QString &typed,
    const QString &description, const PermissionMap &permissions, const QString &color);
/// Whether any permission is on.
bool hasCustomizedPermissions(const PermissionMap &permissions);
/// "#3B82F6" as an opaque colour; a text that does not read gives the default grey.
QColor colorOf(const QString &hex);

} // namespace roleform
