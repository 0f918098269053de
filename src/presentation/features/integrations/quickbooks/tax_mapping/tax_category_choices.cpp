#include "presentation/features/integrations/quickbooks/tax_mapping/tax_category_choices.h"

#include <algorithm>

using namespace Qt::StringLiterals;

const QList<QString> &taxCategoryNames()
{
    static const QList<QString> names { u"material"_s, u"labor"_s, u"installation"_s,
        u"fabrication"_s, u"delivery"_s, u"other"_s };
    return names;
}

std::optional<QString> shownTaxCode(const QString &category, const TaxCategoryCodes &pending,
    const QList<QuickBooksTaxCategoryMapping> &stored)
{
    const auto chosen = std::ranges::find_if(
        pending, [&](const auto &choice) { return choice.first == category; });
    if (chosen != pending.end())
        return chosen->second;
    const auto mapping = std::ranges::find_if(
        stored, [&](const QuickBooksTaxCategoryMapping &row) { return row.category == category; });
    return mapping != stored.end() ? mapping->quickbooksTaxCodeId : std::nullopt;
}

void chooseTaxCode(TaxCategoryCodes &pending, const QString &category, std::optional<QString> code)
{
    const auto chosen = std::ranges::find_if(
        pending, [&](const auto &choice) { return choice.first == category; });
    if (chosen != pending.end())
        chosen->second = std::move(code);
    else
        pending.emplace_back(category, std::move(code));
}
