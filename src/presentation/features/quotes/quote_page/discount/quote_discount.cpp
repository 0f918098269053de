/*
 * Works out what a chosen discount does to a quote, in cents, and turns that into one set of
 * changes. Quotes with line items go through the shared figures rule, with the choice swapped in
 * for the stored discount; quotes without them are scaled from their stored subtotal and tax,
 * after storedBasis has undone the old discount. quoteDiscountPreview takes that decision and
 * quoteDiscountChanges builds on its result, so the preview and the saved totals come from the
 * same numbers.
 */
#include "presentation/features/quotes/quote_page/discount/quote_discount.h"

#include "data/models/quotes/quote.h"
#include "data/models/quotes/quote_deposit_rules.h"
#include "data/models/quotes/quote_figures_of.h"
#include "presentation/features/quotes/quote_page/quote_cents.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QuoteDiscountBasis storedBasis(const Quote &quote);

double discountRatio(qint64 amount, qint64 gross)
{
    return gross > 0 ? double(amount) / double(gross) : 0;
}

/// The lines as stored, each with the tax the figures rule gives it under the new discount, as the
/// stand-in will store it.
nlohmann::ordered_json linesWithTax(
    const QList<nlohmann::ordered_json> &lines, documentfigures::Inputs in)
{
    in.lines.clear();
    for (const nlohmann::ordered_json &line : lines) {
        // Lines that are not objects get no figures here and are passed through untouched below,
        // where index moves on just for objects. Both loops must skip the same lines, or taxes
        // land on the wrong ones.
        if (line.is_object())
            in.lines.push_back(quoteFigureLine(QuoteLineItem::fromJson(line)));
    }
    const documentfigures::Figures figures = documentfigures::figuresOf(in);
    nlohmann::ordered_json sent = nlohmann::ordered_json::array();
    std::size_t index = 0;
    for (nlohmann::ordered_json line : lines) {
        if (line.is_object())
            line["tax_amount"] = fromCents(figures.lineTaxes[index++]);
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
        // With 10 % off, a stored 90.00 goes back to 100.00: 9000 / 0.9 = 10000 cents. The check
        // above keeps the divisor above zero.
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
    if (!quote.depositRequired || !quote.depositPercentage || isDepositPaid(quote))
        return false;
    // Compared in cents: with 30 % of a 1000.00 total, a stored 300.00 matches and the deposit
    // follows. A percentage without a stored amount follows too.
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
    return basis;
}

namespace {

// A quote without lines: its figures before the discount are read back from the stored ones.
QuoteDiscountBasis storedBasis(const Quote &quote)
{
    QuoteDiscountBasis basis;
    const qint64 oldAmount = toCents(quote.discountAmount);
    basis.grossSubtotal = toCents(quote.subtotal) + oldAmount;
    basis.discountableSubtotal = basis.grossSubtotal;
    const double oldRatio = discountRatio(oldAmount, basis.grossSubtotal);
    const qint64 tax = toCents(quote.tax);
    // An unset flag counts as lowering the tax. Then 900.00 left after 100.00 off gives a ratio of
    // 0.1, and a stored tax of 171.00 goes back to 190.00. At a ratio of 1 or more there is
    // nothing to scale up from, so the gross tax is taken as 0.
    if (oldAmount <= 0 || !quote.discountAppliesToTax.value_or(true))
        basis.grossTax = tax;
    else if (oldRatio >= 1)
        basis.grossTax = 0;
    else
        basis.grossTax = std::llround(double(tax) / (1 - oldRatio));
    return basis;
}

} // namespace

qint64 quoteDiscountCents(const QString &type, double value, qint64 cents)
{
    if (value <= 0)
        return 0;
    if (type == u"percentage")
        return percentOfCents(cents, std::clamp(value, 0.0, 100.0));
    // 80.00 off 5000 cents is held at 5000. The inner max keeps the bounds in order for std::clamp
    // when cents is negative, giving 0.
    return std::clamp(toCents(value), qint64(0), std::max(cents, qint64(0)));
}

bool quoteDiscountChangesLineTax(const Quote &quote, const QuoteDiscountChoice &choice)
{
    if (quote.lineItems.isEmpty())
        return false;
    const documentfigures::Figures figures = documentfigures::figuresOf(withChoice(quote, choice));
    for (qsizetype i = 0; i < quote.lineItems.size(); ++i) {
        // Matches by position, so the figures must hold one tax per line item in the same order.
        // Comparing cents keeps floating-point noise from counting as a change.
        if (figures.lineTaxes[std::size_t(i)] != toCents(quote.lineItems[i].taxAmount))
            return true;
    }
    return false;
}

QuoteDiscountPreview quoteDiscountPreview(const Quote &quote, const QuoteDiscountChoice &choice)
{
    const QuoteDiscountBasis basis = QuoteDiscountBasis::of(quote);
    QuoteDiscountPreview preview;
    preview.grossSubtotal = basis.grossSubtotal;
    if (!quote.lineItems.isEmpty()) {
        const documentfigures::Figures figures
            = documentfigures::figuresOf(withChoice(quote, choice));
        preview.discount = figures.discount;
        preview.subtotal = figures.subtotal;
        preview.tax = figures.tax;
        preview.total = figures.total;
        return preview;
    }
    // Nothing to work the figures out from but what was stored: the tax follows the subtotal.
    preview.discount = choice.type
        ? quoteDiscountCents(*choice.type, choice.value, basis.discountableSubtotal)
        : 0;
    const double ratio = discountRatio(preview.discount, basis.grossSubtotal);
    preview.subtotal = basis.grossSubtotal - preview.discount;
    // On a gross of 1000.00 with 190.00 tax, 100.00 off lowers the tax to 171.00 when the choice
    // applies to tax; otherwise it stays 190.00.
    preview.tax = choice.type && choice.applyToTax
        ? std::llround(double(basis.grossTax) * (1 - ratio))
        : basis.grossTax;
    preview.total = quote.taxInclusive ? preview.subtotal : preview.subtotal + preview.tax;
    return preview;
}

QuoteChanges quoteDiscountChanges(const Quote &quote, const QuoteDiscountChoice &choice,
    const std::optional<QList<nlohmann::ordered_json>> &rawLines)
{
    const QuoteDiscountBasis basis = QuoteDiscountBasis::of(quote);
    const bool remove = !choice.type;
    const QString type = choice.type.value_or(QString());
    const QuoteDiscountPreview preview = quoteDiscountPreview(quote, choice);
    const qint64 amount = preview.discount;
    const qint64 gross = basis.grossSubtotal;
    const qint64 newSubtotal = preview.subtotal;
    const qint64 newTax = preview.tax;
    const qint64 newTotal = preview.total;

    QuoteChanges changes;
    changes.projectId = quote.projectId;
    changes.clearDiscount = remove;
    // On removal the discount fields stay unset and clearDiscount speaks for them; the figures
    // below are still sent, worked out with no discount.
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
    // The raw lines are sent, not the parsed ones, so their other keys go out as stored; they are
    // left out when no line's tax moves.
    if (rawLines && !rawLines->isEmpty() && quoteDiscountChangesLineTax(quote, choice))
        changes.lineItems = linesWithTax(*rawLines, withChoice(quote, choice));
    if (!quote.materialOptions.isEmpty()) {
        nlohmann::ordered_json options = nlohmann::ordered_json::array();
        const qint64 shared = choice.applyToTax ? newSubtotal : gross;
        for (const QuoteMaterialOption &option : quote.materialOptions) {
            const qint64 base = optionBase(quote, option);
            // The guard on remove matters: without a type, quoteDiscountCents would read
            // choice.value as a fixed amount.
            const qint64 subtotal
                = base - (remove ? 0 : quoteDiscountCents(type, choice.value, base));
            // The quote's new tax is scaled to the option by how far its base lies from the gross.
            // With gross 1000.00, a fixed 100.00 off that also lowers tax, new tax 90.00 and an
            // option base of 1200.00, this is 90 * 1100 / 900 = 110.00. A base far below the gross
            // could turn the result negative, hence the max; a shared amount of 0 gives no tax
            // instead of a division by zero.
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
