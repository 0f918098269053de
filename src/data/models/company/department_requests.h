#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// A department as the department form saves it; absent values are left out of a new
/// department and cleared on an existing one.
struct DepartmentInput {
    QString name;
    std::optional<QString> description;
    std::optional<QString> color;
    std::optional<QStringList> activityTypes;
    std::optional<QStringList> memberIds;
    std::optional<QStringList> roleIds;
    std::optional<bool> requireClockPhoto;
    std::optional<bool> requireClockJustification;
    std::optional<bool> showInFilters;
};
