#include "backend/billing/balances.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/references.h"

#include "document_figures/document_figures.h"

#include <algorithm>

namespace backend {

// An instalment counts what its linked payments still hold, up to its amount: a payment smaller
// than the instalment leaves it partly paid. What payments hold beyond their instalments goes to
// the instalments still owed, in the plan's order, so that the plan never asks for money that was
// paid; beyond the last one it is the invoice's credit. Money paid on the invoice without a link
// goes the same way, as far as the plan asks for more than the invoice owes: the plan was made of
// the balance, so what was paid before it is not counted again.
void keepPlanFigures(Records &records, std::int64_t companyId, std::int64_t invoiceId,
    documentfigures::Cents invoicePaid, documentfigures::Cents invoiceBalance)
{
    using documentfigures::balanceOf;
    using documentfigures::Cents;
    using documentfigures::toCents;
    const RecordScope plans = scopeOf(companyId, "payment-plans");
    const RecordScope installments = scopeOf(companyId, "installments");
    for (const Json &plan : recordsWhere(records, plans, "invoice_id", std::to_string(invoiceId))) {
        const Json ordered = withInstallments(records, companyId, plan)["installments"];
        std::vector<Cents> paidAmounts;
        std::vector<Json> linkedIds;
        Cents beyond = 0;
        Cents linkedHeld = 0;
        Cents asked = 0;
        for (const Json &installment : ordered) {
            InstallmentLinks links = installmentLinks(records, companyId, installment);
            const Cents amount = toCents(amountOf(installment, "amount"));
            const Cents own = std::clamp<Cents>(links.held, 0, amount);
            paidAmounts.push_back(own);
            linkedIds.push_back(std::move(links.ids));
            beyond += std::max<Cents>(balanceOf(links.held, amount), 0);
            linkedHeld += links.held;
            asked += balanceOf(amount, own);
        }
        const Cents stillAsked = std::max<Cents>(balanceOf(asked, beyond), 0);
        const Cents unlinked = std::max<Cents>(balanceOf(invoicePaid, linkedHeld), 0);
        beyond += std::clamp<Cents>(balanceOf(stillAsked, invoiceBalance), 0, unlinked);
        bool allPaid = true;
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            const Json &installment = ordered[i];
            const Cents amount = toCents(amountOf(installment, "amount"));
            const Cents taken = std::min(beyond, balanceOf(amount, paidAmounts[i]));
            beyond -= taken;
            const Cents paidAmount = paidAmounts[i] + taken;
            const bool paid = paidAmount > 0 && balanceOf(amount, paidAmount) <= 0;
            allPaid = allPaid && paid;
            std::string status = paid ? "paid" : "pending";
            if (!paid && textOf(installment, "due_date").substr(0, 10) < todayText())
                status = "overdue";
            const Json &linked = linkedIds[i];
            const Json lastLinked = linked.empty() ? Json() : linked.back();
            const Json settled { { "status", status },
                { "paid_amount", documentfigures::fromCents(paidAmount) },
                { "payment_ids", linked }, { "payment_id", lastLinked } };
            bool changed = false;
            for (const auto &[key, value] : settled.items())
                changed = changed || installment.value(key, Json()) != value;
            if (changed)
                records.update(installments, recordId(installment), settled);
        }
        const std::string planStatus = textOf(plan, "status");
        if (planStatus != "cancelled" && (planStatus == "completed") != allPaid)
            records.update(
                plans, recordId(plan), Json { { "status", allPaid ? "completed" : "active" } });
    }
}

InstallmentLinks installmentLinks(Records &records, std::int64_t companyId, const Json &installment)
{
    const RecordScope payments = scopeOf(companyId, "payments");
    InstallmentLinks links;
    for (const std::int64_t paymentId : installmentPaymentIds(installment)) {
        if (const auto payment = records.find(payments, paymentId)) {
            links.ids.push_back(std::to_string(paymentId));
            links.held += documentfigures::toCents(netAmount(*payment));
        }
    }
    return links;
}

std::vector<std::int64_t> installmentPaymentIds(const Json &installment)
{
    std::vector<std::int64_t> ids;
    const auto list = installment.find("payment_ids");
    if (list != installment.end() && list->is_array()) {
        for (const Json &one : *list)
            if (const auto id = referencedId(one))
                ids.push_back(*id);
    } else if (const auto id = idOf(installment, "payment_id")) {
        // Stored before an instalment could take more than one payment.
        ids.push_back(*id);
    }
    return ids;
}

Json withInstallments(Records &records, std::int64_t companyId, Json plan)
{
    auto installments = recordsWhere(records, scopeOf(companyId, "installments"), "payment_plan_id",
        plan["id"].get<std::string>());
    std::sort(installments.begin(), installments.end(), [](const Json &a, const Json &b) {
        return a.value("installment_number", 0) < b.value("installment_number", 0);
    });
    plan["installments"] = std::move(installments);
    return plan;
}

} // namespace backend
