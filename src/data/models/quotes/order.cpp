/*
 * Maps orders, their quote summaries, payments and order figures to and from JSON, and answers
 * what may be invoiced or paid next. Each record type has one field table that ties JSON keys to
 * members, and its reading, writing, text and hash all go through that table. The tables have
 * deduced return types, so they must stand above the methods that use them. The invoice questions
 * build on one another: the related invoices are picked, cancelled ones are dropped, and the rest
 * decide the answer. The display lookups index fixed arrays by enumerator value.
 */
#include "data/models/quotes/order.h"

#include "core/utils/record_fields.h"
#include "data/models/billing/billing_read.h"
#include "data/models/shared_reading.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The display members of each state, in the order of its enumeration.
constexpr std::array<quint32, 4> kOrderStatusColors { 0xFF2196F3, 0xFF3B6E4D, 0xFFA63A2B,
    0xFF8F5E0F };
// Looked up by the enumerator's number, so the entries must keep the order of OrderPaymentStatus:
// Unpaid is 0 and gets 0xFFA63A2B, Refunded is 3 and gets 0xFF9C27B0. Reordering the enumeration
// alone still compiles but gives states each other's colours.
constexpr std::array<quint32, 4> kOrderPaymentStatusColors { 0xFFA63A2B, 0xFF8F5E0F, 0xFF3B6E4D,
    0xFF9C27B0 };
// Held as C strings so that the array can be constexpr; the QString is made at lookup.
constexpr std::array<const char *, 4> kOrderPaymentStatusIcons { "money_off", "payments",
    "check_circle", "undo" };
// NotExported and Disabled share one grey, so the colour alone does not tell them apart.
constexpr std::array<quint32, 4> kQuickBooksStatusColors { 0xFF9E9E9E, 0xFF3B6E4D, 0xFF8F5E0F,
    0xFF9E9E9E };

// The table is a function-local static: it is built on the first call, and concurrent first
// callers wait until it is complete. A member added to the struct needs an entry here as well, or
// it takes part in operator== without its key being read or written.
const auto &quoteSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteSummary;
    // The fallbacks "draft" and "USD" repeat the initialisers in the struct; change both together,
    // or a default-built summary and one read through the fallback will differ. The price amounts
    // are plain doubles that fall back to 0, while the deposit amounts are optional, so that "not
    // stated" stays distinct from a deposit of 0.
    static const auto fields = describe("QuoteSummary", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString),
        field("status", &R::status, readStringOr, u"draft"_s),
        field("currency", &R::currency, readStringOr, u"USD"_s),
        lenientField("subtotal", &R::subtotal, readLenientRealOrZero, numbers::records),
        lenientField("tax", &R::tax, readLenientRealOrZero, numbers::records),
        lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
        field("valid_until", &R::validUntil, readOptionalDateTime),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("accepted_at", &R::acceptedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("deposit_required", &R::depositRequired, readBoolOr, false),
        field("deposit_paid", &R::depositPaid, readBoolOr, false),
        lenientField(
            "deposit_percentage", &R::depositPercentage, readLenientReal, numbers::records),
        lenientField("deposit_amount", &R::depositAmount, readLenientReal, numbers::records),
        lenientField("deposit_due", &R::depositDue, readLenientReal, numbers::records));
    return fields;
}

const auto &paymentRecordFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentRecord;
    // The id and the date go through readString, which is given no fallback here, while the method
    // falls back to "cash" as in the struct. The date stays text, so code that needs to compare or
    // sort by it has to parse it first.
    static const auto fields = describe("PaymentRecord", field("id", &R::id, readString),
        lenientField("amount", &R::amount, readLenientRealOrZero, numbers::records),
        field("method", &R::method, readStringOr, u"cash"_s),
        field("reference", &R::reference, readOptionalString), field("date", &R::date, readString),
        field("recorded_at", &R::recordedAt, readOptionalString),
        field("is_deposit", &R::isDeposit, readBoolOr, false),
        field("installment_number", &R::installmentNumber, readOptionalInt),
        field("via_quickbooks", &R::viaQuickBooks, readBoolOr, false).named("viaQuickBooks"));
    return fields;
}

