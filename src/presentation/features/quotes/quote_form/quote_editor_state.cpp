/*
 * Works out the quote's money and tax choices from the editor's fields. figureInputs translates
 * the fields, documentfigures does the sums, and totals() turns its cents back into amounts; the
 * single-amount getters all go through totals(), so they cannot disagree. Tax rates come from the
 * company's category rates first and the default rate second, depending on whether company taxes
 * are on and whether the quote is drawing driven. Installation lines switched off move to
 * removedInstallationItems, where the sums do not see them.
 */
#include "presentation/features/quotes/quote_form/quote_editor_state.h"

#include "core/utils/numbers/number_text.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

double stateNumberOr(const QString &text, double fallback)
{
    return numbertext::parseReal(text).value_or(fallback);
}

bool isInstallation(const QuoteEditorLine &line)
{
    return line.typeText == u"installation"_s;
}

} // namespace

documentfigures::Inputs QuoteEditorState::figureInputs() const
{
    documentfigures::Inputs in;
    for (const QuoteEditorLine &line : lineItems) {
        // The quantity is fixed at 1 and the whole base becomes the price, so 3 at 19.99 enters as
        // 1 at 59.97.
        documentfigures::Line figured;
        // The line's base as the row reads it, in the units it is shown in.
        figured.qty = 1;
        figured.unitPrice = line.baseAmount();
        const double discount = stateNumberOr(line.discountValueText, 0);
        figured.discount
            = { documentfigures::discountKindOf(line.discountType.toStdString()), discount };
        figured.allowDiscount = line.allowDiscount;
        figured.taxable = line.isTaxable;
        figured.taxRate = line.taxRate;
        figured.category = taxCategoryName(line.taxCategory).toStdString();
        in.lines.push_back(std::move(figured));
    }
    in.discount = { documentfigures::discountKindOf(discountType.toStdString()),
        stateNumberOr(discountValueText, 0) };
    in.discountAppliesToTax = discountAppliesToTax;
    // With company taxes off, or no company yet, one rate for the whole quote is passed instead.
    if (!taxesEnabled())
        in.singleTaxRate = stateNumberOr(legacyTaxRateText, 0);
    in.deposit.required = depositRequired;
    // Text that cannot be read as a number counts as 50 %.
    in.deposit.percentage = stateNumberOr(depositPercentageText, 50);
    // The percentage is of the total, as everywhere; a deposit typed elsewhere, or paid, stays
    // as it came until the deposit is changed here.
    in.deposit.typedAmount = keptDepositAmount;
    in.deposit.paid = depositPaid;
    return in;
}

// Nothing is cached: each call reads the fields afresh. Code that needs several amounts should
// take them from one result.
QuoteEditorTotals QuoteEditorState::totals() const
{
    const documentfigures::Figures figures = documentfigures::figuresOf(figureInputs());
    using documentfigures::fromCents;
    QuoteEditorTotals totals;
    totals.subtotal = fromCents(figures.grossSubtotal);
    totals.subtotalAfterItemDiscounts = fromCents(figures.subtotalAfterLineDiscounts);
    totals.discountableSubtotalAfterItemDiscounts = fromCents(figures.discountableSubtotal);
    totals.generalDiscount = fromCents(figures.discount);
    totals.subtotalAfterAllDiscounts = fromCents(figures.subtotal);
    totals.tax = fromCents(figures.tax);
    totals.total = fromCents(figures.total);
    totals.deposit = fromCents(figures.deposit);
    totals.balance = fromCents(figures.afterDeposit);
    return totals;
}

// Dropping the kept amount lets the deposit follow its percentage again. A paid deposit stays as
// it was.
void QuoteEditorState::changeDeposit()
{
    if (!depositPaid)
        keptDepositAmount.reset();
}

double QuoteEditorState::subtotal() const
{
    return totals().subtotal;
}

