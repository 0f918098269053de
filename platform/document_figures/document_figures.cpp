#include "document_figures/document_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace documentfigures {

namespace {

Cents generalDiscountOf(const Discount &discount, Cents discountable)
{
    if (discount.value <= 0 || discountable <= 0)
        return 0;
    if (discount.kind == DiscountKind::Percentage)
        return percentOf(discountable, std::clamp(discount.value, 0.0, 100.0));
    if (discount.kind == DiscountKind::Fixed)
        return std::min(toCents(discount.value), discountable);
    return 0;
}

// Each of `exact` (in cents, not yet rounded) rounded down, and the cents short of `whole` given
// to those whose rounding lost most, so that the parts add up to `whole`.
std::vector<Cents> largestRemainders(const std::vector<double> &exact, Cents whole)
{
    std::vector<Cents> parts;
    std::vector<std::pair<double, std::size_t>> remainders;
    Cents given = 0;
    for (std::size_t i = 0; i < exact.size(); ++i) {
        parts.push_back(Cents(std::floor(exact[i])));
        given += parts.back();
        remainders.emplace_back(exact[i] - double(parts.back()), i);
    }
    std::stable_sort(remainders.begin(), remainders.end(),
        [](const auto &a, const auto &b) { return a.first > b.first; });
    for (std::size_t k = 0; given < whole && k < remainders.size(); ++k, ++given)
        ++parts[remainders[k].second];
    return parts;
}

// The general discount laid on the lines that take it, in proportion to their totals, so that
// each line is taxed on what is charged for it. The cents the proportion leaves go to the lines
// whose shares lost most to the rounding, and the shares add up to the discount.
std::vector<Cents> discountSharesOf(
    const std::vector<Line> &lines, const std::vector<Cents> &totals, Cents discount)
{
    Cents discountable = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].allowDiscount && totals[i] > 0)
            discountable += totals[i];
    if (discount <= 0 || discountable <= 0)
        return std::vector<Cents>(lines.size(), 0);
    std::vector<double> exact(lines.size(), 0.0);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].allowDiscount && totals[i] > 0)
            exact[i] = double(discount) * double(totals[i]) / double(discountable);
    return largestRemainders(exact, discount);
}

// Amounts in cents, not yet rounded, rounded so that they add up to their sum rounded once: the
// cents the rounding leaves go to the parts whose rounding lost most, as with the discount.
std::vector<Cents> roundedParts(const std::vector<double> &exact)
{
    // Millionths of a cent first, as in `percentOf`.
    std::vector<double> parts;
    double sum = 0;
    for (double part : exact) {
        sum += part;
        parts.push_back(std::round(part * 1e6) / 1e6);
    }
    return largestRemainders(parts, std::llround(std::round(sum * 1e6) / 1e6));
}

bool taxedByLines(const std::vector<Line> &lines)
{
    return std::any_of(lines.begin(), lines.end(),
        [](const Line &line) { return line.taxable && line.taxRate > 0; });
}

Cents depositOf(const Deposit &deposit, Cents total)
{
    if (!deposit.required)
        return 0;
    if (deposit.typedAmount)
        return toCents(*deposit.typedAmount);
    return percentOf(total, deposit.percentage.value_or(kDefaultDepositPercentage));
}

void addCategoryTax(std::vector<CategoryTax> &taxes, const std::string &category, Cents tax)
{
    const auto found = std::find_if(taxes.begin(), taxes.end(),
        [&category](const CategoryTax &entry) { return entry.category == category; });
    if (found == taxes.end())
        taxes.push_back({ category, tax });
    else
        found->tax += tax;
}

void keepStored(Figures &figures, const StoredFigures &stored)
{
    figures.discount = toCents(stored.discount);
    figures.subtotal = toCents(stored.subtotal);
    figures.subtotalAfterLineDiscounts = figures.subtotal + figures.discount;
    figures.grossSubtotal = figures.subtotalAfterLineDiscounts;
    figures.discountableSubtotal = figures.subtotalAfterLineDiscounts;
    figures.tax = toCents(stored.tax);
    figures.total = toCents(stored.total);
}

} // namespace

DiscountKind discountKindOf(const std::string &text)
{
    if (text == "percentage")
        return DiscountKind::Percentage;
    if (text == "fixed")
        return DiscountKind::Fixed;
    return DiscountKind::None;
}

Cents toCents(double amount)
{
    // Millionths first, so that 5.005 stored as 5.00499999... still reads as half a cent.
    return std::llround(std::round(amount * 1e6) / 1e4);
}

double fromCents(Cents cents)
{
    return double(cents) / 100;
}

double roundedToCents(double amount)
{
    return fromCents(toCents(amount));
}

Cents percentOf(Cents cents, double percent)
{
    // Millionths of a cent first, so that half a cent reads as half whatever its binary form.
    return std::llround(std::round(double(cents) * percent * 1e4) / 1e6);
}

