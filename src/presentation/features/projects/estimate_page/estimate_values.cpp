/*
 * Reads an estimate's line items, number and status into the figures, texts and badge looks its
 * page shows. Lines are loosely typed JSON, so numbers are read leniently and fall back to a
 * default. The line total builds on the unit price reader, while the quantity's text is taken from
 * the JSON directly.
 */
#include "presentation/features/projects/estimate_page/estimate_values.h"

#include "core/utils/icu_text.h"
#include "core/utils/json/opaque_json.h"
#include "core/utils/numbers/number_text.h"
#include "data/models/projects/project_estimate.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/common_labels.h"
#include "l10n/texts/contracts_projects_quote_page.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype kShortIdLength = 8;

} // namespace

double estimateLineUnitPrice(const OpaqueJson &line)
{
    return numbertext::lenientReal(line.at("unit_price")).value_or(0);
}

double estimateLineTotal(const OpaqueJson &line)
{
    // A total of its own wins even when it is 0 or differs from the product. Without one, quantity
    // "3" and unit price 2.5 give 7.5, and no quantity gives 2.5.
    if (const auto total = numbertext::lenientReal(line.at("total")))
        return *total;
    // A quantity written as a number in text counts as that number.
    const double quantity = numbertext::lenientReal(line.at("quantity")).value_or(1);
    return quantity * estimateLineUnitPrice(line);
}

QString estimateLineQuantityText(const OpaqueJson &line)
{
    const nlohmann::ordered_json &quantity = line.at("quantity");
    if (quantity.is_null())
        return u"1"_s;
    // Text is taken out as it is, since dump() would put quotes around it.
    if (quantity.is_string())
        return QString::fromStdString(quantity.get<std::string>());
    return QString::fromStdString(quantity.dump());
}

QString estimateLocaleTag(const AppLocalizations &l10n)
{
    return icutext::languageTag({ l10n.languageCode(), l10n.countryCode() });
}

QString estimateTitle(const ProjectEstimate &estimate)
{
    if (estimate.number && !estimate.number->isEmpty())
        return *estimate.number;
    // An id shorter than this stays whole, as left() does not pad.
    return estimate.id.left(kShortIdLength);
}

EstimateStatusLook estimateStatusLook(const QString &status, const AppLocalizations &l10n)
{
    if (status == u"sent")
        return { texts::sent(l10n), BadgeVariant::info };
    if (status == u"accepted")
        return { texts::statusAccepted(l10n), BadgeVariant::success };
    if (status == u"converted")
        return { texts::convertedToOrder(l10n), BadgeVariant::primary };
    // Any status not matched above, unknown ones included, shows as a draft.
    return { texts::statusDraft(l10n), BadgeVariant::warning };
}
