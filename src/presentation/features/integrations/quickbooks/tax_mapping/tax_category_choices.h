#pragma once

#include "data/models/accounting/quickbooks_tax_mappings.h"
#include "presentation/common/quickbooks/state/tax_category_mappings_notifier.h"

#include <QList>
#include <QString>

#include <optional>

/// The line-item tax categories by their JSON names, in the order the tax mapping lists them.
const QList<QString> &taxCategoryNames();

/// The tax code a category shows: the user's choice not saved yet (also none), else the code of
/// the category's first stored mapping, else none.
std::optional<QString> shownTaxCode(const QString &category, const TaxCategoryCodes &pending,
    const QList<QuickBooksTaxCategoryMapping> &stored);

/// Keeps `code` as the category's choice: the last choice of a category replaces its earlier
/// one in its place, so a save sends each changed category once, in the order first changed.
void chooseTaxCode(TaxCategoryCodes &pending, const QString &category, std::optional<QString> code);
