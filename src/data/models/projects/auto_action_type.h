#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

// One kind of automatic action that a kanban stage can carry, as the backend offers it.
struct AutoActionType {
    QString key;
    QString name;
    QString description;

    // `key` is the name under which the type stands in the catalogue; `json` its description,
    // which must also carry a text `icon` and may carry an object `config_fields`.
    static AutoActionType fromEntry(const QString &key, const nlohmann::ordered_json &json);
    bool operator==(const AutoActionType &) const = default;
};
