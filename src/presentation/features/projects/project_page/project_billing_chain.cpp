/*
 * Turns a project's flat lists of quotes, orders, invoices and payments into the tree of the
 * billing card, and sums up what was paid and billed. The builder indexes children by parent id,
 * then descends from the quotes; orders, invoices and payments not reached that way become roots
 * in later passes. Sets of placed ids, shared by the passes, keep these from being placed twice,
 * so the order of the passes decides where a document lands. Nodes refer to documents by position
 * in the input lists, which must stay unchanged while the tree is in use.
 */
#include "presentation/features/projects/project_page/project_billing_chain.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using Kind = BillingNode::Kind;
using Step = BillingNode::Step;

// Amounts are doubles, so a remainder of up to 0.005 counts as settled: 0.004 is closed, 0.01 is
// open.
constexpr double kOpenAmountTolerance = 0.005;

// Lower ranks sort first in quotesByPriority(). The builder visits quotes in that order too, so an
// accepted quote has first claim on a payment that invoices of two quotes share.
int quoteRank(QuoteStatus status)
{
    switch (status) {
    case QuoteStatus::Accepted:
        return 0;
    case QuoteStatus::Sent:
        return 1;
    case QuoteStatus::Draft:
        return 2;
    case QuoteStatus::Rejected:
    case QuoteStatus::Expired:
    case QuoteStatus::Superseded:
        break;
    }
    // The closed statuses share one rank, so among them the quote number alone decides.
    return 3;
}

// slotNode() appends the anchor to this prefix: the invoice slot of order 42 gets the key
// slot:invoice:42. The quote prefix has no trailing colon because its slot comes with an empty
// anchor.
QString stepKey(Step step)
{
    switch (step) {
    case Step::quote:
        return u"slot:quote"_s;
    case Step::order:
        return u"slot:order:"_s;
    case Step::invoice:
        return u"slot:invoice:"_s;
    case Step::payment:
        return u"slot:payment:"_s;
    }
    return {};
}

// A slot has no document behind it, so its index stays -1 and its id repeats the key. The key
// depends on step and anchor alone, so a rebuilt tree gives the same missing step the same key.
BillingNode slotNode(Step step, const QString &anchor, bool active)
{
    BillingNode node;
    node.kind = Kind::slot;
    node.step = step;
    node.key = stepKey(step) + anchor;
    node.id = node.key;
    node.active = active;
    node.anchor = anchor;
    return node;
}

/// The road from `first` down to the payment, one slot under the other.
BillingNode missingChain(Step first, const QString &anchor, Step active,
    std::optional<double> outstanding = std::nullopt)
{
    // Built from the bottom up because children are stored by value: a slot changed after being
    // copied into its parent would not change in the tree. All slots share one anchor, and just
    // the step equal to `active` is marked; with Step::quote none of them is.
    BillingNode payment = slotNode(Step::payment, anchor, active == Step::payment);
    payment.outstanding = outstanding;
    if (first == Step::payment)
        return payment;
    BillingNode invoice = slotNode(Step::invoice, anchor, active == Step::invoice);
    invoice.children = { payment };
    if (first == Step::invoice)
        return invoice;
    BillingNode order = slotNode(Step::order, anchor, active == Step::order);
    order.children = { invoice };
    return order;
}

// The prefix keeps a quote and an order with equal ids apart in the tree, while node.id holds the
// plain document id.
BillingNode documentNode(Kind kind, const QString &prefix, const QString &id, int index)
{
    BillingNode node;
    node.kind = kind;
    node.key = prefix + id;
    node.id = id;
    node.index = index;
    return node;
}

/// One build: which documents already stand in the tree.
class ChainBuilder {
public:
    explicit ChainBuilder(const BillingDocuments &documents)
        : _documents(documents)
    {
        indexChildren();
    }