// Amounts within a cent count as equal: an order is fully invoiced, an invoice fully paid.
constexpr double kMoneyTolerance = 0.01;

// Ties the whole order to its JSON, embedded records included. The reader chosen for a field must
// suit the member's type: readers with a fallback fill plain members, the optional ones fill
// std::optional, so absence survives only in the latter.
const auto &orderFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = Order;
    // The payment, QuickBooks and order states name a default enumerator, which must match the
    // struct's initialisers. The two commission enumerations name none, since their members are
    // optional. Two keys carry invoices, "invoice" for a single one and "invoices" for the list;
    // relatedInvoices() settles which is used. The key "quote" fills quoteSummary, so the member's
    // name is not the JSON key.
    static const auto fields = describe("Order", field("id", &R::id, readString),
        field("company_id", &R::companyId, readString),
        field("created_by", &R::createdBy, readOptionalInt),
        field("project_id", &R::projectId, readString),
        field("quote_id", &R::quoteId, readOptionalString),
        field("number", &R::number, readOptionalString),
        field("name", &R::name, readOptionalString),
        field("currency", &R::currency, readStringOr, u"USD"_s),
        lenientField("subtotal", &R::subtotal, readLenientRealOrZero, numbers::records),
        lenientField("tax", &R::tax, readLenientRealOrZero, numbers::records),
        lenientField(
            "discount_amount", &R::discountAmount, readLenientRealOrZero, numbers::records),
        lenientField("total", &R::total, readLenientRealOrZero, numbers::records),
        enumField("payment_status", &R::paymentStatus,
            enumNames("OrderPaymentStatus", kOrderPaymentStatusNames), OrderPaymentStatus::Unpaid),
        lenientField("amount_paid", &R::amountPaid, readLenientRealOrZero, numbers::records),
        lenientField("balance_due", &R::balanceDue, readLenientRealOrZero, numbers::records),
        field("payment_due_date", &R::paymentDueDate, readOptionalDateTime),
        field("payments", &R::payments, readOptionalRecordList<PaymentRecord>),
        field("quote_deposit_payment", &R::quoteDepositPayment,
            readOptionalRecord<QuoteDepositPayment>),
        enumField("quickbooks_status", &R::quickbooksStatus,
            enumNames("QuickBooksStatus", kQuickBooksStatusNames), QuickBooksStatus::NotExported),
        field("quickbooks_id", &R::quickbooksId, readOptionalString),
        field("quickbooks_exported_at", &R::quickbooksExportedAt, readOptionalDateTime),
        field("quickbooks_error", &R::quickbooksError, readOptionalString),
        field("sale_date", &R::saleDate, readOptionalDateTime),
        field("price_list", &R::priceList, readOptionalString),
        field("salesperson", &R::salesperson, readOptionalString),
        field("line_items", &R::lineItems, readOptionalObjectList),
        lenientField("sqft", &R::sqft, readLenientReal, numbers::records),
        field("notes", &R::notes, readOptionalString),
        field("po_number", &R::poNumber, readOptionalString),
        field("drawing_snapshot", &R::drawingSnapshot, readOptionalObject),
        field("lead_name", &R::leadName, readOptionalString),
        field("account_name", &R::accountName, readOptionalString),
        field("bill_to_type", &R::billToType, readStringOr, u"client"_s),
        field("bill_to_account_id", &R::billToAccountId, readOptionalString),
        field("bill_to_account", &R::billToAccount, readOptionalObject),
        field("payment_terms", &R::paymentTerms, readOptionalString),
        field("deposit_required", &R::depositRequired, readBoolOr, false),
        lenientField(
            "deposit_percentage", &R::depositPercentage, readLenientReal, numbers::records),
        lenientField("deposit_amount", &R::depositAmount, readLenientReal, numbers::records),
        field("installments_count", &R::installmentsCount, readOptionalInt),
        field("tax_allocation_strategy", &R::taxAllocationStrategy, readOptionalString),
        field("effective_tax_allocation_strategy", &R::effectiveTaxAllocationStrategy,
            readOptionalString),
        field("invoice_display_mode", &R::invoiceDisplayMode, readOptionalString),
        enumField(
            "status", &R::status, enumNames("OrderStatus", kOrderStatusNames), OrderStatus::Active),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("updated_at", &R::updatedAt, readOptionalDateTime),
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
        field("quote", &R::quoteSummary, readOptionalRecord<QuoteSummary>).named("quoteSummary"),
        field("invoice", &R::invoice, readOptionalRecord<Invoice>),
        field("invoices", &R::invoices, readRecordList<Invoice>),
        field("creator", &R::creator, readSharedRecord<User>));
    return fields;
}

