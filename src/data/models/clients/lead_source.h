#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <utility>

// An inbound lead endpoint: every submission of a web form to it becomes a lead on the board.
struct LeadSource {
    QString id;
    QString name;
    // Answered only by the write that made it (create, new address); empty in a later read.
    QString endpointUrl;
    // None: the board's default column.
    std::optional<QString> kanbanStageId;
    // Lead field name to the sender's form field that fills it, in the order they arrived.
    QList<std::pair<QString, QString>> fieldMap;
    bool isActive = true;
    qint64 receivedCount = 0;
    qint64 leadsCount = 0;

    static LeadSource fromJson(const nlohmann::ordered_json &json);
};
