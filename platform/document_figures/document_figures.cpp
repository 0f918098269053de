#include "document_figures/document_figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace documentfigures {

namespace {

double lineTotalOf(const Line &line)
{
    const double base = line.qty * line.unitPrice;
    switch (line.discount.kind) {
    case DiscountKind::Percentage:
        return base * (1 - std::clamp(line.discount.value, 0.0, 100.0) / 100);
    case DiscountKind::Fixed:
        return std::max(base - line.discount.value, 0.0);
    case DiscountKind::None:
        break;
    }
    return base;
}

double generalDiscountOf(const Discount &discount, double discountable)
{
    if (discount.value <= 0 || discountable <= 0)
        return 0;
    if (discount.kind == DiscountKind::Percentage)
        return discountable * std::clamp(discount.value, 0.0, 100.0) / 100;
    if (discount.kind == DiscountKind::Fixed)
        return std::min(discount.value, discountable);
    return 0;
}

bool taxedByLines(const std::vector<Line> &lines)
{
    return std::any_of(lines.begin(), lines.end(),
        [](const Line &line) { return line.taxable && line.taxRate > 0; });
}

Cents depositOf(const Deposit &deposit, Cents subtotal, Cents total)
{
    if (!deposit.required)
        return 0;
    if (deposit.typedAmount)
        return toCents(*deposit.typedAmount);
    const Cents base = deposit.base == DepositBase::Total ? total : subtotal;
    return percentOf(base, deposit.percentage.value_or(50));
}

void addCategoryTax(std::vector<CategoryTax> &taxes, const std::string &category, double tax,
    std::vector<double> &sums)
{
    const auto found = std::find_if(taxes.begin(), taxes.end(),
        [&category](const CategoryTax &entry) { return entry.category == category; });
    if (found == taxes.end()) {
        taxes.push_back({ category, 0 });
        sums.push_back(tax);
        return;
    }
    sums[std::size_t(found - taxes.begin())] += tax;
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

Cents percentOf(Cents cents, double percent)
{
    // Millionths of a cent first, so that half a cent reads as half whatever its binary form.
    return std::llround(std::round(double(cents) * percent * 1e4) / 1e6);
}

std::vector<Cents> evenShares(Cents amount, int count)
{
    if (count <= 0)
        return {};
    const Cents each = std::llround(double(amount) / count);
    std::vector<Cents> shares(std::size_t(count), each);
    shares.back() = amount - each * (count - 1);
    return shares;
}

Figures figuresOf(const Inputs &in)
{
    Figures figures;
    double gross = 0;
    double afterLines = 0;
    double discountable = 0;
    std::vector<double> lineTotals;
    for (const Line &line : in.lines) {
        const double total = lineTotalOf(line);
        gross += line.qty * line.unitPrice;
        afterLines += total;
        if (line.allowDiscount)
            discountable += total;
        lineTotals.push_back(total);
    }
    const double discount = generalDiscountOf(in.discount, discountable);
    const double subtotal = afterLines - discount;
    const double ratio = afterLines > 0 ? discount / afterLines : 0;
    const double taxShare = in.discountAppliesToTax ? 1 - ratio : 1;

    double tax = 0;
    const bool byLines = !in.singleTaxRate && taxedByLines(in.lines);
    std::vector<double> categorySums;
    for (std::size_t i = 0; i < in.lines.size(); ++i) {
        const Line &line = in.lines[i];
        const double lineTax = line.taxable ? lineTotals[i] * line.taxRate / 100 * taxShare : 0;
        figures.lineTotals.push_back(toCents(lineTotals[i]));
        figures.lineTaxes.push_back(toCents(lineTax));
        if (lineTotals[i] > 0)
            addCategoryTax(figures.taxByCategory, line.category, lineTax, categorySums);
        tax += lineTax;
    }
    for (std::size_t i = 0; i < categorySums.size(); ++i)
        figures.taxByCategory[i].tax = toCents(categorySums[i]);
    if (in.singleTaxRate)
        tax = subtotal * *in.singleTaxRate / 100;
    else if (!byLines)
        tax = in.storedTax.value_or(0);

    figures.grossSubtotal = toCents(gross);
    figures.subtotalAfterLineDiscounts = toCents(afterLines);
    figures.discountableSubtotal = toCents(discountable);
    figures.discount = toCents(discount);
    // The subtotal is what is left of the rounded amounts, so that the two add up to the cent.
    figures.subtotal = figures.subtotalAfterLineDiscounts - figures.discount;
    figures.tax = toCents(tax);
    figures.total = in.taxInclusive ? figures.subtotal : figures.subtotal + figures.tax;
    if (in.stored && (in.lines.empty() || in.storedWin))
        keepStored(figures, *in.stored);
    figures.deposit = depositOf(in.deposit, figures.subtotal, figures.total);
    figures.afterDeposit = figures.total - figures.deposit;
    figures.installments = evenShares(figures.afterDeposit, in.installments);
    const Cents payments = in.payments ? toCents(*in.payments) : 0;
    if (payments > 0)
        figures.paid = payments;
    else if (in.deposit.required && in.deposit.paid)
        figures.paid = figures.deposit;
    figures.balance = std::max<Cents>(figures.total - figures.paid, 0);
    return figures;
}

} // namespace documentfigures