const auto &orderMonthStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderMonthStats;
    // Both figures fall back to 0, so a month without a stated count reads the same as a month
    // without orders.
    static const auto fields
        = describe("OrderMonthStats", field("orders", &R::orders, readIntOr, 0),
            lenientField("revenue", &R::revenue, readLenientRealOrZero, numbers::records));
    return fields;
}

const auto &orderStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderStats;
    // The month's figures are an optional record: a reply without them leaves thisMonth empty
    // instead of showing a month of zeros. The company-wide counts and amounts are plain members
    // and fall back to 0.
    static const auto fields = describe("OrderStats",
        field("total_orders", &R::totalOrders, readIntOr, 0),
        lenientField("total_revenue", &R::totalRevenue, readLenientRealOrZero, numbers::records),
        field("unpaid_count", &R::unpaidCount, readIntOr, 0),
        lenientField("unpaid_amount", &R::unpaidAmount, readLenientRealOrZero, numbers::records),
        field("needs_export", &R::needsExport, readIntOr, 0),
        field("needs_attention", &R::needsAttention, readIntOr, 0),
        field("this_month", &R::thisMonth, readOptionalRecord<OrderMonthStats>));
    return fields;
}

} // namespace

quint32 orderStatusColor(OrderStatus status)
{
    // The array's at() checks the index, so a value cast from outside the enumeration throws
    // std::out_of_range instead of reading past the end. A fifth state needs a fifth entry here
    // for the same reason.
    return kOrderStatusColors.at(std::size_t(status));
}

quint32 orderPaymentStatusColor(OrderPaymentStatus status)
{
    return kOrderPaymentStatusColors.at(std::size_t(status));
}

QString orderPaymentStatusIcon(OrderPaymentStatus status)
{
    // Shares its index with the payment colours, so Partial, number 1, gives "payments" beside
    // 0xFF8F5E0F.
    return QString::fromLatin1(kOrderPaymentStatusIcons.at(std::size_t(status)));
}

quint32 quickBooksStatusColor(QuickBooksStatus status)
{
    return kQuickBooksStatusColors.at(std::size_t(status));
}

// Finds the state by its wire name and then takes the colour from the same array as the
// enumeration does, so text and enumeration cannot disagree. "paid" gives 0xFF3B6E4D; "Paid" or an
// empty text gives nothing, as the comparison is case-sensitive.
std::optional<quint32> orderPaymentStatusColorOf(QStringView status)
{
    for (const auto &name : kOrderPaymentStatusNames) {
        if (status == QLatin1StringView(name.wire))
            return orderPaymentStatusColor(name.value);
    }
    return std::nullopt;
}

QuoteSummary QuoteSummary::fromJson(const Json &json)
{
    // Reads through the billing helper, as the other records here do, while writing goes to
    // recordfields directly; both take the same table.
    return billingread::readNamed(json, quoteSummaryFields());
}

Json QuoteSummary::toJson() const
{
    return recordfields::writeFields(*this, quoteSummaryFields());
}

QString QuoteSummary::toText() const
{
    return recordfields::textFields(*this, quoteSummaryFields());
}

std::size_t qHash(const QuoteSummary &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, quoteSummaryFields());
}

PaymentRecord PaymentRecord::fromJson(const Json &json)
{
    return billingread::readNamed(json, paymentRecordFields());
}

Json PaymentRecord::toJson() const
{
    return recordfields::writeFields(*this, paymentRecordFields());
}

