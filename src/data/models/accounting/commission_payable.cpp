/*
 * Maps three commission records to and from JSON, to text and to a hash. Each record has one table
 * that ties a JSON key to a member and its reader, and fromJson, toJson, toText and qHash all work
 * from that table. A field added to a table therefore reaches all four at once, and one left out
 * is missed by all four. The tables are built on first use and then only read. Reading goes
 * through billingread::readNamed, the other three ways through recordfields.
 */
#include "data/models/accounting/commission_payable.h"

#include "data/models/billing/billing_read.h"

using jsonio::Json;

namespace {

// The return type is deduced from the table, so this function must be defined above the methods
// that call it. The using lines stay inside it, which keeps the short names out of the rest of the
// file.
const auto &commissionPayableFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CommissionPayable;
    // Built once, on the first call, and C++ makes that initialisation thread-safe. The reader is
    // chosen field by field: recipient_type goes through readString, order_id through
    // readOptionalString. Of the three enum fields only status is given a fallback, Pending. The
    // percentage and the fixed amount use readLenientReal, while the sums use
    // readLenientRealOrZero.
    static const auto fields = describe("CommissionPayable", field("id", &R::id, readIdText),
        field("company_id", &R::companyId, readIdText),
        field("order_id", &R::orderId, readOptionalString),
        field("quote_id", &R::quoteId, readOptionalString),
        field("invoice_id", &R::invoiceId, readOptionalString),
        field("recipient_type", &R::recipientType, readString),
        field("recipient_id", &R::recipientId, readIdText),
        field("recipient_name", &R::recipientName, readString),
        enumField("commission_type", &R::commissionType,
            enumNames("CommissionType", kCommissionTypeNames)),
        enumField("commission_rate_type", &R::commissionRateType,
            enumNames("CommissionRateType", kCommissionRateTypeNames)),
        lenientField(
            "commission_percentage", &R::commissionPercentage, readLenientReal, numbers::records),
        lenientField("commission_fixed_amount", &R::commissionFixedAmount, readLenientReal,
            numbers::records),
        lenientField("base_amount", &R::baseAmount, readLenientRealOrZero, numbers::records),
        lenientField(
            "commission_amount", &R::commissionAmount, readLenientRealOrZero, numbers::records),
        enumField("status", &R::status,
            enumNames("CommissionPayableStatus", kCommissionPayableStatusNames),
            CommissionPayableStatus::Pending),
        field("status_label", &R::statusLabel, readOptionalString),
        lenientField("amount_paid", &R::amountPaid, readLenientRealOrZero, numbers::records),
        lenientField("balance_due", &R::balanceDue, readLenientRealOrZero, numbers::records),
        field("payment_date", &R::paymentDate, readOptionalDateTime),
        field("payment_method", &R::paymentMethod, readOptionalString),
        field("payment_reference", &R::paymentReference, readOptionalString),
        field("notes", &R::notes, readOptionalString),
        field("approved_at", &R::approvedAt, readOptionalDateTime),
        field("approved_by", &R::approvedBy, readOptionalIdText),
        field("paid_at", &R::paidAt, readOptionalDateTime),
        field("paid_by", &R::paidBy, readOptionalIdText),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        field("order", &R::order, readOptionalObject),
        field("quote", &R::quote, readOptionalObject),
        field("invoice", &R::invoice, readOptionalObject));
    // The static outlives the call, so the returned reference stays valid.
    return fields;
}

const auto &recipientSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = RecipientCommissionSummary;
    // The recipient's id, name and type use the optional reader here, while CommissionPayable
    // reads them with readIdText and readString.
    static const auto fields = describe("RecipientCommissionSummary",
        field("recipient_id", &R::recipientId, readOptionalString),
        field("recipient_name", &R::recipientName, readOptionalString),
        field("recipient_type", &R::recipientType, readOptionalString),
        lenientField(
            "total_commission", &R::totalCommission, readLenientRealOrZero, numbers::records),
        lenientField("total_paid", &R::totalPaid, readLenientRealOrZero, numbers::records),
        lenientField("total_pending", &R::totalPending, readLenientRealOrZero, numbers::records),
        field("count", &R::count, readIntOr, 0));
    return fields;
}

const auto &commissionSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = CommissionSummary;
    // The member count is read from the key "total_count", so its own name is given through named.
    // The rows under by_recipient are RecipientCommissionSummary records, which have their own
    // table above.
    static const auto fields = describe("CommissionSummary",
        lenientField(
            "total_commission", &R::totalCommission, readLenientRealOrZero, numbers::records),
        lenientField("total_paid", &R::totalPaid, readLenientRealOrZero, numbers::records),
        lenientField("total_pending", &R::totalPending, readLenientRealOrZero, numbers::records),
        lenientField("total_approved", &R::totalApproved, readLenientRealOrZero, numbers::records),
        lenientField("total_partial", &R::totalPartial, readLenientRealOrZero, numbers::records),
        lenientField(
            "total_cancelled", &R::totalCancelled, readLenientRealOrZero, numbers::records),
        field("total_count", &R::count, readIntOr, 0).named("count"),
        field("count_pending", &R::countPending, readIntOr, 0),
        field("count_approved", &R::countApproved, readIntOr, 0),
        field("count_paid", &R::countPaid, readIntOr, 0),
        field("count_partial", &R::countPartial, readIntOr, 0),
        field("count_cancelled", &R::countCancelled, readIntOr, 0),
        field("by_recipient", &R::byRecipient, readRecordList<RecipientCommissionSummary>));
    return fields;
}

} // namespace

CommissionPayable CommissionPayable::fromJson(const Json &json)
{
    return billingread::readNamed(json, commissionPayableFields());
}

// Works from the table that fromJson reads, so a key renamed there changes in both directions.
Json CommissionPayable::toJson() const
{
    return recordfields::writeFields(*this, commissionPayableFields());
}

QString CommissionPayable::toText() const
{
    return recordfields::textFields(*this, commissionPayableFields());
}

// QHash finds this overload by argument-dependent lookup and passes its seed. A member that is not
// in the table does not enter the hash.
std::size_t qHash(const CommissionPayable &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, commissionPayableFields());
}

RecipientCommissionSummary RecipientCommissionSummary::fromJson(const Json &json)
{
    return billingread::readNamed(json, recipientSummaryFields());
}

Json RecipientCommissionSummary::toJson() const
{
    return recordfields::writeFields(*this, recipientSummaryFields());
}

QString RecipientCommissionSummary::toText() const
{
    return recordfields::textFields(*this, recipientSummaryFields());
}

// The hash follows recipientSummaryFields, so a stored hash would not outlast a change to that
// table.
std::size_t qHash(const RecipientCommissionSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, recipientSummaryFields());
}

// The recipient rows are read in this same call, by the reader the table names for by_recipient.
CommissionSummary CommissionSummary::fromJson(const Json &json)
{
    return billingread::readNamed(json, commissionSummaryFields());
}

Json CommissionSummary::toJson() const
{
    return recordfields::writeFields(*this, commissionSummaryFields());
}

QString CommissionSummary::toText() const
{
    return recordfields::textFields(*this, commissionSummaryFields());
}

// byRecipient is in the table, so the recipient rows are part of what is hashed, along with the
// totals and counts.
std::size_t qHash(const CommissionSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, commissionSummaryFields());
}
