#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

// One requirement of a kanban stage for a project, as the backend reports it, and whether it is
// met or was skipped.
struct StageWarning {
    QString type;
    QString label;
    bool met = false;
    std::optional<QString> action;
    std::optional<QString> stageName;
    // Sent back to skip the requirement.
    std::optional<QString> reqKey;
    bool skipped = false;
    std::optional<QString> skipMode;

    static StageWarning fromJson(const nlohmann::ordered_json &json);
};
