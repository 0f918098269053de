#pragma once

#include <QList>
#include <QStringList>

#include <functional>

class AppLocalizations;
class QWidget;
struct QuoteLineItem;

/// The catalogue cabinets quoted at no price (a unit price of zero or below), each named once by
/// its SKU, else its name, in the order of the lines.
[[nodiscard]] QStringList unpricedSkus(const QList<QuoteLineItem> &lines);

/// The warning over a quote whose catalogue cabinets lack prices, with a button that opens the
/// pricing when `setPrices` is given; nothing when every cabinet has a price.
[[nodiscard]] QWidget *quoteUnpricedBanner(const AppLocalizations &l10n,
    const QList<QuoteLineItem> &lines, const std::function<void()> &setPrices);