std::vector<Cents> evenShares(Cents amount, int count)
{
    if (count <= 0)
        return {};
    // Whole cents each, and the cents left over one by one on the last shares: no share differs
    // from another by more than a cent, and none takes the sign of the amount the other way.
    const Cents magnitude = amount < 0 ? -amount : amount;
    const Cents each = magnitude / count;
    const Cents left = magnitude % count;
    std::vector<Cents> shares(std::size_t(count), each);
    for (std::size_t i = std::size_t(count - left); i < shares.size(); ++i)
        ++shares[i];
    if (amount < 0)
        for (Cents &share : shares)
            share = -share;
    return shares;
}

Cents balanceOf(Cents total, Cents paid)
{
    return total - paid;
}

Settlement settlementOf(Cents total, Cents paid)
{
    const Cents left = balanceOf(total, paid);
    return {
        .paid = paid, .balance = std::max<Cents>(left, 0), .credit = std::max<Cents>(-left, 0)
    };
}

Cents lineTotalOf(const Line &line)
{
    const double base = line.qty * line.unitPrice;
    switch (line.discount.kind) {
    case DiscountKind::Percentage:
        return toCents(base * (1 - std::clamp(line.discount.value, 0.0, 100.0) / 100));
    case DiscountKind::Fixed:
        return toCents(std::max(base - line.discount.value, 0.0));
    case DiscountKind::None:
        break;
    }
    return toCents(base);
}

Figures figuresOf(const Inputs &in)
{
    Figures figures;
    Cents discountable = 0;
    for (const Line &line : in.lines) {
        const Cents total = lineTotalOf(line);
        figures.grossSubtotal += toCents(line.qty * line.unitPrice);
        figures.subtotalAfterLineDiscounts += total;
        if (line.allowDiscount)
            discountable += total;
        figures.lineTotals.push_back(total);
    }
    figures.discountableSubtotal = discountable;
    figures.discount = generalDiscountOf(in.discount, discountable);
    figures.subtotal = figures.subtotalAfterLineDiscounts - figures.discount;
    const std::vector<Cents> shares
        = discountSharesOf(in.lines, figures.lineTotals, figures.discount);

    // The tax is rounded once, on what the lines' exact taxes add up to: 21 % of 25,656.00 is
    // 5,387.76 however many lines it is made of. Each line then shows its part of it.
    std::vector<double> exactTaxes;
    for (std::size_t i = 0; i < in.lines.size(); ++i) {
        const Line &line = in.lines[i];
        const Cents taxed = figures.lineTotals[i] - (in.discountAppliesToTax ? shares[i] : 0);
        exactTaxes.push_back(line.taxable ? double(taxed) * line.taxRate / 100 : 0.0);
    }
    figures.lineTaxes = roundedParts(exactTaxes);
    Cents tax = 0;
    for (std::size_t i = 0; i < in.lines.size(); ++i) {
        if (figures.lineTotals[i] > 0)
            addCategoryTax(figures.taxByCategory, in.lines[i].category, figures.lineTaxes[i]);
        tax += figures.lineTaxes[i];
    }
    if (in.singleTaxRate)
        tax = percentOf(figures.subtotal, *in.singleTaxRate);
    else if (!taxedByLines(in.lines))
        tax = toCents(in.storedTax.value_or(0));
    figures.tax = tax;
    figures.total = in.taxInclusive ? figures.subtotal : figures.subtotal + figures.tax;
    if (in.stored && (in.lines.empty() || in.storedWin))
        keepStored(figures, *in.stored);
    figures.depositAsked = depositOf(in.deposit, figures.total);
    figures.deposit = std::clamp<Cents>(figures.depositAsked, 0, std::max<Cents>(figures.total, 0));
    figures.afterDeposit = figures.total - figures.deposit;
    figures.installments = evenShares(figures.afterDeposit, in.installments);
    const Cents payments = in.payments ? toCents(*in.payments) : 0;
    if (payments > 0)
        figures.paid = payments;
    else if (in.deposit.required && in.deposit.paid)
        figures.paid = figures.depositAsked;
    const Settlement settled = settlementOf(figures.total, figures.paid);
    figures.balance = settled.balance;
    figures.credit = settled.credit;
    return figures;
}

InvoiceFigures invoiceFiguresOf(const InvoiceInputs &in)
{
    InvoiceFigures figures;
    for (const InvoiceLine &line : in.lines) {
        const Cents total = toCents(line.quantity * line.unitPrice);
        figures.lineTotals.push_back(total);
        figures.subtotal += total;
        if (line.taxable)
            figures.taxableSubtotal += total;
    }
    figures.tax = toCents(in.tax);
    figures.discount = toCents(in.discount);
    const Cents discountOnTaxed = in.discountAppliesToTax && figures.subtotal > 0
        ? std::llround(
            double(figures.discount) * double(figures.taxableSubtotal) / double(figures.subtotal))
        : 0;
    figures.taxedBase
        = figures.taxableSubtotal - discountOnTaxed - (in.taxInclusive ? figures.tax : 0);
    const Cents taxAdded = in.taxInclusive ? 0 : figures.tax;
    if (in.lines.empty() && in.givenTotal) {
        figures.total = toCents(*in.givenTotal);
        figures.subtotal = figures.total - taxAdded + figures.discount;
        return figures;
    }
    if (in.lines.empty())
        figures.subtotal = toCents(in.givenSubtotal.value_or(0));
    figures.total = figures.subtotal + taxAdded - figures.discount;
    return figures;
}

} // namespace documentfigures
