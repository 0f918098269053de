#pragma once

#include "presentation/features/crm/quote_page/quote_totals.h"

#include "ui/card.h"

#include <QString>

struct Quote;
struct QuoteMaterialOption;

/// The quote's subtotal before the discount, the discount, the tax under the company's tax
/// name, the total and, until the quote is accepted, its alternative material options.
class QuoteTotalsCard : public ui::Card {
    Q_OBJECT
public:
    QuoteTotalsCard(const Quote &quote, QuoteMoneyFormat money, const QString &taxName,
        QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void addRow(const QString &name, const QString &label, const QString &value);
    void addMaterialOptions(const Quote &quote);
    void addOption(const QuoteMaterialOption &option, double quoteTotal);

    QuoteMoneyFormat _money;
};
