#pragma once

#include <QString>

#include <optional>
#include <utility>

class AppLocalizations;

// What the quote editor's line fields show of a stored line and what they store back. A metric
// user types square feet as square metres and linear feet as metres; every other unit is typed
// as stored.

/// 1 unless metric: then 10.7639 for "sqft", 3.280839895013123 for the linear-feet keys.
double quoteLineUnitFactor(const QString &unit, bool metric);
/// The quantity text and the price text of a stored quantity and unit price.
std::pair<QString, QString> quoteLineFieldTexts(
    const QString &unit, const QString &currencyCode, bool metric, double qty, double unitPrice);
/// The stored quantity and unit price of the typed texts; an unreadable quantity is 1.
/// Converted values are rounded to four decimals.
std::pair<double, double> quoteLineStoredValues(
    const QString &qtyText, const QString &priceText, const QString &unit, bool metric);
/// Rounded to `decimals`; a whole value without a point ("3"), else its shortest text ("2.5").
QString formatEditorQty(double value, int decimals = 2);
/// "Per Square Foot", "Per Linear Meter", "Each", "Per Hour" or "Flat Rate".
QString quoteLineUnitLabel(const QString &unit, const AppLocalizations &l10n, bool metric);
