#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

class AppLocalizations;

/// How wide the department form is for a window of `windowWidth`, and whether its items stand
/// in two columns.
struct DepartmentFormFrame {
    int contentWidth;
    bool twoColumns;
};
DepartmentFormFrame departmentFormFrame(int windowWidth);

/// A role as the department form lists it: the built-in roles by their own texts, any other by
/// its name and description as received.
struct DepartmentRoleText {
    QString title;
    std::optional<QString> subtitle;
};
DepartmentRoleText departmentRoleText(
    const AppLocalizations &l10n, const nlohmann::ordered_json &role);

/// A role's `id` as the form keeps it: 0 when it is no number.
int departmentRoleId(const nlohmann::ordered_json &id);