double QuoteEditorState::subtotalAfterItemDiscounts() const
{
    return totals().subtotalAfterItemDiscounts;
}

double QuoteEditorState::generalDiscountAmount() const
{
    return totals().generalDiscount;
}

// The percentage is held to 0..100 and a fixed amount to the base: 150 % of 200 gives 200, and a
// fixed 250 on 200 also gives 200.
double QuoteEditorState::generalDiscountOf(double base) const
{
    const double value = stateNumberOr(discountValueText, 0);
    if (discountType == u"percentage"_s)
        return base * std::clamp(value, 0.0, 100.0) / 100;
    // Lines priced below zero leave no room for a fixed discount.
    if (discountType == u"fixed"_s)
        return base > 0 ? std::clamp(value, 0.0, base) : 0;
    return 0;
}

double QuoteEditorState::subtotalAfterAllDiscounts() const
{
    return totals().subtotalAfterAllDiscounts;
}

bool QuoteEditorState::taxesEnabled() const
{
    return company && company->taxesEnabled;
}

// The text holds a percentage and the result is a fraction, so "8" gives 0.08.
double QuoteEditorState::legacyTaxRate() const
{
    return stateNumberOr(legacyTaxRateText, 0) / 100;
}

double QuoteEditorState::tax() const
{
    return totals().tax;
}

double QuoteEditorState::total() const
{
    return totals().total;
}

double QuoteEditorState::depositAmount() const
{
    return totals().deposit;
}

double QuoteEditorState::balanceAmount() const
{
    return totals().balance;
}

double QuoteEditorState::installmentBase() const
{
    const QuoteEditorTotals amounts = totals();
    return amounts.total - amounts.deposit;
}

void QuoteEditorState::recalculateInstallments()
{
    bool whole = false;
    // Text that is not a whole number, such as "2.5", gives a count of 0; "90" is cut to 60.
    const int count = installmentsText.trimmed().toInt(&whole);
    // The save's check allows no more; a longer list would only stall the form.
    constexpr int kMostInstallments = 60;
    installmentPreviews = calculateInstallments(installmentBase(),
        whole ? std::min(count, kMostInstallments) : 0, installmentFrequency, firstInstallmentDate);
}

// Categories pass through the figures as names, so taxCategoryName and parseTaxCategory must stay
// each other's inverse.
std::vector<std::pair<TaxCategory, double>> QuoteEditorState::taxCategoriesInQuote() const
{
    std::vector<std::pair<TaxCategory, double>> taxes;
    for (const documentfigures::CategoryTax &entry :
        documentfigures::figuresOf(figureInputs()).taxByCategory)
        taxes.emplace_back(parseTaxCategory(QString::fromStdString(entry.category)),
            documentfigures::fromCents(entry.tax));
    return taxes;
}

double QuoteEditorState::companyCategoryRate(TaxCategory category) const
{
    // Also guards the company reads below, since taxesEnabled() is false when there is no company.
    if (!taxesEnabled())
        return 0;
    switch (category) {
    case TaxCategory::material:
        return company->materialTaxRate;
    case TaxCategory::labor:
        return company->laborTaxRate;
    case TaxCategory::installation:
        return company->installationTaxRate;
    case TaxCategory::fabrication:
        return company->fabricationTaxRate;
    case TaxCategory::delivery:
        return company->deliveryTaxRate;
    case TaxCategory::other:
        break;
    }
    return company->otherTaxRate;
}

double QuoteEditorState::taxRateForCategory(TaxCategory category) const
{
    const double rate = companyCategoryRate(category);
    // Zero is final for a drawing-driven quote or a company with taxes off. Otherwise it means no
    // rate was set, and the default applies, also while the company is still unknown.
    if (rate > 0 || drawingDriven || (company && !company->taxesEnabled))
        return rate;
    return defaultTaxRate.value_or(0);
}

