#include "presentation/features/quotes/quote_page/discount/quote_discount.h"

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_figures_of.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr double kRatioTolerance = 1e-9;

QuoteDiscountBasis storedBasis(const Quote &quote);

double discountRatio(qint64 amount, qint64 gross)
{
    return gross > 0 ? double(amount) / double(gross) : 0;
}

/// A number of a raw line, given as a number or as text; 0 when it reads as neither.
std::optional<double> rawNumber(const nlohmann::ordered_json &line, const char *key)
{
    const auto found = line.find(key);
    if (found == line.end() || found->is_null())
        return std::nullopt;
    if (found->is_number())
        return found->get<double>();
    if (found->is_string()) {
        bool ok = false;
        const double value = QString::fromStdString(found->get<std::string>()).toDouble(&ok);
        return ok ? value : 0;
    }
    return 0;
}

bool rawTaxable(const nlohmann::ordered_json &line)
{
    const auto found = line.find("is_taxable");
    if (found == line.end() || found->is_null())
        return true;
    return found->is_boolean() ? found->get<bool>() : (found->is_number() && *found == 1);
}

nlohmann::ordered_json linesWithTax(const QList<nlohmann::ordered_json> &lines, double lineRatio)
{
    nlohmann::ordered_json sent = nlohmann::ordered_json::array();
    for (nlohmann::ordered_json line : lines) {
        const double rate = rawNumber(line, "tax_rate").value_or(0);
        if (rawTaxable(line) && rate > 0) {
            const double qty
                = rawNumber(line, "qty").value_or(rawNumber(line, "quantity").value_or(1));
            const double price
                = rawNumber(line, "unit_price").value_or(rawNumber(line, "price").value_or(0));
            line["tax_amount"] = roundToCents(qty * price * (1 - lineRatio) * rate / 100);
        }
        sent.push_back(std::move(line));
    }
    return sent;
}

/// The option's subtotal before the quote's former discount.
qint64 optionBase(const Quote &quote, const QuoteMaterialOption &option)
{
    const qint64 subtotal = toCents(option.subtotal);
    if (quote.discountAmount <= 0)
        return subtotal;
    if (quote.discountType == u"percentage") {
        // At 100 % or more nothing is left to scale back: the option's lines still tell.
        if (quote.discountValue >= 100) {
            qint64 lines = 0;
            for (const QuoteMaterialOptionLine &line : option.lines)
                lines += toCents(line.total);
            return option.lines.isEmpty() ? subtotal : lines;
        }
        return std::llround(double(subtotal) / (1 - quote.discountValue / 100));
    }
    return subtotal + toCents(quote.discountAmount);
}

/// The quote's figure inputs with the discount chosen in place of its own.
documentfigures::Inputs withChoice(const Quote &quote, const QuoteDiscountChoice &choice)
{
    documentfigures::Inputs in = quoteFigureInputs(quote);
    in.discount = choice.type
        ? documentfigures::Discount { documentfigures::discountKindOf(choice.type->toStdString()),
              choice.value }
        : documentfigures::Discount {};
    in.discountAppliesToTax = choice.type && choice.applyToTax;
    return in;
}

/// An unpaid deposit that was its percentage of the total follows the new total; one typed as
/// an amount, or already paid, stays as it is.
bool depositFollowsTotal(const Quote &quote)
{
    if (!quote.depositRequired || !quote.depositPercentage || quote.depositPaid)
        return false;
    return !quote.depositAmount
        || toCents(*quote.depositAmount)
        == percentOfCents(toCents(quote.total), *quote.depositPercentage);
}

} // namespace

QuoteDiscountBasis QuoteDiscountBasis::of(const Quote &quote)
{
    if (quote.lineItems.isEmpty())
        return storedBasis(quote);
    // The figures before any discount, by the rule the quote is stored with.
    documentfigures::Inputs in = quoteFigureInputs(quote);
    in.discount = {};
    in.discountAppliesToTax = false;
    const documentfigures::Figures before = documentfigures::figuresOf(in);
    QuoteDiscountBasis basis;
    basis.grossSubtotal = before.subtotal;
    basis.discountableSubtotal = before.discountableSubtotal;
    basis.grossTax = before.tax;
    for (const QuoteLineItem &line : quote.lineItems) {
        if (line.isTaxable && line.taxRate > 0)
            basis.lineTax = before.tax;
    }
    const qint64 oldAmount = toCents(quote.discountAmount);
    basis.oldRatio = discountRatio(oldAmount, basis.grossSubtotal);
    basis.oldAppliesToTax = oldAmount > 0 && quote.discountAppliesToTax.value_or(true);
    return basis;
}

