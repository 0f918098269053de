/*
 * Describes where a card field goes, whether it shows and in what order.
 */
#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <cstddef>

// One user's placement of one field on the kanban cards.
struct KanbanCardFieldPref {
    QString key;
    QString zone;
    // The default serves values built in code; reading from JSON requires the flag.
    bool visible = true;
    qint64 order = 0;

    static KanbanCardFieldPref fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] nlohmann::ordered_json toJson() const;
    [[nodiscard]] QString toText() const;
    bool operator==(const KanbanCardFieldPref &) const = default;
};

std::size_t qHash(const KanbanCardFieldPref &value, std::size_t seed = 0);
