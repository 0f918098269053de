/*
 * Maps an invoice to and from JSON, text, a hash and edited copies through one field table, and
 * derives from the record its balance, due date, overdue state and colours. A new member needs its
 * row in the table to take part in that mapping. The derived values build on each other: isOverdue
 * and daysOverdue start from governingDueDate, and statusColor asks isOverpaid, which rests on
 * balanceDue. They are worked out afresh on each call and leave the record unchanged.
 */
#include "data/models/billing/invoice.h"

#include "data/models/billing/billing_read.h"

#include <algorithm>

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

constexpr std::uint32_t kInvoiceGrey = 0xFF9E9E9E;
constexpr std::uint32_t kInvoicePurple = 0xFF9C27B0;
// 86,400,000,000, too large for 32 bits; the leading qint64 makes the whole product 64-bit.
constexpr qint64 kMicrosecondsPerDay = qint64(24) * 60 * 60 * 1000 * 1000;

// The elements of a list that are objects; anything else gives none.
QList<OpaqueJson> readAttachments(const Json &json, std::string_view key)
{
    const Json *value = jsonio::find(json, key);
    QList<OpaqueJson> attachments;
    // A missing key and a value that is not a list both leave the invoice readable, with no
    // attachments.
    if (!value || !value->is_array())
        return attachments;
    for (const Json &element : *value) {
        // Of a list holding an object, a text and a number, just the object is kept; the order of
        // the objects stays.
        if (element.is_object())
            attachments.append(OpaqueJson(element));
    }
    return attachments;
}

// Built on the first call and then shared by reading, writing, text, hash and copy, so a change to
// a row reaches all five at once.
const auto &invoiceFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using billingread::readEmbedded;
    using R = Invoice;
    // The defaults given here ("client", "manual", false, 0) repeat the member initialisers in the
    // header; change both together, or a default-built invoice and one read from sparse JSON will
    // differ. The two rows with named() fill members that their keys do not spell, as balanceDue
    // and isOverdue are methods that interpret those raw values.
    static const auto fields = describe("Invoice", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("client_id", &R::clientId, readOptionalString),
        field("client_name", &R::clientName, readOptionalString),
        field("client_email", &R::clientEmail, readOptionalString),
        field("client_avatar_url", &R::clientAvatarUrl, readOptionalString),
        field("bill_to_type", &R::billToType, readStringOr, u"client"_s),
        field("bill_to_account_id", &R::billToAccountId, readOptionalString),
        field("bill_to_account", &R::billToAccount, readOptionalObject),
        field("account_name", &R::accountName, readOptionalString),
        field("project_id", &R::projectId, readOptionalString),
        field("project_name", &R::projectName, readOptionalString),
        field("project_code", &R::projectCode, readOptionalString),
        field("project_kanban_stage", &R::projectKanbanStage, readEmbedded<KanbanStage>,
            "KanbanStage"),
        field("project_stage_label", &R::projectStageLabel, readOptionalString),
        field("order_id", &R::orderId, readOptionalString),
        field("order_number", &R::orderNumber, readOptionalString),
        field("salesperson_name", &R::salespersonName, readOptionalString),
        field("sequence_number", &R::sequenceNumber, readOptionalInt),
        field("invoice_type", &R::invoiceType, readOptionalString),
        lenientField("parent_order_total", &R::parentOrderTotal, readLenientReal, numbers::records),
        field("invoice_number", &R::invoiceNumber, readString),
        field("po_number", &R::poNumber, readOptionalString),
        field("issue_date", &R::issueDate, readDateTime),
        field("due_date", &R::dueDate, readDateTime),
        lenientField("subtotal", &R::subtotal, readLenientRealOrZero, numbers::records),
        lenientField("tax", &R::tax, readLenientRealOrZero, numbers::records),
        lenientField(
            "discount_amount", &R::discountAmount, readLenientRealOrZero, numbers::records),
        lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
        field("tax_inclusive", &R::taxInclusive, readBoolOr, false),
        field("currency", &R::currency, readString),
        enumField("status", &R::status, enumNames("InvoiceStatus", kInvoiceStatusNames)),
        field("line_items", &R::lineItems, readRecordList<InvoiceLineItem>),
        field("notes", &R::notes, readOptionalString),
        field("terms", &R::terms, readOptionalString),
        field("attachments", &R::attachments, readAttachments),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("paid_at", &R::paidAt, readOptionalDateTime),
        field("first_viewed_at", &R::firstViewedAt, readOptionalDateTime),
        field("last_viewed_at", &R::lastViewedAt, readOptionalDateTime),
        field("view_count", &R::viewCount, readIntOr, 0),
        field("created_at", &R::createdAt, readDateTime),
        field("updated_at", &R::updatedAt, readDateTime),
        field("deleted_at", &R::deletedAt, readOptionalDateTime),
        lenientField("total_paid", &R::totalPaid, readLenientRealOrZero, numbers::records),
        lenientField("balance_due", &R::balanceDueRaw, readLenientRealOrZero, numbers::records)
            .named("balanceDueRaw"),
        field("is_overdue", &R::isOverdueRaw, readOptionalBool).named("isOverdueRaw"),
        field("payment_plan", &R::paymentPlan, readOptionalRecord<PaymentPlan>),
        field("payment_url", &R::paymentUrl, readOptionalString),
        field("quickbooks_invoice_id", &R::quickbooksInvoiceId, readOptionalString),
        field("quickbooks_sync_status", &R::quickbooksSyncStatus, readOptionalString),
        field("quickbooks_last_synced_at", &R::quickbooksLastSyncedAt, readOptionalDateTime),
        field("has_gateway_payments", &R::hasGatewayPayments, readBoolOr, false),
        field("created_by", &R::createdBy, readOptionalInt),
        field("creator", &R::creator, readEmbedded<User>, "User"),
        field("source", &R::source, readStringOr, u"manual"_s));
    return fields;
}

} // namespace