QString PaymentRecord::toText() const
{
    return recordfields::textFields(*this, paymentRecordFields());
}

std::size_t qHash(const PaymentRecord &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, paymentRecordFields());
}

// The list wins as a whole and is never merged with the single invoice. If it holds just one
// cancelled invoice, that one is returned and `invoice` is not consulted, so activeInvoices() is
// then empty.
QList<Invoice> Order::relatedInvoices() const
{
    if (!invoices.isEmpty())
        return invoices;
    // Tested before it is dereferenced, as an order need not embed an invoice.
    if (invoice)
        return { *invoice };
    return {};
}

QList<Invoice> Order::activeInvoices() const
{
    QList<Invoice> active;
    for (const Invoice &one : relatedInvoices()) {
        // Paid invoices stay in: they still count towards what has been invoiced.
        if (one.status != InvoiceStatus::Cancelled)
            active.append(one);
    }
    return active;
}

bool Order::isMultiInvoiceBilling() const
{
    // The effective strategy takes precedence whenever it is present, even if the order's own one
    // says otherwise; the order's own is only the fallback.
    const auto strategy
        = effectiveTaxAllocationStrategy ? effectiveTaxAllocationStrategy : taxAllocationStrategy;
    // With neither strategy present the optional is empty, which compares unequal to any text, so
    // the order counts as billed the ordinary way.
    return strategy == u"last_invoice"_s;
}

// Cancelled invoices do not count, so cancelling one makes room for a new one. In multi-invoice
// billing any active invoice, paid or not, rules out another; otherwise the invoiced sum decides.
bool Order::canCreateInvoice() const
{
    const QList<Invoice> active = activeInvoices();
    if (isMultiInvoiceBilling())
        return active.isEmpty();
    double invoiced = 0;
    for (const Invoice &one : active)
        invoiced += one.total;
    // With a total of 100 the limit is 99.99: 99.98 invoiced still allows another invoice, 99.995
    // does not. The margin absorbs rounding in sums of doubles. An order with a total of 0 allows
    // none, as 0 is not below -0.01.
    return invoiced < total - kMoneyTolerance;
}

std::optional<Invoice> Order::unpaidInvoiceForPayment() const
{
    for (const Invoice &one : activeInvoices()) {
        // Both tests are needed: the status excludes invoices marked paid whatever their balance,
        // and the balance excludes those with only a rounding remainder. A balance of 0.02
        // qualifies, 0.005 does not. The caller gets a copy, so changing it leaves the order as it
        // was.
        if (one.status != InvoiceStatus::Paid && one.balanceDue() > kMoneyTolerance)
            return one;
    }
    return std::nullopt;
}

Order Order::fromJson(const Json &json)
{
    return billingread::readNamed(json, orderFields());
}

Json Order::toJson() const
{
    return recordfields::writeFields(*this, orderFields());
}

QString Order::toText() const
{
    return recordfields::textFields(*this, orderFields());
}

// Must agree with operator==: equal orders have to give equal hashes, or lookups in a QHash or
// QSet miss them.
std::size_t qHash(const Order &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderFields());
}

OrderMonthStats OrderMonthStats::fromJson(const Json &json)
{
    return billingread::readNamed(json, orderMonthStatsFields());
}

Json OrderMonthStats::toJson() const
{
    return recordfields::writeFields(*this, orderMonthStatsFields());
}

QString OrderMonthStats::toText() const
{
    return recordfields::textFields(*this, orderMonthStatsFields());
}

std::size_t qHash(const OrderMonthStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderMonthStatsFields());
}

OrderStats OrderStats::fromJson(const Json &json)
{
    // The month's figures are read along with the rest, through their entry in the table.
    return billingread::readNamed(json, orderStatsFields());
}

Json OrderStats::toJson() const
{
    return recordfields::writeFields(*this, orderStatsFields());
}

QString OrderStats::toText() const
{
    return recordfields::textFields(*this, orderStatsFields());
}

std::size_t qHash(const OrderStats &value, std::size_t seed)
{
    return recordfields::hashFields(value, seed, orderStatsFields());
}