bool QuoteEditorState::taxedByDefault(TaxCategory category) const
{
    if (!taxesEnabled())
        return false;
    // Material follows its own switch alone; neither the switch for all lines nor a positive
    // material rate makes it taxed.
    if (category == TaxCategory::material)
        return taxMaterialLineItems;
    return taxAllLineItems || companyCategoryRate(category) > 0;
}

// Gives a rate to taxed lines that have none, leaving positive and kept rates alone.
void QuoteEditorState::fillMissingTaxRates()
{
    if (!taxesEnabled())
        return;
    for (QuoteEditorLine &line : lineItems) {
        if (!line.isTaxable || line.taxRate > 0 || line.rateKept)
            continue;
        const double rate = taxRateForCategory(line.taxCategory);
        if (rate > 0) {
            line.taxRate = rate;
            continue;
        }
        // With no rate for the category, the line borrows the highest rate among taxed lines.
        // Beside lines at 5 and 8 it gets 8. Rates filled earlier in this loop count too.
        double highest = 0;
        for (const QuoteEditorLine &other : lineItems) {
            if (other.isTaxable)
                highest = std::max(highest, other.taxRate);
        }
        line.taxRate = highest;
    }
}

// True when at least one line of the category has a positive total and all such lines are taxed.
// Lines at zero or below have no say.
bool QuoteEditorState::isCategoryTaxed(TaxCategory category) const
{
    bool any = false;
    for (const QuoteEditorLine &line : lineItems) {
        if (line.taxCategory != category || line.lineTotal() <= 0)
            continue;
        if (!line.isTaxable)
            return false;
        any = true;
    }
    return any;
}

void QuoteEditorState::setCategoryTaxable(TaxCategory category, bool value)
{
    for (QuoteEditorLine &line : lineItems) {
        if (line.taxCategory == category) {
            line.isTaxable = value;
            // The user's change ends the hold on a stored rate, so a kept 0 can now be filled
            // below. A positive rate survives switching off and on again.
            line.rateKept = false;
        }
    }
    fillMissingTaxRates();
}

// Replaces even a positive or kept rate, since it belonged to the old category. The index must be
// that of an existing line.
void QuoteEditorState::changeTaxCategory(qsizetype line, TaxCategory category)
{
    lineItems[line].taxCategory = category;
    lineItems[line].taxRate = taxRateForCategory(category);
    lineItems[line].rateKept = false;
}

bool QuoteEditorState::quoteHasInstallation() const
{
    // Lines set aside still count, so the answer stays true after installation is switched off.
    return !removedInstallationItems.isEmpty()
        || std::any_of(lineItems.cbegin(), lineItems.cend(), isInstallation);
}

void QuoteEditorState::setIncludeInstallation(bool value)
{
    if (!value) {
        // Walks from the back so that each removal leaves the earlier indexes valid, and prepends
        // so that the list ends up in rising order.
        for (qsizetype i = lineItems.size() - 1; i >= 0; --i) {
            if (isInstallation(lineItems.at(i)))
                removedInstallationItems.prepend({ i, lineItems.takeAt(i) });
        }
        return;
    }
    // Reinserting in rising order restores the places: from A, X, B, Y with X and Y set aside at 1
    // and 3, X goes in at 1 and then Y at 3. If lines were removed meanwhile, the index is held to
    // the list's end.
    for (auto &[index, line] : removedInstallationItems)
        lineItems.insert(std::min(index, lineItems.size()), line);
    removedInstallationItems.clear();
}

void QuoteEditorState::addLineItem()
{
    QuoteEditorLine line;
    line.taxRate = taxRateForCategory(TaxCategory::other);
    line.isTaxable = taxedByDefault(TaxCategory::other);
    lineItems.append(line);
}

void QuoteEditorState::removeLineItem(qsizetype index)
{
    // The last remaining line cannot be removed, and an index out of range does nothing.
    if (lineItems.size() >= 2 && index >= 0 && index < lineItems.size())
        lineItems.removeAt(index);
}
