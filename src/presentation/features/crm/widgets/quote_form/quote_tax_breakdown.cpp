/*
 * Shows an amount for each tax category of the quote, with a switch to tax that category or not.
 * The constructor lays out the title and an empty column; each refresh() throws the rows away and
 * builds them again from the state. A toggled switch only calls the owner's callback, so the
 * figures change when the owner calls refresh() again.
 */
#include "presentation/features/crm/widgets/quote_form/quote_tax_breakdown.h"

#include "l10n/texts/quote_form_list_stage_move.h"
#include "presentation/common/widgets/layout_clearing.h"
#include "presentation/features/crm/quote_form/quote_editor_state.h"

#include "ui/switch.h"
#include "ui/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QuoteTaxBreakdown::QuoteTaxBreakdown(
    const AppLocalizations &l10n, CategoryTaxed onTaxed, QWidget *parent)
    : QWidget(parent)
    , _l10n(l10n)
    , _onTaxed(std::move(onTaxed))
    , _rows(new QVBoxLayout)
{
    setObjectName(u"quoteTaxBreakdown"_s);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QLabel(texts::taxBreakdown(l10n), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    column->addWidget(title);
    _rows->setContentsMargins(0, 0, 0, 0);
    _rows->setSpacing(ui::theme().spacing.xs);
    column->addLayout(_rows);
}

void QuoteTaxBreakdown::refresh(const QuoteEditorState &state, const Money &money)
{
    // The old rows go first, as the new ones are appended to the same column.
    deleteLayoutItems(_rows);
    const auto categories = state.taxCategoriesInQuote();
    // With taxes off, or with no category in the quote, the title is hidden too.
    setVisible(state.taxesEnabled() && !categories.empty());
    for (const auto &[category, amount] : categories) {
        auto *row = new QWidget(this);
        row->setObjectName(u"quoteTaxCategory_"_s + taxCategoryName(category));
        auto *line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        auto *name = new QLabel(taxCategoryLabel(category, _l10n), row);
        line->addWidget(name, 1);
        auto *figure = new QLabel(money(amount), row);
        figure->setObjectName(u"quoteTaxCategoryAmount"_s);
        line->addWidget(figure);
        auto *taxed = new ui::Switch({}, row);
        taxed->setObjectName(u"quoteTaxCategorySwitch"_s);
        // Set before the connect, so that showing the state does not call `_onTaxed`.
        taxed->setChecked(state.isCategoryTaxed(category));
        connect(taxed, &ui::Switch::toggled, this,
            [this, category = category](bool on) { _onTaxed(category, on); });
        line->addWidget(taxed);
        _rows->addWidget(row);
    }
}
