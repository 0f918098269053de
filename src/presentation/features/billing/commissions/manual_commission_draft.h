#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

/// What the manual commission form holds: texts as typed, choices as the backend names them.
struct ManualCommissionDraft {
    QString recipientType = QStringLiteral("team_member");
    std::optional<QString> recipientId;
    std::optional<QString> projectId;
    std::optional<QString> quoteId;
    QString commissionType = QStringLiteral("deductive");
    QString rateType = QStringLiteral("percentage");
    // Money texts as the money fields keep them; the percentage as a plain decimal.
    QString baseText;
    QString percentageText;
    QString fixedText;
    QString notes;

    [[nodiscard]] bool usesPercentage() const;
    [[nodiscard]] bool usesFixed() const;
};

/// The amount the form shows before it is sent: a percentage of the base, the fixed amount, or
/// both added; not rounded (the money format rounds it for display). A field the rate type
/// hides counts for nothing.
double manualCommissionPreview(const ManualCommissionDraft &draft);

/// The body of the create request: the backend computes the amount from it. The project only
/// narrows the quotes offered and is not sent; blank notes are left out.
nlohmann::ordered_json manualCommissionBody(const ManualCommissionDraft &draft);

enum class CommissionFieldProblem { none, required, invalid };

/// A money field: required, and above zero.
CommissionFieldProblem commissionMoneyProblem(const QString &text);
/// The percentage: required, a number above zero and at most 100.
CommissionFieldProblem commissionPercentageProblem(const QString &text);
