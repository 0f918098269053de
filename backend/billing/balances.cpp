#include "backend/billing/balances.h"

#include "backend/quotes/sales_support.h"
#include "backend/server/clock.h"
#include "backend/server/references.h"
#include "backend/server/session.h"

#include "document_figures/document_figures.h"

#include <algorithm>
#include <set>

namespace backend {

namespace {

// An instalment counts what its linked payments still hold, up to its amount: a payment smaller
// than the instalment leaves it partly paid. What payments hold beyond their instalments goes to
// the instalments still owed, in the plan's order, so that the plan never asks for money that was
// paid; beyond the last one it is the invoice's credit. Money paid on the invoice without a link
// goes the same way, as far as the plan asks for more than the invoice owes: the plan was made of
// the balance, so what was paid before it is not counted again. The plan is completed when every
// instalment is paid in full.
void settlePlan(Records &records, std::int64_t companyId, std::int64_t invoiceId,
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

} // namespace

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

Json settleInvoice(Records &records, std::int64_t companyId, std::int64_t invoiceId)
{
    const RecordScope scope = scopeOf(companyId, "invoices");
    const Json invoice = requireRecord(records, scope, invoiceId);
    const double paid = netPaid(records, companyId, "invoice_id", invoiceId);
    const double total = roundedToCents(amountOf(invoice, "total"));
    std::string status = textOf(invoice, "status");
    // More paid than it bills is the client's credit, shown as such.
    Json changes { { "total_paid", paid },
        { "balance_due", std::max(0.0, roundedToCents(total - paid)) },
        { "credit_amount", std::max(0.0, roundedToCents(paid - total)) } };
    if (status != "cancelled") {
        if (total > 0 && paid >= total)
            status = "paid";
        else if (paid > 0)
            status = "partially_paid";
        else if (status == "paid" || status == "partially_paid")
            status = "sent";
        changes["status"] = status;
        if (status != "paid")
            changes["paid_at"] = nullptr;
        else if (invoice.value("paid_at", Json()).is_null())
            changes["paid_at"] = nowText();
    }
    Json stored = *records.update(scope, invoiceId, changes);
    const documentfigures::Cents paidCents = documentfigures::toCents(paid);
    settlePlan(records, companyId, invoiceId, paidCents,
        documentfigures::balanceOf(documentfigures::toCents(total), paidCents));
    return stored;
}

Json settleOrder(Records &records, std::int64_t companyId, std::int64_t orderId)
{
    using documentfigures::Cents;
    const RecordScope scope = scopeOf(companyId, "orders");
    const Json order = requireRecord(records, scope, orderId);
    const RecordScope payments = scopeOf(companyId, "payments");
    // What the order is paid by: the deposits taken on its quote, the payments recorded on it
    // and those of its invoices. A payment that names more than one of them counts once.
    std::vector<Json> counted;
    std::set<std::string> seen;
    const auto take = [&](const char *key, const std::string &id) {
        for (Json &payment : recordsWhere(records, payments, key, id)) {
            if (seen.insert(payment["id"].get<std::string>()).second)
                counted.push_back(std::move(payment));
        }
    };
    // A cancelled order no longer counts its quote's deposits: they pay the order made in its
    // place.
    if (const auto quoteId = idOf(order, "quote_id");
        quoteId && textOf(order, "status") != "cancelled")
        take("quote_id", std::to_string(*quoteId));
    take("order_id", std::to_string(orderId));
    for (const Json &invoice :
        recordsWhere(records, scopeOf(companyId, "invoices"), "order_id", std::to_string(orderId)))
        take("invoice_id", invoice["id"].get<std::string>());
    std::sort(counted.begin(), counted.end(),
        [](const Json &a, const Json &b) { return recordId(a) < recordId(b); });
    Cents paid = 0;
    bool refunded = false;
    Json embedded = Json::array();
    for (const Json &payment : counted) {
        paid += documentfigures::toCents(netAmount(payment));
        refunded = refunded || amountOf(payment, "refunded_amount") > 0;
        embedded.push_back(Json { { "id", payment["id"] }, { "amount", netAmount(payment) },
            { "method", payment.value("payment_method", Json("cash")) },
            { "reference", payment.value("reference_number", Json()) },
            { "date", payment.value("payment_date", Json(todayText())) },
            { "recorded_at", payment["created_at"] },
            { "is_deposit", flagOf(payment, "is_deposit") } });
    }
    const Cents total = documentfigures::toCents(amountOf(order, "total"));
    const Cents balance = documentfigures::balanceOf(total, paid);
    std::string status = "unpaid";
    if (total > 0 && balance <= 0)
        status = "paid";
    else if (paid > 0)
        status = "partial";
    else if (refunded)
        status = "refunded";
    return *records.update(scope, orderId,
        Json { { "payments", std::move(embedded) },
            { "amount_paid", documentfigures::fromCents(paid) },
            { "balance_due", documentfigures::fromCents(std::max<Cents>(balance, 0)) },
            { "credit_amount", documentfigures::fromCents(std::max<Cents>(-balance, 0)) },
            { "payment_status", status } });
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

void settleOrderOf(Records &records, std::int64_t companyId, const Json &document)
{
    if (const auto orderId = idOf(document, "order_id");
        orderId && records.find(scopeOf(companyId, "orders"), *orderId))
        settleOrder(records, companyId, *orderId);
}

void settleAfterPayment(Records &records, std::int64_t companyId, const Json &payment)
{
    if (const auto invoiceId = idOf(payment, "invoice_id");
        invoiceId && records.find(scopeOf(companyId, "invoices"), *invoiceId))
        settleOrderOf(records, companyId, settleInvoice(records, companyId, *invoiceId));
    settleOrderOf(records, companyId, payment);
    if (const auto quoteId = idOf(payment, "quote_id")) {
        for (const Json &order : recordsWhere(
                 records, scopeOf(companyId, "orders"), "quote_id", std::to_string(*quoteId)))
            settleOrder(records, companyId, recordId(order));
    }
}

} // namespace backend
