/*
 * Moves a quote between its JSON, its text form and its hash by way of one table of fields.
 * quoteFields() builds that table on first use and binds each JSON key to a member, a reader and,
 * where needed, a fallback or a form of its own. Reading, writing, text, hashing and copyWith()
 * each hand the same table to the matching recordfields function, so they agree on what the fields
 * are. Equality stands apart: it is defaulted over the members and does not consult the table.
 */
#include "data/models/quotes/quote.h"

#include "core/utils/record_fields.h"
#include "data/models/record_maps.h"
#include "data/models/shared_reading.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// Shown in the text form only as present or absent: it opens the quote to whoever holds it.
struct AccessTokenForm {
    // Gives the token in full, because the JSON has to carry the value that was read; masking it
    // here would lose the token on the first round trip.
    Json write(const std::optional<QString> &token) const { return jsonio::write(token); }
    QString text(const std::optional<QString> &token) const
    {
        // The test is on the optional, not on the string: a token "abc" and a set but empty one
        // both give <present>, and only an unset one gives null.
        return token ? u"<present>"_s : u"null"_s;
    }
};

// The text form of any identifier; empty when absent or null.
QString readQuoteProjectId(const Json &json, std::string_view key)
{
    // Quote::projectId is a plain string, so absent and null end as the same empty value.
    // isQuickBooksOnly() relies on this when it tests projectId.isEmpty().
    return jsonio::textFormOrEmpty(json, key);
}

