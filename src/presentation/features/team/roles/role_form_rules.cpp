#include "presentation/features/team/roles/role_form_rules.h"

#include "core/theme/role_colors.h"
#include "core/utils/json/json_io.h"

#include <QColor>
#include <QMap>

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace roleform {

namespace {

std::optional<Json> parsedObject(const std::optional<QString> &text)
{
    if (!text)
        return std::nullopt;
    const Json json = Json::parse(text->toStdString(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

QMap<QString, bool> mapOf(const PermissionMap &permissions)
{
    QMap<QString, bool> map;
    for (const QString &key : permissions.keys())
        map.insert(key, permissions.isGranted(key));
    return map;
}

OpaqueJson metadata(const QString &color, const QString &label)
{
    return OpaqueJson(Json {
        { "icon", "tune" }, { "color", color.toStdString() }, { "label", label.toStdString() } });
}

} // namespace

PermissionMap decodePermissions(const std::optional<QString> &json)
{
    const std::optional<Json> object = parsedObject(json);
    PermissionMap permissions;
    if (!object)
        return permissions;
    for (const auto &[key, value] : object->items()) {
        if (!value.is_boolean())
            return {};
        permissions.set(QString::fromStdString(key), value.get<bool>());
    }
    return permissions;
}

QString decodeColor(const std::optional<QString> &json)
{
    const std::optional<Json> object = parsedObject(json);
    if (!object)
        return defaultColor();
    const auto color = object->find("color");
    return color != object->end() && color->is_string()
        ? QString::fromStdString(color->get<std::string>())
        : defaultColor();
}

PermissionMap normalizePermissions(
    const PermissionMap &permissions, const std::optional<PermissionCatalog> &catalog)
{
    if (!catalog)
        return permissions;
    PermissionMap normalized;
    for (const PermissionGroupDef &group : catalog->groups) {
        for (const PermissionDef &permission : group.permissions)
            normalized.set(permission.key, permissions.isGranted(permission.key));
    }
    return normalized;
}

PermissionMap permissionsFromMember(
    const TeamMember &member, const std::optional<PermissionCatalog> &catalog)
{
    if (member.permissions && member.permissions->isObject()
        && !member.permissions->json().empty()) {
        PermissionMap own;
        for (const auto &[key, value] : member.permissions->json().items())
            own.set(QString::fromStdString(key), value.is_boolean() && value.get<bool>());
        return normalizePermissions(own, catalog);
    }
    const QString roleName = QString::fromLatin1(jsonio::wireName(kTeamRoleNames, member.role));
    if (catalog) {
        for (const RoleDef &role : catalog->customRoles) {
            if (role.key == roleName)
                return normalizePermissions(role.defaultPermissions, catalog);
        }
    }
    return normalizePermissions(
        teamrole::defaultPermissionsFromCatalog(member.role, catalog), catalog);
}

QString newRoleName(const QString &typed)
{
    return typed.trimmed().toLower().replace(u' ', u'_');
}

RoleFormInput createInput(const QString &typed, const QString &description,
    const PermissionMap &permissions, const QString &color)
{
    return { .name = newRoleName(typed),
        .description = description.trimmed(),
        .permissionsMap = mapOf(permissions),
        .metadata = metadata(color, typed.trimmed()) };
}

RoleFormInput updateInput(const RoleFormArguments &arguments, const QString &typed,
    const QString &description, const PermissionMap &permissions, const QString &color)
{
    const QString name = typed.trimmed();
    const bool renamed = name != arguments.roleLabel.trimmed();
    return { .name = renamed || arguments.roleKey.isEmpty() ? name : arguments.roleKey,
        .description = description.trimmed(),
        .permissionsMap = mapOf(permissions),
        .metadata = metadata(color, renamed ? name : arguments.roleLabel) };
}

bool hasCustomizedPermissions(const PermissionMap &permissions)
{
    return permissions.grantedCount() > 0;
}

QColor colorOf(const QString &hex)
{
    QString digits = hex;
    digits.remove(u'#');
    bool read = false;
    const uint value = (u"FF"_s + digits).toUInt(&read, 16);
    return QColor::fromRgba(read ? value : rolecolors::kUnreadable);
}

QString hexText(QRgb color)
{
    return QColor::fromRgba(color).name(QColor::HexRgb).toUpper();
}

QString defaultColor()
{
    return hexText(rolecolors::kDefault);
}

} // namespace roleform
