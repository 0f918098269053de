#pragma once

#include "backend/server/http_types.h"
#include "backend/server/records.h"

#include "document_figures/document_figures.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace backend {

/// The money of a sold job, counted from its records as they are stored, the same whichever
/// route wrote them. A payment pays one record (`pays`): a quote (a deposit), an order or an
/// invoice. Its other links follow from that one: an invoice's order, an order's quote, and for
/// money paid toward a quote or an order, the invoice of the quote's live order it lands on.
/// The job's live order counts every payment that reaches it once; money paid toward a quote
/// with no live order waits on the quote for the order made from it.

/// What a payment pays.
enum class Pays { nothing, quote, order, invoice };

/// What the stored `payment` pays: its `pays`; for one kept before a payment named it, the most
/// particular of its links (an invoice it was placed on as a deposit is its quote's or order's).
Pays paysOf(const Json &payment);
/// The word `pays` keeps ("quote", "order", "invoice"); empty for nothing.
const char *paysWord(Pays pays);
/// The link that names what a payment pays ("quote_id", ...); empty for nothing.
const char *paysKey(Pays pays);

/// A record a job is looked up from: a quote, order, invoice, payment, payment plan or
/// instalment (its `collection`), as stored before or after a write.
struct JobSeed {
    std::string collection;
    Json record;
};

/// Where one payment's money is.
struct PlacedPayment {
    Json payment; // as stored
    Pays pays = Pays::nothing;
    std::optional<std::int64_t> own; // the record it pays, when it names one
    bool ownLive = false; // that record is stored and not in the trash
    std::optional<std::int64_t> quote;
    std::optional<std::int64_t> order; // the order it counts on, cancelled or not
    std::optional<std::int64_t> invoice; // the invoice it lands on
    documentfigures::Cents net = 0; // its amount less refunds; nothing pending or failed
    bool carried = false; // carried over from a quote it replaced

    [[nodiscard]] std::int64_t id() const;
};

/// The money of every job the seeds belong to: the quotes of their projects, the orders made of
/// those quotes, the invoices of those orders and every payment of them, as stored now.
class JobMoney {
public:
    JobMoney(Records &records, std::int64_t companyId, const std::vector<JobSeed> &seeds);

    [[nodiscard]] std::int64_t companyId() const { return _companyId; }
    [[nodiscard]] const std::map<std::int64_t, Json> &quotes() const { return _quotes; }
    [[nodiscard]] const std::map<std::int64_t, Json> &orders() const { return _orders; }
    [[nodiscard]] const std::map<std::int64_t, Json> &invoices() const { return _invoices; }
    /// Oldest first.
    [[nodiscard]] const std::vector<PlacedPayment> &payments() const { return _payments; }

    /// The quote's order that is not cancelled, the oldest of them.
    [[nodiscard]] std::optional<std::int64_t> liveOrderOf(std::int64_t quoteId) const;
    /// The order's invoices, oldest first.
    [[nodiscard]] std::vector<std::int64_t> invoicesOf(std::int64_t orderId) const;

    [[nodiscard]] documentfigures::Cents paidOnInvoice(std::int64_t invoiceId) const;
    [[nodiscard]] documentfigures::Cents paidOnOrder(std::int64_t orderId) const;
    /// What was paid on the order and its invoices, less what was paid toward its quote: that
    /// waits on the quote again once the order is cancelled, for the order made in its place.
    [[nodiscard]] documentfigures::Cents paidOnOrderItself(std::int64_t orderId) const;
    /// What was paid toward the quote and waits on it: nothing once it has a live order.
    [[nodiscard]] documentfigures::Cents waitingOnQuote(std::int64_t quoteId) const;
    /// The project's accepted quote, the sale money paid on the project is for.
    std::optional<Json> acceptedQuoteOf(
        Records &records, std::int64_t companyId, std::int64_t projectId);

