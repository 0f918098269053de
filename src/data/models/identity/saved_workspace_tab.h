#pragma once

#include <QString>

#include <optional>

/// One open workspace tab as the backend keeps it.
struct SavedWorkspaceTab {
    QString route;
    std::optional<QString> label;

    bool operator==(const SavedWorkspaceTab &) const = default;
};
