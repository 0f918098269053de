#pragma once

#include "data/models/catalog/catalog_pricing.h"
#include "features/layout/domain/quote_draft.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <optional>

class QLabel;
class QTableWidget;

namespace state {
class Container;
}

namespace ui {
class Button;
}

/// What the catalog quote page opens with.
struct CatalogQuoteArgs {
    std::optional<QString> quoteId;
    std::optional<QString> projectId;
    std::optional<QString> lineId;
    /// A draft to start from, such as the boxes of a kitchen drawing; none with a quote id.
    std::optional<layout::CatalogQuoteDraft> draft;
};

/// A catalog quote draft priced by the backend, and its save into a quote: a new quote of the
/// project, or the quote the page was opened for.
class CatalogQuoteScreen : public QWidget {
    Q_OBJECT

public:
    CatalogQuoteScreen(state::Container &scope, CatalogQuoteArgs args, QWidget *parent = nullptr);

    [[nodiscard]] const layout::CatalogQuoteDraft &draft() const { return _draft; }
    [[nodiscard]] const std::optional<CatalogPricing> &pricing() const { return _pricing; }

    /// Prices the draft now; an answer to an older request is dropped.
    QCoro::Task<void> reprice();
    /// Writes the draft into the quote, made for the project first when there is none.
    QCoro::Task<void> save();

private:
    void refresh();
    void fillItems();
    [[nodiscard]] bool mayBeSaved() const;

    state::Container &_scope;
    CatalogQuoteArgs _args;
    layout::CatalogQuoteDraft _draft;
    std::optional<CatalogPricing> _pricing;
    bool _repricing = false;
    bool _saving = false;
    quint64 _priceTurn = 0;
    QLabel *_title;
    QLabel *_empty;
    QTableWidget *_items;
    QLabel *_unpriced;
    QLabel *_totals;
    ui::Button *_save;
};
