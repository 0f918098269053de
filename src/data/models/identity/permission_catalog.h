#pragma once

#include "data/models/identity/permission_map.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>

struct PermissionDef {
    QString key;
    QString label;
    bool isLocked = false;

    static PermissionDef fromJson(const nlohmann::ordered_json &json);
    bool operator==(const PermissionDef &) const = default;
};

struct PermissionGroupDef {
    QString key;
    QString label;
    QString icon = QStringLiteral("category");
    std::optional<QString> iconEmoji;
    QList<PermissionDef> permissions;

    static PermissionGroupDef fromJson(const nlohmann::ordered_json &json);
    bool operator==(const PermissionGroupDef &) const = default;
};

struct RoleDef {
    std::optional<QString> id;
    QString key;
    QString label;
    QString description;
    QString color = QStringLiteral("#6B7280");
    PermissionMap defaultPermissions;
    QString baseRole = QStringLiteral("member");

    static RoleDef fromJson(const nlohmann::ordered_json &json);
    bool operator==(const RoleDef &) const = default;
};

// A base permission and the permissions whose holders are granted it.
struct PermissionDependency {
    QString base;
    QStringList dependants;
    bool operator==(const PermissionDependency &) const = default;
};
using DependencyMap = QList<PermissionDependency>;

// The server's permission catalogue; read only.
struct PermissionCatalog {
    QList<PermissionGroupDef> groups;
    DependencyMap dependencies;
    QStringList lockedPermissions;
    QList<RoleDef> builtInRoles;
    QList<RoleDef> customRoles;

    // Takes the object under `data` when there is one.
    static PermissionCatalog fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] QList<RoleDef> allRoles() const { return builtInRoles + customRoles; }
    bool operator==(const PermissionCatalog &) const = default;
};

struct TeamPermissionDef {
    QString key;
    QString label;
    bool ownerOnly = false;
    bool isRestriction = false;
    bool operator==(const TeamPermissionDef &) const = default;
};

// Gives the text of a catalogue message; the built-in groups take their labels through it.
using MessageLookup = std::function<QString(const char *messageKey, const char *englishText)>;

struct TeamPermissionGroup {
    QString label;
    QString icon;
    QList<TeamPermissionDef> permissions;

    // The 17 built-in groups, built afresh on every call; without a lookup, in English.
    static QList<TeamPermissionGroup> groups(const MessageLookup &messages = {});
    // The built-in groups, then those of the service's catalogue that they leave out (pieces,
    // suppliers, drawings, labels, the marketplace): every permission the program names in the
    // user's language, for naming a catalogue's. Never shown as groups of their own.
    static QList<TeamPermissionGroup> namedGroups(const MessageLookup &messages);
    // The catalogue's groups when it holds any, else the built-in ones.
    static QList<TeamPermissionGroup> fromCatalog(
        const std::optional<PermissionCatalog> &catalog, const MessageLookup &messages = {});
    bool operator==(const TeamPermissionGroup &) const = default;
};
