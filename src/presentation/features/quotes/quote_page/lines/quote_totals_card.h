#pragma once

#include "presentation/common/quotes/quote_totals.h"

#include "ui/card.h"

#include <QString>

#include <functional>

struct Quote;
struct QuoteMaterialOption;

/// The quote's subtotal before the discount, the discount, the tax under the company's tax
/// name, the total and, until the quote is accepted, its alternative material options.
class QuoteTotalsCard : public ui::Card {
    Q_OBJECT
public:
    /// `onEditDiscount`, when given, is offered beside the discount row (or as adding one).
    QuoteTotalsCard(const Quote &quote, QuoteMoneyFormat money, const QString &taxName,
        std::function<void()> onEditDiscount = {}, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *addRow(const QString &name, const QString &label, const QString &value);
    void addDiscountButton(bool editing, QWidget *discountRow, const std::function<void()> &edit);
    void addMaterialOptions(const Quote &quote);
    void addOption(const QuoteMaterialOption &option, double quoteTotal);

    QuoteMoneyFormat _money;
};