namespace {

// A quote without lines: its figures before the discount are read back from the stored ones.
QuoteDiscountBasis storedBasis(const Quote &quote)
{
    QuoteDiscountBasis basis;
    const qint64 oldAmount = toCents(quote.discountAmount);
    basis.grossSubtotal = toCents(quote.subtotal) + oldAmount;
    qint64 nonDiscountable = 0;
    for (const QuoteLineItem &line : quote.lineItems) {
        const double amount = line.qty * line.unitPrice;
        if (!line.allowDiscount)
            nonDiscountable += toCents(amount);
        if (line.isTaxable && line.taxRate > 0)
            basis.lineTax += toCents(amount * line.taxRate / 100);
    }
    basis.discountableSubtotal
        = std::clamp(basis.grossSubtotal - nonDiscountable, qint64(0), basis.grossSubtotal);
    basis.oldRatio = discountRatio(oldAmount, basis.grossSubtotal);
    basis.oldAppliesToTax = oldAmount > 0 && quote.discountAppliesToTax.value_or(true);
    const qint64 tax = toCents(quote.tax);
    if (basis.lineTax > 0)
        basis.grossTax = basis.lineTax;
    else if (!basis.oldAppliesToTax)
        basis.grossTax = tax;
    else if (basis.oldRatio >= 1)
        basis.grossTax = 0;
    else
        basis.grossTax = std::llround(double(tax) / (1 - basis.oldRatio));
    return basis;
}

} // namespace

qint64 quoteDiscountCents(const QString &type, double value, qint64 cents)
{
    if (value <= 0)
        return 0;
    if (type == u"percentage")
        return percentOfCents(cents, std::clamp(value, 0.0, 100.0));
    return std::clamp(toCents(value), qint64(0), std::max(cents, qint64(0)));
}

bool quoteDiscountChangesLineTax(const Quote &quote, const QuoteDiscountChoice &choice)
{
    const QuoteDiscountBasis basis = QuoteDiscountBasis::of(quote);
    if (quote.lineItems.isEmpty() || basis.lineTax <= 0)
        return false;
    const qint64 amount = choice.type
        ? quoteDiscountCents(*choice.type, choice.value, basis.discountableSubtotal)
        : 0;
    const double lineRatio
        = choice.type && choice.applyToTax ? discountRatio(amount, basis.grossSubtotal) : 0;
    const double oldShare = basis.oldAppliesToTax ? basis.oldRatio : 0;
    return std::abs(oldShare - lineRatio) > kRatioTolerance;
}

QuoteChanges quoteDiscountChanges(const Quote &quote, const QuoteDiscountChoice &choice,
    const std::optional<QList<nlohmann::ordered_json>> &rawLines)
{
    const QuoteDiscountBasis basis = QuoteDiscountBasis::of(quote);
    const bool remove = !choice.type;
    const QString type = choice.type.value_or(QString());
    const qint64 amount
        = remove ? 0 : quoteDiscountCents(type, choice.value, basis.discountableSubtotal);
    const qint64 gross = basis.grossSubtotal;
    const double ratio = discountRatio(amount, gross);
    qint64 newSubtotal = gross - amount;
    qint64 newTax
        = choice.applyToTax ? std::llround(double(basis.grossTax) * (1 - ratio)) : basis.grossTax;
    qint64 newTotal = quote.taxInclusive ? newSubtotal : newSubtotal + newTax;
    if (!quote.lineItems.isEmpty()) {
        const documentfigures::Figures figures
            = documentfigures::figuresOf(withChoice(quote, choice));
        newSubtotal = figures.subtotal;
        newTax = figures.tax;
        newTotal = figures.total;
    }

    QuoteChanges changes;
    changes.projectId = quote.projectId;
    changes.clearDiscount = remove;
    if (!remove) {
        changes.discountType = type;
        // What was applied: a value past its limit is stored as held.
        changes.discountValue
            = type == u"percentage" ? std::clamp(choice.value, 0.0, 100.0) : fromCents(amount);
        changes.discountAmount = fromCents(amount);
        changes.discountAppliesToTax = choice.applyToTax;
    }
    changes.subtotal = fromCents(newSubtotal);
    changes.tax = fromCents(newTax);
    changes.total = fromCents(newTotal);
    const double lineRatio = remove || !choice.applyToTax ? 0 : ratio;
    if (rawLines && !rawLines->isEmpty() && quoteDiscountChangesLineTax(quote, choice))
        changes.lineItems = linesWithTax(*rawLines, lineRatio);
    if (!quote.materialOptions.isEmpty()) {
        nlohmann::ordered_json options = nlohmann::ordered_json::array();
        const qint64 shared = choice.applyToTax ? newSubtotal : gross;
        for (const QuoteMaterialOption &option : quote.materialOptions) {
            const qint64 base = optionBase(quote, option);
            const qint64 subtotal
                = base - (remove ? 0 : quoteDiscountCents(type, choice.value, base));
            const qint64 tax = shared > 0
                ? std::max<qint64>(0,
                    std::llround(double(newTax) * double(base - gross + shared) / double(shared)))
                : 0;
            nlohmann::ordered_json sent = option.toJson();
            sent["subtotal"] = fromCents(subtotal);
            sent["tax"] = fromCents(tax);
            sent["total"] = fromCents(quote.taxInclusive ? subtotal : subtotal + tax);
            options.push_back(std::move(sent));
        }
        changes.materialOptions = options;
    }
    if (depositFollowsTotal(quote))
        changes.depositAmount = fromCents(percentOfCents(newTotal, *quote.depositPercentage));
    return changes;
}
