#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace documentfigures {

/// Money in whole cents.
using Cents = std::int64_t;

enum class DiscountKind { None, Percentage, Fixed };

/// "percentage" and "fixed" as the wire writes them; anything else is no discount.
DiscountKind discountKindOf(const std::string &text);

struct Discount {
    DiscountKind kind = DiscountKind::None;
    double value = 0;
};

struct Line {
    double qty = 0;
    double unitPrice = 0;
    /// The line's own discount, taken before the general one.
    Discount discount;
    /// The general discount reaches the line.
    bool allowDiscount = true;
    bool taxable = true;
    /// Percent.
    double taxRate = 0;
    std::string category = "other";
};

/// The percentage a deposit is taken by when it has neither a percentage nor an amount.
inline constexpr double kDefaultDepositPercentage = 50;

struct Deposit {
    bool required = false;
    /// Of the total, what the client pays; `kDefaultDepositPercentage` when none is given.
    std::optional<double> percentage;
    /// An amount the user typed, kept as typed.
    std::optional<double> typedAmount;
    /// A deposit already paid keeps `typedAmount`, its amount when it was paid.
    bool paid = false;
};

/// The figures of a quote that has no lines, as they were stored.
struct StoredFigures {
    double subtotal = 0;
    double discount = 0;
    double tax = 0;
    double total = 0;
};

struct Inputs {
    std::vector<Line> lines;
    /// Taken as they stand when there is no line (nothing is left to work them out from), or
    /// always with `storedWin`.
    std::optional<StoredFigures> stored;
    /// A saved document reads what was saved: the stored subtotal, discount, tax and total, the
    /// deposit, instalments, payments and balance on them.
    bool storedWin = false;
    Discount discount;
    /// The general discount lowers the tax in the same proportion as the subtotal.
    bool discountAppliesToTax = false;
    /// The prices hold the tax: the total is the subtotal.
    bool taxInclusive = false;
    /// When no line carries a rate: the single rate (percent) over the discounted subtotal...
    std::optional<double> singleTaxRate;
    /// ...or the tax as stored, when the rate is not known.
    std::optional<double> storedTax;
    Deposit deposit;
    /// The number of instalments the balance after the deposit is shared in; 0 for none.
    int installments = 0;
    /// Payments received, refunds taken off; none counts the deposit when it was paid.
    std::optional<double> payments;
};

struct CategoryTax {
    std::string category;
    Cents tax = 0;
};

struct Figures {
    /// Quantity times price over every line, before any discount.
    Cents grossSubtotal = 0;
    Cents subtotalAfterLineDiscounts = 0;
    Cents discountableSubtotal = 0;
    /// The general discount.
    Cents discount = 0;
    /// After every discount.
    Cents subtotal = 0;
    std::vector<Cents> lineTotals;
    /// Each line's tax on what is charged for it: after its share of the general discount when
    /// that applies to tax. The lines' taxes add up to `tax` when the lines carry the rates.
    std::vector<Cents> lineTaxes;
    /// In the order of each category's first line with a total above 0.
    std::vector<CategoryTax> taxByCategory;
    Cents tax = 0;
    Cents total = 0;
    /// Never above the total: what the instalments share is never below 0.
    Cents deposit = 0;
    /// The deposit as asked (typed or paid), which may be above the total once the total fell
    /// below it; a writer refuses such a deposit rather than keep it.
    Cents depositAsked = 0;
    /// What is left after the deposit.
    Cents afterDeposit = 0;
    /// `afterDeposit` in `evenShares`.
    std::vector<Cents> installments;
    Cents paid = 0;
    /// What is still owed, never below 0.
    Cents balance = 0;
    /// What was paid beyond the total (`Settlement::credit`).
    Cents credit = 0;
};

[[nodiscard]] Figures figuresOf(const Inputs &inputs);

/// A line's total after its own discount, in cents: what it is stored and printed with.
[[nodiscard]] Cents lineTotalOf(const Line &line);

/// One line of an invoice: an invoice has no line discounts, its discount is one amount.
struct InvoiceLine {
    double quantity = 0;
    double unitPrice = 0;
    bool taxable = true;
};

struct InvoiceInputs {
    std::vector<InvoiceLine> lines;
    /// The tax as the user set it (an invoice's rate is the editor's, not the invoice's).
    double tax = 0;
    double discount = 0;
    /// The discount lowered what the tax was charged on, as the quote the invoice bills had it.
    bool discountAppliesToTax = true;
    /// The prices hold the tax, as the order the invoice was made from had them: the total is
    /// the subtotal less the discount.
    bool taxInclusive = false;
    /// An invoice without lines (an import, a lump sum) has nothing to sum: the total it was
    /// given stands, and its subtotal is what the total holds before the tax and the discount;
    /// given no total, the subtotal stands and the total follows from it.
    std::optional<double> givenTotal;
    std::optional<double> givenSubtotal;
};

struct InvoiceFigures {
    std::vector<Cents> lineTotals;
    /// The sum of the lines, before the discount (of an invoice without lines, see
    /// `InvoiceInputs::givenTotal`).
    Cents subtotal = 0;
    Cents taxableSubtotal = 0;
    /// What the tax was charged on: the taxable lines, less their share of the discount when it
    /// lowered the tax, less the tax itself when the prices hold it.
    Cents taxedBase = 0;
    Cents tax = 0;
    Cents discount = 0;
    /// The subtotal plus the tax (unless the prices hold it) less the discount.
    Cents total = 0;
};

/// An invoice's money: each line quantity times price in cents, the subtotal their sum; an
/// invoice without lines on the amount it was given.
[[nodiscard]] InvoiceFigures invoiceFiguresOf(const InvoiceInputs &inputs);

/// The amount to the nearest cent, halves away from zero as the decimal amount reads: the one
/// rounding of money.
[[nodiscard]] Cents toCents(double amount);
[[nodiscard]] double fromCents(Cents cents);
/// `toCents` for those that hold money as a number of the currency.
[[nodiscard]] double roundedToCents(double amount);
/// `percent` of `cents`, to the nearest cent.
[[nodiscard]] Cents percentOf(Cents cents, double percent);
/// `amount` shared in `count` parts that add up to it: whole cents each, the cents left over
/// one each on the last parts, so that no part is below 0 for an amount of 0 or more.
[[nodiscard]] std::vector<Cents> evenShares(Cents amount, int count);
/// What is left of `total` after `paid`: below 0 when more was paid (a credit).
[[nodiscard]] Cents balanceOf(Cents total, Cents paid);

/// What was paid on a document, as it is shown and printed: what it still owes and what was
/// paid beyond it; one of the two is 0.
struct Settlement {
    Cents paid = 0;
    /// What is still owed, never below 0.
    Cents balance = 0;
    /// What was paid beyond the total: the client's credit, never below 0. It is owed to the
    /// client, so it is neither part of the balance nor revenue.
    Cents credit = 0;
};

[[nodiscard]] Settlement settlementOf(Cents total, Cents paid);

} // namespace documentfigures
