/*
 * Builds the dropdown by giving each mode from pdfPricingModes() a localized title while keeping
 * the raw mode as the item's value.
 */
#include "presentation/features/quotes/quote_page/send/quote_pricing_field.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"
#include "l10n/texts/quote_page_project_form.h"
#include "presentation/common/quotes/pdf/pdf_export_choices.h"
#include "presentation/common/widgets/fields/app_dropdown_field.h"

using namespace Qt::StringLiterals;

namespace {

QString pricingModeTitle(const AppLocalizations &l10n, const QString &mode)
{
    if (mode == u"detailed")
        return texts::pdfPricingDetailed(l10n);
    if (mode == u"per_area")
        return texts::pdfPricingPerArea(l10n);
    // Any other mode lands here, so a mode added to pdfPricingModes() needs its own branch or it
    // shows the total-only title.
    return texts::pdfPricingTotalOnly(l10n);
}

} // namespace

AppDropdownField *quotePricingField(const AppLocalizations &l10n, const QString &defaultMode)
{
    auto *field = new AppDropdownField(l10n, texts::pdfPricingMode(l10n));
    QList<DropdownItem> items;
    for (const QString &mode : pdfPricingModes()) {
        QString title = pricingModeTitle(l10n, mode);
        // With "per_area" as default, only that title gains the bracketed word; a default that
        // matches no mode marks nothing.
        if (mode == defaultMode)
            title += u" ("_s + texts::fontSizeDefault(l10n) + u")"_s;
        items.append({ .value = mode, .text = title });
    }
    field->setItems(items);
    return field;
}
