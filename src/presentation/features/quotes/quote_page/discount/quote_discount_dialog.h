#pragma once

#include "presentation/common/quotes/quote_totals.h"
#include "presentation/features/quotes/quote_page/discount/quote_discount.h"

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

/// What the discount dialog answers: the discount to save, or one without a type to remove it.
struct QuoteDiscountAnswer {
    QuoteDiscountChoice choice;
};

/// Asks for the quote's discount (type, value, whether it reduces the tax) with the totals it
/// gives; none when cancelled.
QCoro::Task<std::optional<QuoteDiscountAnswer>> askQuoteDiscount(
    QWidget *page, const Quote &quote, QuoteMoneyFormat money);