// A member added to Quote needs an entry here to be tied to a JSON key; operator== compares it
// even without one. The fallbacks repeat the member initialisers in the header, such as "manual"
// for source, "USD" for currency and true for canBeSent. Change both together, or a quote made in
// code will differ from one read without the key.
const auto &quoteFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Quote;
    // Whether a member can stay unset carries meaning. When discount_applies_to_tax is not given,
    // quoteFigureInputs() takes it as true, so a false fallback here could change the tax of such
    // quotes. deposit_due must not default to 0 either: a due of 0 means the deposit is paid,
    // while an unset one leaves the answer to deposit_paid. The subtotal is a plain double, and
    // resolveDepositAmount() turns to the total when it is 0.
    static const auto fields = describe("Quote", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("project_id", &R::projectId, readQuoteProjectId),
        field("client_id", &R::clientId, readOptionalString),
        field("source", &R::source, readStringOr, u"manual"_s),
        field("facility_id", &R::facilityId, readOptionalString),
        field("bill_to_type", &R::billToType, readStringOr, u"client"_s),
        field("bill_to_account_id", &R::billToAccountId, readOptionalString),
        field("bill_to_account", &R::billToAccount, readOptionalObject),
        field("price_list_id", &R::priceListId, readOptionalInt),
        field("price_list_revision", &R::priceListRevision, readOptionalInt),
        field("number", &R::number, readOptionalString),
        field("name", &R::name, readOptionalString),
        enumField(
            "status", &R::status, enumNames("QuoteStatus", kQuoteStatusNames), QuoteStatus::Draft),
        field("superseded_by_id", &R::supersededById, readOptionalString),
        field("currency", &R::currency, readStringOr, u"USD"_s),
        lenientField("subtotal", &R::subtotal, readLenientRealOrZero, numbers::records),
        lenientField("tax", &R::tax, readLenientRealOrZero, numbers::records),
        lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
        field("valid_until", &R::validUntil, readOptionalDateTime),
        field("line_items", &R::lineItems, readRecordList<QuoteLineItem>),
        field("optional_items", &R::optionalItems, readObjectList),
        field("cabinet_selections", &R::cabinetSelections, readObjectList),
        field("notes", &R::notes, readOptionalString),
        field("discount_type", &R::discountType, readStringOr, u"none"_s),
        lenientField("discount_value", &R::discountValue, readLenientRealOrZero, numbers::records),
        lenientField(
            "discount_amount", &R::discountAmount, readLenientRealOrZero, numbers::records),
        field("discount_applies_to_tax", &R::discountAppliesToTax, readOptionalBool),
        field("payment_terms", &R::paymentTerms, readOptionalString),
        field("payment_terms_description", &R::paymentTermsDescription, readOptionalString),
        field("deposit_required", &R::depositRequired, readBoolOr, false),
        lenientField(
            "deposit_percentage", &R::depositPercentage, readLenientReal, numbers::records),
        lenientField("deposit_amount", &R::depositAmount, readLenientReal, numbers::records),
        field("deposit_paid", &R::depositPaid, readBoolOr, false),
        lenientField("deposit_due", &R::depositDue, readLenientReal, numbers::records),
        field("deposit_paid_at", &R::depositPaidAt, readOptionalDateTime),
        field("deposit_payment_method", &R::depositPaymentMethod, readOptionalString),
        field("deposit_payment_reference", &R::depositPaymentReference, readOptionalString),
        field("deposit_payment_url", &R::depositPaymentUrl, readOptionalString),
        field("pending_deposit_payment", &R::pendingDepositPayment,
            readOptionalRecord<QuoteDepositPayment>),
        field("installments_count", &R::installmentsCount, readOptionalInt),
        field("installments_schedule", &R::installmentsSchedule, readOptionalObjectList),
        field("payment_due_date", &R::paymentDueDate, readOptionalDateTime),
        field("tax_allocation_strategy", &R::taxAllocationStrategy, readOptionalString),
        field("invoice_display_mode", &R::invoiceDisplayMode, readOptionalString),
        field("response_deadline", &R::responseDeadline, readOptionalDateTime),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("viewed_at", &R::viewedAt, readOptionalDateTime),
        field("view_count", &R::viewCount, readIntOr, 0),
        field("views", &R::views, readRecordList<QuoteView>),
        field("days_until_expiration", &R::daysUntilExpiration, readOptionalInt),
        field("is_expired", &R::isExpired, readBoolOr, false),
        field("is_expiring_soon", &R::isExpiringSoon, readBoolOr, false),
        field("expiration_status", &R::expirationStatus, readOptionalString),
        field("expiration_status_label", &R::expirationStatusLabel, readOptionalString),
        field("days_without_response", &R::daysWithoutResponse, readOptionalInt),
        field("needs_follow_up", &R::needsFollowUp, readBoolOr, false),
        field("follow_up_settings", &R::followUpSettings, readOptionalObject),
        field("last_follow_up_sent_at", &R::lastFollowUpSentAt, readOptionalDateTime),
        field("accepted_at", &R::acceptedAt, readOptionalDateTime),
        field("accepted_by_name", &R::acceptedByName, readOptionalString),
        field("accepted_by_email", &R::acceptedByEmail, readOptionalString),
        field("has_digital_signature", &R::hasDigitalSignature, readBoolOr, false),
        field("acceptance_notes", &R::acceptanceNotes, readOptionalString),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
        enumField("approval_status", &R::approvalStatus,
            enumNames("QuoteApprovalStatus", kQuoteApprovalStatusNames)),
        field("approved_by", &R::approvedBy, readOptionalIdText),
        field("approved_at", &R::approvedAt, readOptionalDateTime),
        field("rejected_by", &R::rejectedBy, readOptionalIdText),
        field("rejected_at", &R::rejectedAt, readOptionalDateTime),
        field("approval_notes", &R::approvalNotes, readOptionalString),
        field("can_be_sent", &R::canBeSent, readBoolOr, true),
        field("can_submit_for_approval", &R::canSubmitForApproval, readBoolOr, true),
        field("is_pending_approval", &R::isPendingApproval, readBoolOr, false),
        field("is_approved", &R::isApproved, readBoolOr, false),
        field("is_rejected", &R::isRejected, readBoolOr, false),
        field("tax_rate_id", &R::taxRateId, readOptionalString),
        lenientField("custom_tax_rate", &R::customTaxRate, readLenientReal, numbers::records),
        field("use_custom_tax_rate", &R::useCustomTaxRate, readBoolOr, false),
        field("tax_inclusive", &R::taxInclusive, readBoolOr, false),
        lenientField("price_overrides", &R::priceOverrides, recordmaps::readRealMap)
            .as(recordmaps::MapForm {}),
        lenientField("unit_price_overrides", &R::unitPriceOverrides, recordmaps::readRealMap)
            .as(recordmaps::MapForm {}),
        field("custom_items", &R::customItems, readRecordList<QuoteCustomItem>),
        field("show_price_details", &R::showPriceDetails, readBoolOr, true),
        field("group_cutout_line_items", &R::groupCutoutLineItems, readBoolOr, false),
        field("material_options", &R::materialOptions, readRecordList<QuoteMaterialOption>),
        field("selected_material_option", &R::selectedMaterialOption, readOptionalInt),
        field("drawing_id", &R::drawingId, readOptionalString),
        field("drawing_revision_id", &R::drawingRevisionId, readOptionalString),
        field("area_ids", &R::areaIds, readStringList),
        field("client_access_token", &R::clientAccessToken, readOptionalString)
            .as(AccessTokenForm {}),
        field("commission_enabled", &R::commissionEnabled, readBoolOr, false),
        enumField("commission_type", &R::commissionType,
            enumNames("CommissionType", kCommissionTypeNames)),
        enumField("commission_rate_type", &R::commissionRateType,
            enumNames("CommissionRateType", kCommissionRateTypeNames)),
        lenientField(
            "commission_percentage", &R::commissionPercentage, readLenientReal, numbers::records),
        lenientField("commission_fixed_amount", &R::commissionFixedAmount, readLenientReal,
            numbers::records),
        lenientField("commission_amount", &R::commissionAmount, readLenientReal, numbers::records),
        field("commission_visible_to_customer", &R::commissionVisibleToCustomer, readBoolOr, false),
        field("commission_recipient_type", &R::commissionRecipientType, readOptionalString),
        field("commission_recipient_id", &R::commissionRecipientId, readOptionalString),
        field("commission_per_item", &R::commissionPerItem, readOptionalObjectList),
        field("project", &R::project, readSharedRecord<Project>),
        field("salesperson_id", &R::salespersonId, readOptionalIdText),
        field("salesperson", &R::salesperson, readSharedRecord<User>),
        field("salesperson_name", &R::salespersonName, readOptionalString),
        field("assigned_to", &R::assignedTo, readOptionalIdText),
        field("assigned_user", &R::assignedUser, readSharedRecord<User>),
        field("orders", &R::orders, readRecordList<OrderSummary>),
        field("payments", &R::payments, readRecordList<PaymentSummary>),
        field("contracts", &R::contracts, readRecordList<ContractSummary>));
    // The reference outlives the call only because the table is static. The language makes the
    // first construction of a function-local static thread-safe.
    return fields;
}

} // namespace

