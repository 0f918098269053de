#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

// One user's choice for one column of the projects table.
struct ProjectTableColumnPref {
    QString key;
    bool visible = true;
    qint64 order = 0;

    static ProjectTableColumnPref fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const ProjectTableColumnPref &) const = default;
};

std::size_t qHash(const ProjectTableColumnPref &value, std::size_t seed = 0);
