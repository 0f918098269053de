#pragma once

#include "data/models/billing/payment_plan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

/// A split of one instalment has from 2 to 12 parts, which add up to it within 0.02.
inline constexpr int kMinSplitParts = 2;
inline constexpr int kMaxSplitParts = 12;
[[nodiscard]] bool splitAddsUp(double instalment, const QList<double> &parts);
/// The two parts a split starts with: half on the instalment's day, the rest 30 days later.
struct PlanRow {
    std::optional<QString> id; // none for a row the user added
    double amount = 0;
    QDate due;
    bool operator==(const PlanRow &) const = default;
};
[[nodiscard]] QList<PlanRow> startingSplit(double amount, QDate due);

/// The calendar day of an instalment's due date, as the backend wrote it.
[[nodiscard]] QDate dayOf(const DateTime &value);

/// What a redistribution spreads: the sum of the instalments not yet paid.
[[nodiscard]] double redistributionTarget(const PaymentPlan &plan);
/// The unpaid instalments as rows, by instalment number.
[[nodiscard]] QList<PlanRow> unpaidRows(const PaymentPlan &plan);
/// The rows balance when they add up to the target within 0.01.
[[nodiscard]] bool rowsBalance(double target, const QList<PlanRow> &rows);
/// The target spread equally over `count` rows, in cents: every row but the last gets the share
/// rounded half away from zero, the last what is left (100 in 3: 33.33, 33.33, 33.34).
[[nodiscard]] QList<double> evenShares(double target, int count);
/// A row added after the last one: 30 days later, or 30 days from `today` when there is none.
[[nodiscard]] QDate nextRowDue(const QList<PlanRow> &rows, QDate today);
/// The body of the one request that replaces the plan's unpaid instalments: the kept ones with
/// their id, the added ones without; a removed one is absent. Dates as yyyy-MM-dd.
[[nodiscard]] nlohmann::ordered_json redistributionBody(const QList<PlanRow> &rows);
