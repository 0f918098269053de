#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <utility>

// The last submission a lead source received, offered as the example in its mapping dialog.
struct LeadSourceSample {
    // The submission's field names and values as texts, in the order received.
    QList<std::pair<QString, QString>> fields;
    // The lead fields the backend can fill from a submission, in its order.
    QStringList mappableFields;

    [[nodiscard]] bool isEmpty() const { return fields.isEmpty(); }

    static LeadSourceSample fromJson(const nlohmann::ordered_json &json);
};
