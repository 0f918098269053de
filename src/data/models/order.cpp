/*
 * Holds the display colours and icons of order states and converts quotes, payments and order
 * figures. The display functions use the enumerator's value as an index into a constant array, so
 * the arrays and the enumerations must keep the same order. Each record type has one field table,
 * built on first use, that drives its reading, writing, text form and hash together; a change to a
 * table changes all four.
 */
#include "data/models/order.h"

#include "core/utils/record_fields.h"

using namespace Qt::StringLiterals;
using jsonio::Json;

namespace {

// The display members of each state, in the order of its enumeration.
constexpr std::array<quint32, 4> kOrderStatusColors { 0xFF2196F3, 0xFF3B6E4D, 0xFFA63A2B,
    0xFF8F5E0F };
// Shares its positions with the icons below: position 0 pairs 0xFFA63A2B with "money_off", and
// position 2 pairs 0xFF3B6E4D with "check_circle". Reorder both arrays together or a state shows
// the wrong pair.
constexpr std::array<quint32, 4> kOrderPaymentStatusColors { 0xFFA63A2B, 0xFF8F5E0F, 0xFF3B6E4D,
    0xFF9C27B0 };
constexpr std::array<const char *, 4> kOrderPaymentStatusIcons { "money_off", "payments",
    "check_circle", "undo" };
// The first and last states share one colour, so the colour alone does not tell them apart.
constexpr std::array<quint32, 4> kQuickBooksStatusColors { 0xFF9E9E9E, 0xFF3B6E4D, 0xFF8F5E0F,
    0xFF9E9E9E };

const auto &quoteSummaryFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = QuoteSummary;
    // A quote without a status reads as "draft" and one without a currency as "USD". Subtotal, tax
    // and total use the reader that falls back to zero; the two deposit figures use the one
    // without that fallback, so no deposit figure is made up as 0.
    static const auto fields = describe("QuoteSummary", field("id", &R::id, readString),
        field("number", &R::number, readOptionalString),
        field("status", &R::status, readStringOr, u"draft"_s),
        field("currency", &R::currency, readStringOr, u"USD"_s),
        lenientField("subtotal", &R::subtotal, readLenientRealOrZero),
        lenientField("tax", &R::tax, readLenientRealOrZero),
        lenientField("total", &R::total, readLenientRealOrZero),
        field("valid_until", &R::validUntil, readOptionalDateTime),
        field("sent_at", &R::sentAt, readOptionalDateTime),
        field("accepted_at", &R::acceptedAt, readOptionalDateTime),
        field("created_at", &R::createdAt, readOptionalDateTime),
        field("deposit_required", &R::depositRequired, readBoolOr, false),
        field("deposit_paid", &R::depositPaid, readBoolOr, false),
        lenientField("deposit_percentage", &R::depositPercentage, readLenientReal),
        lenientField("deposit_amount", &R::depositAmount, readLenientReal));
    return fields;
}

const auto &paymentRecordFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = PaymentRecord;
    // The date and the recording time stay as text, unlike the quote's times, which are parsed. A
    // payment without a method reads as "cash". The last field gets its name by hand because its
    // key has no underscore inside "quickbooks" to mark the capital B.
    static const auto fields = describe("PaymentRecord", field("id", &R::id, readString),
        lenientField("amount", &R::amount, readLenientRealOrZero),
        field("method", &R::method, readStringOr, u"cash"_s),
        field("reference", &R::reference, readOptionalString), field("date", &R::date, readString),
        field("recorded_at", &R::recordedAt, readOptionalString),
        field("is_deposit", &R::isDeposit, readBoolOr, false),
        field("installment_number", &R::installmentNumber, readOptionalInt),
        field("via_quickbooks", &R::viaQuickBooks, readBoolOr, false).named("viaQuickBooks"));
    return fields;
}

const auto &orderMonthStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderMonthStats;
    static const auto fields
        = describe("OrderMonthStats", field("orders", &R::orders, readIntOr, 0),
            lenientField("revenue", &R::revenue, readLenientRealOrZero));
    return fields;
}

const auto &orderStatsFields()
{
    using namespace jsonio;
    using namespace recordfields;
    using R = OrderStats;
    // The counts and sums fall back to zero, but this month's figures are an optional record, so a
    // missing month stays distinct from a month with no orders.
    static const auto fields
        = describe("OrderStats", field("total_orders", &R::totalOrders, readIntOr, 0),
            lenientField("total_revenue", &R::totalRevenue, readLenientRealOrZero),
            field("unpaid_count", &R::unpaidCount, readIntOr, 0),
            lenientField("unpaid_amount", &R::unpaidAmount, readLenientRealOrZero),
            field("needs_export", &R::needsExport, readIntOr, 0),
            field("needs_attention", &R::needsAttention, readIntOr, 0),
            field("this_month", &R::thisMonth, readOptionalRecord<OrderMonthStats>));
    return fields;
}

} // namespace

quint32 orderStatusColor(OrderStatus status)
{
    // The bounds-checked at() throws std::out_of_range for a value past the last entry, where
    // plain indexing would be undefined behaviour. A state added to the enumeration therefore
    // needs its colour in the array first. The enumerator with value 1 gives 0xFF3B6E4D.
    return kOrderStatusColors.at(std::size_t(status));
}

quint32 orderPaymentStatusColor(OrderPaymentStatus status)
{
    return kOrderPaymentStatusColors.at(std::size_t(status));
}

QString orderPaymentStatusIcon(OrderPaymentStatus status)
{
    // Returns the icon's name, not an image; the names are plain ASCII, so the Latin-1 conversion
    // keeps them exact.
    return QString::fromLatin1(kOrderPaymentStatusIcons.at(std::size_t(status)));
}

quint32 quickBooksStatusColor(QuickBooksStatus status)
{
    return kQuickBooksStatusColors.at(std::size_t(status));
}

std::optional<quint32> orderPaymentStatusColorOf(QStringView status)
{
    // Walks the wire names and hands the first match to the colour lookup above. The comparison is
    // exact and case-sensitive, so "Paid" would not match a name spelled "paid". An unknown status
    // gives no colour, and the caller has to choose its own fallback.
    for (const auto &name : kOrderPaymentStatusNames) {
        if (status == QLatin1StringView(name.wire))
            return orderPaymentStatusColor(name.value);
    }
    return std::nullopt;
}

QuoteSummary QuoteSummary::fromJson(const Json &json)
{
    jsonio::requireObject(json, "quote summary");
    return recordfields::readFields(json, quoteSummaryFields());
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
    // Passes on the caller's seed, as Qt's hash containers expect. The hash covers the fields in
    // the table, so changing one of them on a value already used as a key would make it
    // unfindable.
    return recordfields::hashFields(value, seed, quoteSummaryFields());
}

PaymentRecord PaymentRecord::fromJson(const Json &json)
{
    jsonio::requireObject(json, "payment");
    return recordfields::readFields(json, paymentRecordFields());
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

OrderMonthStats OrderMonthStats::fromJson(const Json &json)
{
    jsonio::requireObject(json, "month figures");
    // Also the entry point for month figures on their own, outside an OrderStats.
    return recordfields::readFields(json, orderMonthStatsFields());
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
    jsonio::requireObject(json, "order figures");
    return recordfields::readFields(json, orderStatsFields());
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
