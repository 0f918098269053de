#pragma once

#include "presentation/features/quotes/quote_page/lines/quote_line_item_row.h"

#include "ui/card.h"

#include <functional>

struct Quote;

/// The quote's lines under the "Line Items" title, grouped by area, with the switch that shows
/// or hides the line prices on the client's documents.
class QuoteLineItemsCard : public ui::Card {
    Q_OBJECT
public:
    /// `rowOptions` holds the money and unit settings every row shares; turning the switch
    /// calls `onShowPrices` with the new value.
    QuoteLineItemsCard(const Quote &quote, const QuoteLineRowOptions &rowOptions,
        std::function<void(bool)> onShowPrices, QWidget *parent = nullptr);

    /// What its rows ask for side by side, without laying their names out at that width.
    [[nodiscard]] QSize sizeHint() const override;

private:
    QWidget *headerRow(bool showPrices);
    QWidget *priceDetailsChip(bool showPrices);
    void addGroupHeader(const QString &label, qint64 units);

    std::function<void(bool)> _onShowPrices;
};
