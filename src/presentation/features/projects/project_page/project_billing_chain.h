#pragma once

#include "data/models/billing/invoice.h"
#include "data/models/billing/payment.h"
#include "data/models/quotes/order.h"
#include "data/models/quotes/quote.h"

#include <QList>
#include <QString>

#include <optional>

/// One node of a project's billing tree: a document, a slot for a missing step of the road from
/// quote to payment, or a warning about an open invoice of a superseded quote.
struct BillingNode {
    enum class Kind { quote, order, invoice, payment, slot, supersededInvoice };
    /// The road's steps; a slot stands for one of them.
    enum class Step { quote, order, invoice, payment };

    Kind kind = Kind::slot;
    QString key; // the node's identity in the tree, kept by the card for collapsing
    QString id; // the document's id; for a slot its key
    int index = -1; // the document in its input list; for a warning the open invoice
    Step step = Step::quote;
    bool active = false;
    std::optional<double> outstanding; // what a payment slot asks for
    std::optional<QString> anchor; // the quote, order or invoice a slot belongs to
    QString warningOrderId; // the superseded quote's order holding the open invoice
    QList<BillingNode> children;

    [[nodiscard]] bool paginated() const { return kind == Kind::invoice; }
    [[nodiscard]] bool placeholder() const
    {
        return kind == Kind::slot || kind == Kind::supersededInvoice;
    }
};

/// The project's documents as they stand in the tree, in the order the backend delivered them.
struct BillingDocuments {
    QList<Quote> quotes;
    QList<Order> orders;
    QList<Invoice> invoices;
    QList<Payment> payments;
};

/// What an invoice still owes; a cancelled invoice owes nothing.
double invoiceOutstanding(const Invoice &invoice);
/// Whether a payment may still be recorded against the invoice.
bool invoiceOpenForPayment(const Invoice &invoice);
/// Each quote with its orders, each order with its invoices, each invoice with its payments;
/// documents without a known parent become roots of their own, and a project without any gets
/// the slot of its first quote.
QList<BillingNode> buildBillingChain(const BillingDocuments &documents);
/// Accepted first, then sent, then drafts, then the rest; by number, descending, within a rank.
QList<Quote> quotesByPriority(QList<Quote> quotes);

/// The amount the invoices bill: per order the larger of their totals and the order total they
/// carry; invoices without an order add their total.
double billedFromInvoices(const QList<Invoice> &invoices);

/// The figures above the tree.
struct BillingTotals {
    double paid = 0;
    double billed = 0;
    /// Billed less paid; below zero the client has credit on file.
    [[nodiscard]] double balance() const { return billed - paid; }
};

/// Paid counts completed payments and the kept part of partly refunded ones; billed counts the
/// invoices not cancelled, else the orders not cancelled.
BillingTotals billingTotals(const BillingDocuments &documents);
