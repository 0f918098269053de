#pragma once

#include <QList>
#include <QString>

#include <optional>

struct Contract;
struct OrderFromQuote;
struct Quote;

/// What an order made from a quote will carry, as the confirmation shows it.
struct OrderTerms {
    QString paymentTerms;
    bool depositRequired = false;
    double depositPercentage = 50;
    qint64 installmentsCount = 2;
    /// While a deposit is required: the stored amount, else the share of the subtotal.
    std::optional<double> depositAmount;
    /// What was paid on the quote and not yet taken by an order, once its deposit is paid.
    double depositReceived = 0;
    bool depositPaid = false;
    /// What is still due of the deposit, as the backend counts it; none when it does not say.
    std::optional<double> depositDue;
    bool deferInvoice = false;

    bool operator==(const OrderTerms &) const = default;
};

/// The terms of the order of `quote`, the company deferring invoices until completion or not.
[[nodiscard]] OrderTerms orderTermsOf(const Quote &quote, bool deferInvoice);

/// Part of the deposit is recorded and the rest still due.
[[nodiscard]] bool depositPaidInPart(const OrderTerms &terms);

/// The request that makes the order; the instalment count only for instalments.
[[nodiscard]] OrderFromQuote orderRequestOf(const OrderTerms &terms, bool skipContract);

/// What stays to pay once the received deposit is applied, between 0 and the total.
[[nodiscard]] double orderBalanceDue(double total, const OrderTerms &terms);

/// The contracts of a project as the order's contract rule reads them: whether one is signed,
/// the first one waiting for its signature ("sent" or "viewed") and the first draft.
struct ContractsForOrder {
    bool signedOne = false;
    std::optional<qsizetype> pending;
    std::optional<qsizetype> draft;
};
[[nodiscard]] ContractsForOrder contractsForOrder(const QList<Contract> &contracts);

/// A contract as the dialog names it: its number, else its title.
[[nodiscard]] QString contractLabel(const Contract &contract);
