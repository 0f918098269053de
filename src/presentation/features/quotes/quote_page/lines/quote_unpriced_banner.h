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

/// What the lines without a price are quoted at: nothing, in the quote's currency ("€0").
[[nodiscard]] QString unpricedAmount(const AppLocalizations &l10n, const QString &currency);

/// The warning over a quote in `currency` whose catalogue cabinets lack prices, with a button
/// that opens the pricing when `setPrices` is given; nothing when every cabinet has a price.
[[nodiscard]] QWidget *quoteUnpricedBanner(const AppLocalizations &l10n,
    const QList<QuoteLineItem> &lines, const QString &currency,
    const std::function<void()> &setPrices);
