/*
 * Converts payment plans and their instalments through two field tables, one for each type, with
 * the plan's table reading its instalments as nested records. On top of that it works out what is
 * still owed on an instalment and which payments belong to it. Money is subtracted in cents and
 * turned back into an amount only at the end.
 */
#include "data/models/billing/payment_plan.h"

#include "data/models/billing/billing_read.h"

#include "document_figures/document_figures.h"

#include <algorithm>

using jsonio::Json;

namespace {

const auto &installmentFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Installment;
    // Both amounts are lenient fields. The payments appear twice, as the single payment_id and as
    // the list payment_ids, and linkedPaymentIds merges the two.
    static const auto fields = describe("Installment", field("id", &R::id, readIdText),
        field("payment_plan_id", &R::paymentPlanId, readIdText),
        field("invoice_id", &R::invoiceId, readOptionalIdText),
        field("installment_number", &R::installmentNumber, readInt),
        field("due_date", &R::dueDate, readDateTime),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        enumField("status", &R::status, enumNames("InstallmentStatus", kInstallmentStatusNames)),
        field("payment_id", &R::paymentId, readOptionalIdText),
        lenientField("paid_amount", &R::paidAmount, readLenientRealOrZero, numbers::records),
        field("payment_ids", &R::paymentIds, readOptionalStringList),
        field("created_at", &R::createdAt, readDateTime),
        field("updated_at", &R::updatedAt, readDateTime));
    return fields;
}

const auto &paymentPlanFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentPlan;
    // The enum names come from the arrays in the header, so a new frequency or status needs an
    // entry there as well as in its enum.
    static const auto fields = describe("PaymentPlan", field("id", &R::id, readIdText),
        field("invoice_id", &R::invoiceId, readIdText),
        field("total_installments", &R::totalInstallments, readInt),
        lenientField(
            "installment_amount", &R::installmentAmount, readLenientRealOrZero, numbers::records),
        enumField("frequency", &R::frequency,
            enumNames("PaymentPlanFrequency", kPaymentPlanFrequencyNames)),
        field("start_date", &R::startDate, readDateTime),
        enumField("status", &R::status, enumNames("PaymentPlanStatus", kPaymentPlanStatusNames)),
        field("installments", &R::installments, readRecordList<Installment>),
        field("created_at", &R::createdAt, readDateTime),
        field("updated_at", &R::updatedAt, readDateTime));
    return fields;
}

} // namespace

Installment Installment::fromJson(const Json &json)
{
    return billingread::readNamed(json, installmentFields());
}

Json Installment::toJson() const
{
    return recordfields::writeFields(*this, installmentFields());
}

QString Installment::toText() const
{
    return recordfields::textFields(*this, installmentFields());
}

std::size_t qHash(const Installment &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, installmentFields());
}

PaymentPlan PaymentPlan::fromJson(const Json &json)
{
    return billingread::readNamed(json, paymentPlanFields());
}

Json PaymentPlan::toJson() const
{
    return recordfields::writeFields(*this, paymentPlanFields());
}

QString PaymentPlan::toText() const
{
    return recordfields::textFields(*this, paymentPlanFields());
}

std::size_t qHash(const PaymentPlan &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentPlanFields());
}

double Installment::amountLeft() const
{
    // The status outranks the figures: a paid instalment owes nothing even if paidAmount is below
    // amount. Pending and overdue ones go on to the subtraction.
    if (status == InstallmentStatus::Paid)
        return 0;
    // Each amount is converted before subtracting, so binary fractions do not leave a stray
    // remainder: 100.10 less 33.40 is 10010 - 3340 = 6670 cents, or 66.70.
    const documentfigures::Cents left
        = documentfigures::toCents(amount) - documentfigures::toCents(paidAmount);
    // An overpaid instalment owes zero, not a negative sum: 50 less 60 is -1000 cents, which is
    // raised to 0. The explicit type lets the literal 0 take the type of the difference.
    return documentfigures::fromCents(std::max<documentfigures::Cents>(left, 0));
}

QStringList Installment::linkedPaymentIds() const
{
    // Works on a copy, so the stored list is untouched; an absent list starts out empty.
    QStringList ids = paymentIds.value_or(QStringList());
    // The single id is added at the end only when the list lacks it: [a, b] with b stays [a, b],
    // with c it becomes [a, b, c]. Without a list, c alone gives [c].
    if (paymentId && !ids.contains(*paymentId))
        ids.append(*paymentId);
    return ids;
}

Installment Installment::copyWith(const std::function<void(Installment &)> &edit) const
{
    return recordfields::copyWith(*this, edit, installmentFields());
}

PaymentPlan PaymentPlan::copyWith(const std::function<void(PaymentPlan &)> &edit) const
{
    return recordfields::copyWith(*this, edit, paymentPlanFields());
}
