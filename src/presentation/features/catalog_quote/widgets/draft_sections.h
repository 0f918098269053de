#pragma once

#include "data/models/catalog/catalog.h"
#include "data/models/catalog/catalog_pricing.h"
#include "features/layout/domain/quote_draft.h"

#include <QHash>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class StateBaseRateOffer;

namespace state {
class Container;
}

namespace ui {
class TextField;
}

/// The draft of a catalog quote as editable sections: its boxes with their quantities, the
/// labour by rate, the extra lines, the discount and the sales tax. Every edit is handed on as
/// a new draft; the owner shows it again.
class CatalogDraftSections : public QWidget {
    Q_OBJECT

public:
    explicit CatalogDraftSections(state::Container &scope, QWidget *parent = nullptr);

    void setLaborRates(const QList<LaborRate> &rates);
    void show(const layout::CatalogQuoteDraft &draft, const std::optional<CatalogPricing> &pricing,
        std::optional<double> clientDiscount);

signals:
    void changed(const layout::CatalogQuoteDraft &draft);
    /// The user asks to edit the modifications of the box at `index`.
    void modsAsked(qsizetype index);
    /// The company has no sales tax rate and the user asks to set one.
    void taxRatesAsked();
    /// The offered base rate became the company's rate: the draft is worth pricing again.
    void taxRateApplied();

private:
    void showItems();
    [[nodiscard]] QWidget *itemRow(qsizetype index);
    void showCustom();
    void showAmounts();
    /// Without a tax of its own and without a company rate, the way to set one.
    void showNoTaxRate();
    QCoro::Task<void> addExtra();
    [[nodiscard]] QString itemSubtitle(qsizetype index) const;
    /// Puts a new `value` in the field unless its text already reads as it, so that typing is
    /// never overwritten by its own result.
    void keepValue(ui::TextField *field, std::optional<double> value);

    state::Container &_scope;
    layout::CatalogQuoteDraft _draft;
    std::optional<CatalogPricing> _pricing;
    /// The priced line of each box of the draft, null where it has none.
    QList<const PricedLine *> _boxLines;
    std::optional<double> _clientDiscount;
    QList<LaborRate> _rates;
    QLabel *_heading;
    QLabel *_empty;
    QWidget *_items;
    QList<QWidget *> _itemRows;
    QStringList _itemKeys;
    QWidget *_labor;
    QWidget *_custom;
    ui::TextField *_discount;
    ui::TextField *_tax;
    QWidget *_noTaxRate;
    StateBaseRateOffer *_taxOffer = nullptr;
    QHash<ui::TextField *, std::optional<double>> _shownValues;
};