    QList<BillingNode> build()
    {
        QList<BillingNode> roots;
        for (const Quote &quote : quotesByPriority(_documents.quotes))
            roots.append(quoteNode(quote));
        for (int index = 0; index < _documents.orders.size(); ++index) {
            const Order &order = _documents.orders.at(index);
            // Skips orders already placed below a quote. What is left has no quote id, or one that
            // names no listed quote.
            if (_orders.contains(order.id))
                continue;
            _orders.insert(order.id);
            BillingNode node = documentNode(Kind::order, u"order:"_s, order.id, index);
            // No quote stands above this order, so there are no deposits to offer to its invoices.
            node.children = invoicesFor(order, std::nullopt);
            roots.append(node);
        }
        for (int index = 0; index < _documents.invoices.size(); ++index) {
            const Invoice &invoice = _documents.invoices.at(index);
            if (_invoices.contains(invoice.id))
                continue;
            _invoices.insert(invoice.id);
            roots.append(invoiceNode(index, paymentsFor(_paymentsOfInvoice.value(invoice.id))));
        }
        for (int index = 0; index < _documents.payments.size(); ++index) {
            const Payment &payment = _documents.payments.at(index);
            // What remains here points to no listed invoice and is no deposit of a listed quote.
            if (_payments.contains(payment.id))
                continue;
            _payments.insert(payment.id);
            roots.append(documentNode(Kind::payment, u"payment:"_s, payment.id, index));
        }
        if (roots.isEmpty()) {
            // An empty project shows the whole road of quote, order, invoice and payment slots,
            // with the quote slot alone active.
            BillingNode first = slotNode(Step::quote, {}, true);
            // slotNode() stored the empty text as an anchor; the first quote belongs to no
            // document, so the anchor has to be absent, not empty.
            first.anchor.reset();
            first.children = { missingChain(Step::order, u"new"_s, Step::quote) };
            roots.append(first);
        }
        return roots;
    }

private:
    /// Where the children of each document stand in the lists, in reply order, so that each
    /// document finds its own without reading every list again.
    void indexChildren()
    {
        for (int index = 0; index < _documents.orders.size(); ++index) {
            const Order &order = _documents.orders.at(index);
            if (order.quoteId)
                _ordersOfQuote[*order.quoteId].append(index);
        }
        for (int index = 0; index < _documents.invoices.size(); ++index) {
            const Invoice &invoice = _documents.invoices.at(index);
            if (invoice.orderId)
                _invoicesOfOrder[*invoice.orderId].append(index);
        }
        for (int index = 0; index < _documents.payments.size(); ++index) {
            const Payment &payment = _documents.payments.at(index);
            if (payment.invoiceId)
                _paymentsOfInvoice[*payment.invoiceId].append(index);
            // A payment may name two different invoices. It is indexed under both, and the invoice
            // placed first takes it; the comparison keeps an equal pair from adding the index
            // twice.
            if (payment.appliedToInvoiceId && payment.appliedToInvoiceId != payment.invoiceId)
                _paymentsOfInvoice[*payment.appliedToInvoiceId].append(index);
            // A deposit is paid to the quote alone, before any invoice.
            if (payment.quoteId && !payment.invoiceId && !payment.appliedToInvoiceId)
                _depositsOfQuote[*payment.quoteId].append(index);
        }
    }

    BillingNode quoteNode(const Quote &quote)
    {
        // quotesByPriority() returns a sorted copy, but the node needs the position in the input
        // list, so the quote is looked up there by id.
        const int index = int(std::find_if(_documents.quotes.begin(), _documents.quotes.end(),
                                  [&quote](const Quote &each) { return each.id == quote.id; })
            - _documents.quotes.begin());
        BillingNode node = documentNode(Kind::quote, u"quote:"_s, quote.id, index);
        // Orders must come first: their first placed invoice takes the quote's deposits. Only
        // deposits still unplaced, as when there is no invoice yet, end up directly under the
        // quote.
        node.children = ordersFor(quote);
        node.children.append(paymentsFor(_depositsOfQuote.value(quote.id)));
        return node;
    }

    QList<BillingNode> ordersFor(const Quote &quote)
    {
        QList<BillingNode> nodes;
        for (int index : _ordersOfQuote.value(quote.id)) {
            const Order &order = _documents.orders.at(index);
            if (_orders.contains(order.id))
                continue;
            _orders.insert(order.id);
            BillingNode node = documentNode(Kind::order, u"order:"_s, order.id, index);
            node.children = invoicesFor(order, quote.id);
            nodes.append(node);
        }
        if (!nodes.isEmpty())
            return nodes;
        // A closed quote without orders gets no slots, though its deposits can still stand below
        // it.
        if (quote.status == QuoteStatus::Superseded || quote.status == QuoteStatus::Rejected
            || quote.status == QuoteStatus::Expired)
            return {};
        // Only an accepted quote makes the order slot active. For a sent or draft quote the order,
        // invoice and payment slots all show inactive, as the road still waits at the quote.
        return { missingChain(Step::order, quote.id,
            quote.status == QuoteStatus::Accepted ? Step::order : Step::quote) };
    }

