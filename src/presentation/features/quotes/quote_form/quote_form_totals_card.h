#pragma once

#include "ui/card.h"

#include <functional>

class AppLocalizations;
class PriceRow;
class QuoteTaxBreakdown;
class QuoteTotalBox;
struct QuoteEditorState;
struct QuoteEditorTotals;
namespace ui {
class Switch;
class TextField;
} // namespace ui

/// The quote editor's "Total & Tax" card: the quote's own tax rate or the notice that lines
/// carry their tax, the subtotal, the general discount, the installation switch, the tax (one
/// figure or by category) and the total.
class QuoteFormTotalsCard : public ui::Card {
    Q_OBJECT
public:
    using Money = std::function<QString(double)>;

    struct Args {
        std::function<QuoteEditorState &()> state;
        /// After an edit of the quote's own tax rate.
        std::function<void()> onTaxRateChanged;
        /// After the installation switch took installation lines out or brought them back.
        std::function<void()> onInstallationToggled;
        /// After a category's switch taxed or freed its lines.
        std::function<void()> onCategoryTaxed;
    };

    QuoteFormTotalsCard(const AppLocalizations &l10n, Args args, QWidget *parent = nullptr);

    /// Shows the figures, each written by `money`, the general discount as `discount` and the
    /// tax under `taxName`.
    void refresh(const QuoteEditorTotals &totals, const Money &money, const QString &discount,
        const QString &taxName);
    /// Shows the installation switch while the quote has installation lines or had them taken
    /// out, set as the state says.
    void refreshInstallation();

private:
    QWidget *buildHeaderStrip(const AppLocalizations &l10n);
    QWidget *buildTaxRateField(const AppLocalizations &l10n);
    QWidget *buildInstallationRow(const AppLocalizations &l10n);

    Args _args;
    ui::TextField *_taxRate = nullptr;
    QWidget *_perItemTax = nullptr;
    PriceRow *_subtotal = nullptr;
    PriceRow *_discount = nullptr;
    QWidget *_installationRow = nullptr;
    ui::Switch *_includeInstallation = nullptr;
    PriceRow *_tax = nullptr;
    QuoteTaxBreakdown *_taxBreakdown = nullptr;
    QuoteTotalBox *_total = nullptr;
};
