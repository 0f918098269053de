/*
 * Holds a department with its members and roles as plain values, compared member by member. A
 * record is built by fromJson, written back by toJson and can be a key in Qt's hash containers
 * through its qHash. An std::optional member keeps "not given" apart from an empty text or false.
 */
#pragma once

#include "core/utils/json/opaque_json.h"
#include "core/utils/time/date_time.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>

struct DepartmentMember {
    QString id;
    QString name;
    QString email;
    std::optional<QString> avatar;

    static DepartmentMember fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DepartmentMember &) const = default;
};

/* Qt finds this by argument-dependent lookup, so it has to stay in the same namespace as the
   struct. */
std::size_t qHash(const DepartmentMember &value, std::size_t seed = 0);

struct DepartmentRole {
    QString id;
    QString name;
    std::optional<QString> description;
    bool isCustom = false;
    qint64 permissionsCount = 0;
    /* Carried and compared as one opaque piece of JSON; no field of it is named here. */
    std::optional<OpaqueJson> metadata;

    static DepartmentRole fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const DepartmentRole &) const = default;
};

std::size_t qHash(const DepartmentRole &value, std::size_t seed = 0);

struct Department {
    QString id;
    QString name;
    std::optional<QString> description;
    QString color = QStringLiteral("#2196F3");
    QStringList activityTypes;
    bool isActive = true;
    bool showInFilters = true;
    /* Unset is a third state beside true and false, unlike the two flags above, which fall back to
       true. */
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
    /* The backend's own count, which need not equal the size of the members list. */
    qint64 membersCount = 0;
    QList<DepartmentMember> members;
    QList<DepartmentRole> roles;
    QStringList inheritedPermissions;
    std::optional<DateTime> createdAt;
    std::optional<DateTime> updatedAt;

    static Department fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const Department &) const = default;
};

std::size_t qHash(const Department &value, std::size_t seed = 0);