    QList<BillingNode> invoicesFor(const Order &order, const std::optional<QString> &depositQuote)
    {
        // Warnings do not count as invoices of the order. That is why a flag is kept instead of
        // testing `nodes` for emptiness: with a warning alone, the invoice slot still follows
        // unless the order is cancelled.
        QList<BillingNode> nodes = supersededWarnings(order);
        bool anyInvoice = false;
        for (int index : _invoicesOfOrder.value(order.id)) {
            const Invoice &invoice = _documents.invoices.at(index);
            if (_invoices.contains(invoice.id))
                continue;
            _invoices.insert(invoice.id);
            anyInvoice = true;
            QList<int> payments = _paymentsOfInvoice.value(invoice.id);
            // The deposits are offered to each invoice, but paymentsFor() marks what it places, so
            // with invoices 1 and 2 a deposit lands under 1 and is skipped for 2.
            if (depositQuote)
                payments.append(_depositsOfQuote.value(*depositQuote));
            nodes.append(invoiceNode(index, paymentsFor(std::move(payments))));
        }
        if (anyInvoice)
            return nodes;
        if (order.status == OrderStatus::Cancelled)
            return {};
        nodes.append(missingChain(Step::invoice, order.id, Step::invoice));
        return nodes;
    }

    /// The payments at `candidates` not yet in the tree, newest first, in reply order within a
    /// day.
    QList<BillingNode> paymentsFor(QList<int> candidates)
    {
        // Candidates may join an invoice's payments with deposits. Sorting the indexes restores
        // reply order and brings equal ones together for unique(): 4, 1, 4 becomes 1, 4.
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        QList<int> chosen;
        for (int index : candidates) {
            if (!_payments.contains(_documents.payments.at(index).id))
                chosen.append(index);
        }
        // The operands are swapped to put later dates first; stability keeps equal dates in index
        // order.
        std::stable_sort(chosen.begin(), chosen.end(), [this](int a, int b) {
            return _documents.payments.at(b).paymentDate.isBefore(
                _documents.payments.at(a).paymentDate);
        });
        QList<BillingNode> nodes;
        for (int index : chosen) {
            const Payment &payment = _documents.payments.at(index);
            _payments.insert(payment.id);
            nodes.append(documentNode(Kind::payment, u"payment:"_s, payment.id, index));
        }
        return nodes;
    }

    BillingNode invoiceNode(int index, QList<BillingNode> payments)
    {
        const Invoice &invoice = _documents.invoices.at(index);
        BillingNode node = documentNode(Kind::invoice, u"invoice:"_s, invoice.id, index);
        node.children = std::move(payments);
        // The slot follows the payments already made and asks for the rest: a balance due of 300
        // gives a slot for 300, one of 0.004 gives none.
        if (invoiceOpenForPayment(invoice))
            node.children.append(missingChain(
                Step::payment, invoice.id, Step::payment, invoiceOutstanding(invoice)));
        return node;
    }

    QList<BillingNode> supersededWarnings(const Order &order) const
    {
        // An order without a quote id finds nothing here, as an empty optional never equals an id.
        const auto quote = std::find_if(_documents.quotes.begin(), _documents.quotes.end(),
            [&order](const Quote &each) { return order.quoteId == each.id; });
        if (quote == _documents.quotes.end() || quote->status != QuoteStatus::Accepted)
            return {};
        // Walks the supersededById links backwards from the accepted quote: if A was superseded by
        // B and B by C, starting at C finds B, then A. The membership checks also end the walk if
        // the links form a ring.
        QSet<QString> predecessors;
        QList<QString> work { quote->id };
        while (!work.isEmpty()) {
            const QString current = work.takeFirst();
            for (const Quote &each : _documents.quotes) {
                if (each.supersededById == current && !predecessors.contains(each.id)
                    && each.id != quote->id) {
                    predecessors.insert(each.id);
                    work.append(each.id);
                }
            }
        }
        QSet<QString> predecessorOrders;
        for (const Order &each : _documents.orders) {
            if (each.quoteId && predecessors.contains(*each.quoteId))
                predecessorOrders.insert(each.id);
        }
        QList<BillingNode> warnings;
        for (int index = 0; index < _documents.invoices.size(); ++index) {
            const Invoice &invoice = _documents.invoices.at(index);
            if (invoice.status == InvoiceStatus::Paid || !invoiceOpenForPayment(invoice)
                || !invoice.orderId || !predecessorOrders.contains(*invoice.orderId))
                continue;
            // The warning points at the invoice without marking it as placed, so the invoice still
            // gets its own node elsewhere in the tree.
            BillingNode warning;
            warning.kind = Kind::supersededInvoice;
            // Two orders of the accepted quote can warn about the same invoice, so the key needs
            // the order id as well to stay distinct.
            warning.key = u"superseded-invoice-warning:"_s + order.id + u":"_s + invoice.id;
            warning.id = u"superseded-invoice-warning:"_s + invoice.id;
            warning.index = index;
            warning.warningOrderId = *invoice.orderId;
            warnings.append(warning);
        }
        return warnings;
    }

