#pragma once

#include "core/utils/time/date_time.h"
#include "data/models/identity/user.h"
#include "data/models/quotes/quote.h"
#include "document_figures/document_figures.h"
#include "presentation/features/quotes/quote_form/optional_item_draft.h"
#include "presentation/features/quotes/quote_form/quote_editor_line.h"
#include "presentation/features/quotes/quote_form/quote_installments.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

/// Every amount the editor shows and saves, each on the ones before it.
struct QuoteEditorTotals {
    double subtotal = 0;
    double subtotalAfterItemDiscounts = 0;
    double discountableSubtotalAfterItemDiscounts = 0;
    double generalDiscount = 0;
    double subtotalAfterAllDiscounts = 0;
    double tax = 0;
    /// Cents: the rounded subtotal plus the rounded tax.
    double total = 0;
    /// The editor's percentage of the discounted subtotal without tax, in cents, or the amount
    /// kept; 0 unless a deposit is asked.
    double deposit = 0;
    /// The total less the deposit.
    double balance = 0;
};

/// Everything the quote editor holds: the texts of its fields, its lines and add-ons, and the
/// company's tax settings; every amount shown or saved is worked out from these on demand.
struct QuoteEditorState {
    QString nameText;
    QString notesText;
    QString legacyTaxRateText = QStringLiteral("0");
    QString discountValueText = QStringLiteral("0");
    QString depositPercentageText = QStringLiteral("50");
    QString installmentsText = QStringLiteral("2");
    QString paymentDescriptionText;

    std::optional<QString> projectId;
    std::optional<qint64> priceListId;
    QString currency = QStringLiteral("BRL");
    bool useMetric = false;
    QString billToType = QStringLiteral("client");
    std::optional<QString> billToAccountId;
    std::optional<QString> billToAccountName;
    std::optional<QString> billToClientName;
    std::optional<QString> clientId;
    std::optional<QString> clientName;
    bool hasBillToAccount = false;
    bool billToTypeDefaulted = false;
    std::optional<QString> salespersonId;
    std::optional<QString> assignedTo;
    QuoteStatus status = QuoteStatus::Draft;
    std::optional<DateTime> validUntil;

    QList<QuoteEditorLine> lineItems;
    QList<OptionalItemDraft> optionalItems;
    // Installation lines the switch took out, each with its index at that moment.
    QList<std::pair<qsizetype, QuoteEditorLine>> removedInstallationItems;

    // "none", "percentage" or "fixed".
    QString discountType = QStringLiteral("none");
    // "installments" uses the instalment count.
    QString paymentTerms = QStringLiteral("custom");
    // The instalment preview: not saved, started afresh at every opening.
    QString installmentFrequency = QStringLiteral("monthly");
    QDateTime firstInstallmentDate;
    QList<InstallmentPreview> installmentPreviews;
    bool depositRequired = false;
    bool depositPaid = false;
    /// The deposit as it came, while it is not its percentage of the total (typed) or was paid.
    std::optional<double> keptDepositAmount;
    /// The kept deposit came without a percentage: it was typed, and is saved without one.
    bool keptDepositTyped = false;
    /// The general discount lowers the tax too, as it does on a quote that does not say: tax is
    /// taken on what the client pays.
    bool discountAppliesToTax = true;
    std::optional<QString> taxAllocationStrategy;
    std::optional<QString> invoiceDisplayMode;
    QStringList areas;
    QStringList areaIds;

    // The company's details while held; none before they arrive or when they failed.
    std::optional<Company> company;
    bool drawingDriven = false;
    std::optional<double> defaultTaxRate;
    bool taxAllLineItems = false;
    bool taxMaterialLineItems = true;

    /// What the one figures rule is given for this form.
    [[nodiscard]] documentfigures::Inputs figureInputs() const;
    /// Every amount below from one reading of the lines: what a screen showing several uses.
    [[nodiscard]] QuoteEditorTotals totals() const;
    /// The user changed the deposit here: from now on it is the editor's percentage, unless it
    /// was already paid.
    void changeDeposit();
    // Amounts, each on the ones before it.
    [[nodiscard]] double subtotal() const;
    [[nodiscard]] double subtotalAfterItemDiscounts() const;
    /// A percentage held to 0..100 of the discountable lines; a fixed amount held to them.
    [[nodiscard]] double generalDiscountAmount() const;
    /// The general discount on `base`, the discountable lines after their own discounts.
    [[nodiscard]] double generalDiscountOf(double base) const;
    [[nodiscard]] double subtotalAfterAllDiscounts() const;
    [[nodiscard]] bool taxesEnabled() const;
    /// A fraction, not a percent.
    [[nodiscard]] double legacyTaxRate() const;
    [[nodiscard]] double tax() const;
    /// Cents: the rounded subtotal plus the rounded tax.
    [[nodiscard]] double total() const;
    /// On the discounted subtotal without tax, in cents.
    [[nodiscard]] double depositAmount() const;
    [[nodiscard]] double balanceAmount() const;
    /// Tax by category, in the order of each category's first line with a total above 0.
    [[nodiscard]] std::vector<std::pair<TaxCategory, double>> taxCategoriesInQuote() const;

    // Tax rates and categories.
    [[nodiscard]] double companyCategoryRate(TaxCategory category) const;
    [[nodiscard]] double taxRateForCategory(TaxCategory category) const;
    [[nodiscard]] bool taxedByDefault(TaxCategory category) const;
    /// Gives taxable lines without a rate their category's rate, else the highest rate in use;
    /// a stored line's rate stands.
    void fillMissingTaxRates();
    [[nodiscard]] bool isCategoryTaxed(TaxCategory category) const;
    void setCategoryTaxable(TaxCategory category, bool value);
    void changeTaxCategory(qsizetype line, TaxCategory category);

    // The installation switch.
    [[nodiscard]] bool includeInstallation() const { return removedInstallationItems.isEmpty(); }
    [[nodiscard]] bool quoteHasInstallation() const;
    void setIncludeInstallation(bool value);

    /// What the instalments share: the total, less the deposit when one is asked.
    [[nodiscard]] double installmentBase() const;
    /// The instalment list afresh: the total, less the deposit when one is asked, in as many
    /// instalments as the count says; empty when the count is no whole number above 0. Edits
    /// made to the earlier list are dropped.
    void recalculateInstallments();

    void addLineItem();
    /// The last line stays.
    void removeLineItem(qsizetype index);
};
