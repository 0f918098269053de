#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <nlohmann/json_fwd.hpp>

// How one automatic action of a stage move ended.
struct ActionResult {
    QString type = QStringLiteral("unknown");
    // "success", "skipped" or "error", compared exactly.
    QString status = QStringLiteral("unknown");
    // The stand-in's words, in English; shown when `code` is one this program does not know.
    QString message;
    // What became of the action ("mail_queued", "team_notified", ...), and the values the
    // outcome is said with (`count`, `recipients`, ...): texts, whole numbers, flags.
    QString code;
    QVariantMap params;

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