    // Held by reference, so the lists must outlive the builder.
    const BillingDocuments &_documents;
    QSet<QString> _orders;
    QSet<QString> _invoices;
    QSet<QString> _payments;
    QHash<QString, QList<int>> _ordersOfQuote;
    QHash<QString, QList<int>> _invoicesOfOrder;
    QHash<QString, QList<int>> _paymentsOfInvoice;
    QHash<QString, QList<int>> _depositsOfQuote;
};

} // namespace

double invoiceOutstanding(const Invoice &invoice)
{
    return invoice.status == InvoiceStatus::Cancelled ? 0 : invoice.balanceDue();
}

// The comparison also closes an overpaid invoice, whose balance is below zero, and a cancelled
// one, whose outstanding amount is 0.
bool invoiceOpenForPayment(const Invoice &invoice)
{
    return invoiceOutstanding(invoice) > kOpenAmountTolerance;
}

QList<Quote> quotesByPriority(QList<Quote> quotes)
{
    std::stable_sort(quotes.begin(), quotes.end(), [](const Quote &a, const Quote &b) {
        const int rankA = quoteRank(a.status);
        const int rankB = quoteRank(b.status);
        if (rankA != rankB)
            return rankA < rankB;
        // Numbers compare as text, and a quote without one counts as empty text, which puts it
        // last in its rank.
        return a.number.value_or(QString()) > b.number.value_or(QString());
    });
    return quotes;
}

QList<BillingNode> buildBillingChain(const BillingDocuments &documents)
{
    return ChainBuilder(documents).build();
}

double billedFromInvoices(const QList<Invoice> &invoices)
{
    double loose = 0;
    QHash<QString, std::pair<double, double>> byOrder; // sum of totals, largest order total
    for (const Invoice &invoice : invoices) {
        if (!invoice.orderId) {
            loose += invoice.total;
            continue;
        }
        // A new order starts with both figures at zero, and the binding is a reference, so the
        // additions land in the hash.
        auto &[sum, orderTotal] = byOrder[*invoice.orderId];
        sum += invoice.total;
        if (invoice.parentOrderTotal && *invoice.parentOrderTotal > orderTotal)
            orderTotal = *invoice.parentOrderTotal;
    }
    double billed = loose;
    // Invoices of 300 and 200 on an order of 1000 bill 1000; invoices of 700 and 600 bill their
    // sum, 1300. Each order is weighed alone, so an excess on one does not offset another.
    for (const auto &[sum, orderTotal] : std::as_const(byOrder))
        billed += std::max(sum, orderTotal);
    return billed;
}

BillingTotals billingTotals(const BillingDocuments &documents)
{
    BillingTotals totals;
    // Payments in other statuses add nothing. A partly refunded payment of 500 with 120 returned
    // counts as 380.
    for (const Payment &payment : documents.payments) {
        if (payment.status == PaymentStatus::Completed)
            totals.paid += payment.amount;
        else if (payment.status == PaymentStatus::PartiallyRefunded)
            totals.paid += payment.amount - payment.refundedAmount;
    }
    QList<Invoice> billedInvoices;
    for (const Invoice &invoice : documents.invoices) {
        if (invoice.status != InvoiceStatus::Cancelled)
            billedInvoices.append(invoice);
    }
    // A single invoice that is not cancelled leaves the orders out of the sum. Cancelled ones are
    // filtered out beforehand, so a project with no others falls back to its orders.
    if (!billedInvoices.isEmpty()) {
        totals.billed = billedFromInvoices(billedInvoices);
        return totals;
    }
    for (const Order &order : documents.orders) {
        if (order.status != OrderStatus::Cancelled)
            totals.billed += order.total;
    }
    return totals;
}
