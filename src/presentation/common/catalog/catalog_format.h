#pragma once

#include "features/layout/domain/shop_units.h"

#include <QString>

#include <optional>

class AppLocalizations;
class QWidget;

/// Catalog sizes are inches everywhere; they are written in eighths of an inch ("24 1/2″",
/// "3/8″"), or as centimetres in a metric shop. "—" without a size.
QString catalogInches(
    std::optional<double> inches, const layout::ShopUnits &units = layout::ShopUnits::current());
/// The sizes given, joined by " × "; empty when none is given.
QString catalogDims(std::optional<double> width, std::optional<double> height,
    std::optional<double> depth, const layout::ShopUnits &units = layout::ShopUnits::current());
/// An amount in the shop's currency for the language of `view`; "—" without one.
QString catalogMoney(const QWidget *view, std::optional<double> amount);
/// The text a number field starts with: empty for none, no decimals for a whole number, else
/// the shortest form that reads back the same.
QString formatCatalogNumber(std::optional<double> value);
/// A number as the user typed it ("$1,234.50", "12,5", "1.234,50"); none for other text.
std::optional<double> parseCatalogNumber(const QString &text);
/// How many of a catalog's SKUs carry a price: none ("import yours"), all of them, or how many
/// of how many.
QString catalogPriceCoverage(const AppLocalizations &l10n, qint64 priced, qint64 total);
/// What the starter catalog brings, in the shop's units: the US sizes, or the metric ones.
QString starterCatalogSubtitle(
    const AppLocalizations &l10n, const layout::ShopUnits &units = layout::ShopUnits::current());
/// The tab of the catalog's management that a `tab` query opens: by name (manufacturers,
/// multipliers, labor) or by index, kept within 0 to 2; 0 for anything else.
int catalogTabFromQuery(const std::optional<QString> &query);