std::uint32_t invoiceStatusColor(InvoiceStatus status)
{
    // There is no default label, so a compiler that checks enumeration switches can point out a
    // new status that has no colour here.
    switch (status) {
    case InvoiceStatus::Draft:
        return kInvoiceGrey;
    case InvoiceStatus::Sent:
        return 0xFF2196F3;
    case InvoiceStatus::PartiallyPaid:
        return 0xFFFFC107;
    case InvoiceStatus::Paid:
        return 0xFF4CAF50;
    case InvoiceStatus::Overdue:
        return 0xFFFF9800;
    case InvoiceStatus::Cancelled:
        // Leaves the switch for the red below, which also serves a value outside the enumeration.
        break;
    }
    return 0xFFF44336;
}

Invoice Invoice::fromJson(const Json &json)
{
    return billingread::readNamed(json, invoiceFields());
}

Json Invoice::toJson() const
{
    return recordfields::writeFields(*this, invoiceFields());
}

QString Invoice::toText() const
{
    return recordfields::textFields(*this, invoiceFields());
}

// Equality is the defaulted comparison of all members, so two invoices with the same hash may
// still differ.
std::size_t qHash(const Invoice &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, invoiceFields());
}

Invoice Invoice::copyWith(const std::function<void(Invoice &)> &edit) const
{
    return recordfields::copyWith(*this, edit, invoiceFields());
}

double Invoice::balanceDue() const
{
    // A raw balance of 0 may mean settled or merely not sent, and the payments decide which. With
    // a total of 500 and nothing paid, a raw 0 gives 500; with 500 paid, the same raw 0 gives 0. A
    // negative raw balance also comes through only when something was paid.
    if (balanceDueRaw > 0 || totalPaid > 0)
        return balanceDueRaw;
    return total;
}

DateTime Invoice::governingDueDate() const
{
    if (!paymentPlan)
        return dueDate;
    // The instalments need not be in date order. With 1 March paid and 1 May and 1 April open, the
    // result is 1 April. A plan with no instalments, or with all of them paid, leaves this empty
    // and falls back to the invoice's own date.
    std::optional<DateTime> earliest;
    for (const Installment &installment : paymentPlan->installments) {
        if (installment.status == InstallmentStatus::Paid)
            continue;
        if (!earliest || installment.dueDate.isBefore(*earliest))
            earliest = installment.dueDate;
    }
    return earliest.value_or(dueDate);
}

qint64 Invoice::daysOverdue(const AppClock &clock) const
{
    const qint64 elapsed
        = billingread::nowMicroseconds(clock) - governingDueDate().microsecondsSinceEpoch();
    // Integer division drops the part day towards zero: 36 hours past due gives 1, and 12 hours
    // either side of the due moment gives 0. Status and calendar day play no part here, so a paid
    // invoice still gets a count.
    return elapsed / kMicrosecondsPerDay;
}

bool Invoice::isOverdue(const AppClock &clock) const
{
    // The backend's answer wins whichever way it falls, before the status or the clock is looked
    // at.
    if (isOverdueRaw)
        return *isOverdueRaw;
    if (status == InvoiceStatus::Paid || status == InvoiceStatus::Cancelled)
        return false;
    // The due date's calendar day as it was read: UTC for a value with a zone,
    // local otherwise.
    const QDate due = governingDueDate().toQDateTime().date();
    // Strictly earlier: an invoice due today is not overdue until the local date changes, even
    // when its due time has passed.
    return due < clock.now().toLocalTime().date();
}

bool Invoice::isOverpaid() const
{
    // The margin of a cent keeps rounding residue from counting. A total of 100 with 120 paid and
    // a raw balance of -20 is overpaid; a balance of -0.005 is not.
    return status == InvoiceStatus::Paid && balanceDue() < -0.01;
}

bool Invoice::isIssuedNotSent() const
{
    // The status alone does not tell whether the invoice was sent out; the missing sentAt does.
    return status == InvoiceStatus::Sent && !sentAt && !isOverpaid();
}

bool Invoice::isSyncedToQuickBooks() const
{
    // Both are needed: an id with another status, or the status without an id, is not synced.
    return quickbooksInvoiceId && quickbooksSyncStatus == u"synced"_s;
}

bool Invoice::hasFailedQuickBooksSync() const
{
    // An absent status compares unequal, so an invoice that was never synced has not failed.
    return quickbooksSyncStatus == u"failed"_s;
}

bool Invoice::isQuickBooksOnly() const
{
    return source == u"quickbooks"_s && !projectId;
}

std::uint32_t Invoice::statusColor() const
{
    // Overpaid is asked first, since such an invoice has the status Paid and would otherwise show
    // green.
    return isOverpaid() ? kInvoicePurple : invoiceStatusColor(status);
}

std::uint32_t Invoice::projectStageColor() const
{
    return projectKanbanStage ? projectKanbanStage->color() : kInvoiceGrey;
}
