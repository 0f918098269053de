#pragma once

#include <QString>

class AppLocalizations;

namespace layout {
class LayoutDocument;
enum class MoldingKind;
struct ShopUnits;
} // namespace layout

/// An area given in square feet in the shop's units: square metres with up to two decimals in a
/// metric shop, else square feet with one decimal.
QString takeoffArea(const AppLocalizations &l10n, double sqFt, const layout::ShopUnits &units);
/// The name of a molding kind.
QString moldingName(const AppLocalizations &l10n, layout::MoldingKind kind);
/// One line of what the drawing takes in moldings and countertop; empty when it takes none.
QString takeoffSummary(const AppLocalizations &l10n, const layout::LayoutDocument &doc);
