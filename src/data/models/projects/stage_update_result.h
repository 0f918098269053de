#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

// How one automatic action of a stage move ended.
struct ActionResult {
    QString type = QStringLiteral("unknown");
    // "success", "skipped" or "error", compared exactly.
    QString status = QStringLiteral("unknown");
    QString message;

    static ActionResult fromJson(const nlohmann::ordered_json &json);
    [[nodiscard]] bool isSuccess() const;
    [[nodiscard]] bool isSkipped() const;
    [[nodiscard]] bool isError() const;
};

// The outcomes of the automatic actions that a stage move ran, in the order of the reply.
struct StageUpdateResult {
    QList<ActionResult> actionResults;

    [[nodiscard]] bool hasResults() const { return !actionResults.isEmpty(); }
};
