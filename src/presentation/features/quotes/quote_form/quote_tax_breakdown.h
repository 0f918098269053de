#pragma once

#include "presentation/features/quotes/quote_form/quote_editor_line.h"

#include "l10n/app_localizations.h"

#include <QWidget>

#include <functional>

class QLabel;
struct QuoteEditorState;
class QVBoxLayout;

/// The quote's tax by category, each with a switch that taxes or frees every line of that
/// category, and the tax they come to. Shown while the company taxes by category and the quote
/// has lines in one.
class QuoteTaxBreakdown : public QWidget {
    Q_OBJECT
public:
    using Money = std::function<QString(double)>;
    using CategoryTaxed = std::function<void(TaxCategory category, bool taxed)>;

    QuoteTaxBreakdown(
        const AppLocalizations &l10n, CategoryTaxed onTaxed, QWidget *parent = nullptr);

    /// Shows the state's categories and tax again, the tax under `taxName`.
    void refresh(const QuoteEditorState &state, const Money &money, const QString &taxName);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *categoryRow(TaxCategory category, double amount, bool taxed, const Money &money);

    AppLocalizations _l10n;
    CategoryTaxed _onTaxed;
    QVBoxLayout *_rows;
    QLabel *_taxName;
    QLabel *_tax;
};
