#pragma once

#include "data/models/quotes/quote_line_item.h"
#include "presentation/features/quotes/quote_page/lines/quote_line_texts.h"

#include <QString>
#include <QWidget>

#include <optional>

/// How a line row shows its line: the name under an area header, money and units, and whether
/// the page is narrow (under 600 wide).
struct QuoteLineRowOptions {
    std::optional<QString> displayName;
    MoneyText money;
    bool showMoney = true;
    bool metric = false;
    QChar decimalPoint = u'.';
    bool narrow = false;
};

class QLabel;

/// "× 3 units" on a tint of the primary colour.
QLabel *quoteAreaUnitsPill(const QString &text);

/// One line of a quote on its page: type chip, name, quantity times price, total and tax; an
/// area without items reads as its name and "No items quoted".
class QuoteLineItemRow : public QWidget {
    Q_OBJECT
public:
    QuoteLineItemRow(
        const QuoteLineItem &line, QuoteLineRowOptions options, QWidget *parent = nullptr);

private:
    void buildEmptyArea();
    void buildLine();
    [[nodiscard]] QString shownName() const;
    QWidget *typeChip();

    QuoteLineItem _line;
    QuoteLineRowOptions _options;
};