// The edit gets a copy, so this quote keeps its values: an edit that sets total to 120 changes
// only the returned one. The table goes along because it is what links a changed member to its
// JSON key. Assigning to a member directly skips that step.
Quote Quote::copyWith(const std::function<void(Quote &)> &edit) const
{
    return recordfields::copyWith(*this, edit, quoteFields());
}

Quote Quote::fromJson(const Json &json)
{
    // Comes before the field reads, which look values up by key and so need an object, not an
    // array or a bare string.
    jsonio::requireObject(json, "quote");
    return recordfields::readFields(json, quoteFields());
}

// Uses the keys that fromJson() reads. The result holds the client access token in full, unlike
// toText(), so it is not a form for display or logs.
Json Quote::toJson() const
{
    return recordfields::writeFields(*this, quoteFields());
}

QString Quote::toText() const
{
    return recordfields::textFields(*this, quoteFields());
}

// Equal quotes must have equal hashes. A member left out of the table could make two unequal
// quotes share a hash, which QHash tolerates at the cost of an extra comparison. The seed is
// passed on so that each hash table can vary its order.
std::size_t qHash(const Quote &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteFields());
}

// Starts from the member initialisers in the header. As these functions are all defaulted, a new
// member needs no change here.
Quote::Quote() = default;
Quote::Quote(const Quote &) = default;
// A move that is noexcept lets containers such as std::vector move quotes when they grow instead
// of copying this large record. An exception from a member's move would end the program.
Quote::Quote(Quote &&) noexcept = default;
Quote &Quote::operator=(const Quote &) = default;
Quote &Quote::operator=(Quote &&) noexcept = default;
Quote::~Quote() = default;
// Compares member by member, `unread` included, so two quotes with the same visible values can
// still be unequal. Amounts are compared exactly as doubles, without rounding to cents: 10.0 and
// 10.001 differ.
bool Quote::operator==(const Quote &) const = default;