    /// What the job sold with the quote took: its live order's money, else what waits on it.
    [[nodiscard]] documentfigures::Cents paidTowardQuote(std::int64_t quoteId) const;
    /// The payments the job sold with the quote took, oldest first.
    [[nodiscard]] std::vector<const PlacedPayment *> paymentsTowardQuote(
        std::int64_t quoteId) const;

    /// What the invoice keeps of its money: `total_paid`, `balance_due`, `credit_amount` (what
    /// is paid beyond its total), its status and `paid_at`.
    [[nodiscard]] Json invoiceFigures(const Json &invoice) const;
    /// What the order keeps: `payments`, `amount_paid`, `balance_due`, `credit_amount` and
    /// `payment_status`.
    [[nodiscard]] Json orderFigures(const Json &order) const;
    /// What the quote keeps: `deposit_paid` once what the job took covers the deposit it asks,
    /// and the day it was covered; nothing for a quote that asks none, whose deposit is paid as
    /// its deposit's action records one.
    [[nodiscard]] Json quoteFigures(const Json &quote) const;
    /// The payment's links as they follow from what it pays.
    [[nodiscard]] Json paymentLinks(const PlacedPayment &placed) const;

private:
    void load(const std::vector<JobSeed> &seeds);
    void place();
    void land(std::int64_t orderId);
    // What the payments `which` picks hold.
    template <typename Which> [[nodiscard]] documentfigures::Cents netOf(Which which) const;

    Records &_records;
    std::int64_t _companyId;
    std::map<std::int64_t, Json> _quotes;
    std::map<std::int64_t, Json> _orders;
    std::map<std::int64_t, Json> _invoices;
    std::vector<PlacedPayment> _payments;
};

/// The quote's order that is not cancelled, if it has one.
std::optional<Json> liveOrderOfQuote(
    Records &records, std::int64_t companyId, std::int64_t quoteId);

/// What the job sold with the quote took (`JobMoney::paidTowardQuote`), in the quote's money.
double paidTowardQuote(Records &records, std::int64_t companyId, std::int64_t quoteId);

/// What is still due of the deposit the quote asks for, by what the job sold with it took. Null
/// for a quote that asks none.
Json depositDueOf(Records &records, std::int64_t companyId, const Json &quote);

/// The payments of the job sold with the quote, each once and oldest first: what was paid toward
/// it, and what its live order and that order's invoices took.
std::vector<Json> paymentsOfQuote(Records &records, std::int64_t companyId, std::int64_t quoteId);

/// A payment's members as its write names what it pays: the most particular of the links
/// `given` names (`quote_id`, `order_id`, `invoice_id`) is what it pays, kept as `pays`; the
/// others it names must be of the same job (422 `invoice_of_another_order` or
/// `order_of_another_quote`). Naming none of them (`given` nulls them) it pays nothing. The
/// links that follow are derived when the write ends.
Json namingWhatItPays(Records &records, std::int64_t companyId, Json payment, const Json &given);

/// The payment as it is in the currency of what it pays (`pays`): that currency is kept on it,
/// and a payment naming another is refused (422) rather than counted as if it were.
Json inItsDocumentsCurrency(Records &records, std::int64_t companyId, Json payment);

/// A refusal of money the page words itself (422): the code, the member it is about, and the
/// figures (`number` read under `numberKey`, what is still `balance_due`, `currency`).
ApiError moneyRefusal(const char *code, const char *field, const SpokenText &message,
    const Json &document, const char *numberKey, double balance);

/// A refusal to let `document` go while it holds money (409), with what it holds
/// (`amount_paid`), its `number` read under `numberKey` and its `currency`.
ApiError heldMoneyRefusal(const char *code, const SpokenText &message, const Json &document,
    const char *numberKey, double paid);

/// Refuses (409 `order_has_payments`, with `amount_paid`, `number` and `currency`) to cancel or
/// delete `order` while money paid on it or its invoices is left: it is refunded or moved first.
/// What was paid toward its quote waits there for the order made in its place.
void requireNoMoneyOn(Records &records, std::int64_t companyId, const Json &order);

} // namespace backend
