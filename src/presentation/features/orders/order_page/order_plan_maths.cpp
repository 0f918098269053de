/*
 * Does the arithmetic for splitting one instalment and for spreading a plan's unpaid amounts over
 * new rows. A redistribution starts from the rows and the target sum, both taken from the
 * instalments whose status is not Paid. Edited rows are then checked against that target and
 * turned into a JSON array. Nothing here keeps state, and amounts are doubles that pass through
 * whole cents where they are shared out.
 */
#include "presentation/features/orders/order_page/order_plan_maths.h"

#include "document_figures/document_figures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kRowGapDays = 30;

} // namespace

QDate dayOf(const DateTime &value)
{
    // The calendar day as the backend wrote it, whatever the machine's zone.
    return QDate::fromString(value.toIsoDate(), Qt::ISODate);
}

bool splitAddsUp(double instalment, const QList<double> &parts)
{
    if (parts.size() < kMinSplitParts || parts.size() > kMaxSplitParts)
        return false;
    double sum = 0;
    for (const double part : parts)
        sum += part;
    return std::abs(sum - instalment) < 0.02;
}

QList<PlanRow> startingSplit(double amount, QDate due)
{
    // An odd cent lands in the first half: 100.01 is 10001 cents and gives 50.01 and 50.00.
    const QList<double> halves = evenShares(amount, 2);
    return { PlanRow { std::nullopt, halves[0], due },
        PlanRow { std::nullopt, halves[1], due.addDays(kRowGapDays) } };
}

double redistributionTarget(const PaymentPlan &plan)
{
    double unpaid = 0;
    for (const Installment &installment : plan.installments) {
        if (installment.status != InstallmentStatus::Paid)
            unpaid += installment.amount;
    }
    return documentfigures::roundedToCents(unpaid);
}

QList<PlanRow> unpaidRows(const PaymentPlan &plan)
{
    QList<Installment> unpaid;
    for (const Installment &installment : plan.installments) {
        if (installment.status != InstallmentStatus::Paid)
            unpaid << installment;
    }
    // Stable, so instalments that share a number keep the order they have in the plan.
    std::stable_sort(unpaid.begin(), unpaid.end(), [](const Installment &a, const Installment &b) {
        return a.installmentNumber < b.installmentNumber;
    });
    QList<PlanRow> rows;
    for (const Installment &installment : unpaid)
        rows << PlanRow { installment.id, installment.amount, dayOf(installment.dueDate) };
    return rows;
}

bool rowsBalance(double target, const QList<PlanRow> &rows)
{
    double sum = 0;
    for (const PlanRow &row : rows)
        sum += row.amount;
    // An empty list does not balance, even against a target of 0.
    return !rows.isEmpty() && std::abs(target - sum) < 0.01;
}

QList<double> evenShares(double target, int count)
{
    QList<double> shares;
    for (const documentfigures::Cents share :
        documentfigures::evenShares(documentfigures::toCents(target), count))
        shares << documentfigures::fromCents(share);
    return shares;
}

QDate nextRowDue(const QList<PlanRow> &rows, QDate today)
{
    // The last row by position counts, not the latest date: rows due 10 May and then 1 May give 31
    // May.
    return (rows.isEmpty() ? today : rows.last().due).addDays(kRowGapDays);
}

nlohmann::ordered_json redistributionBody(const QList<PlanRow> &rows)
{
    auto body = nlohmann::ordered_json::array();
    for (const PlanRow &row : rows) {
        nlohmann::ordered_json item { { "amount", documentfigures::roundedToCents(row.amount) },
            { "due_date", row.due.toString(Qt::ISODate).toStdString() } };
        if (row.id)
            item["id"] = row.id->toStdString();
        body.push_back(std::move(item));
    }
    return body;
}
