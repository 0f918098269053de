/*
 * Builds and changes the choices a document is exported with as plain values: each method returns
 * a new PdfExportChoices and leaves its own object alone. startingExportChoices lays the default
 * template over the built-in defaults through withTemplate, which relies on fromTemplate and
 * copyWith, and then sets pricing, switches and title from the look in force. pdfPricingModes
 * fixes the order by which radio buttons and their texts are matched.
 */
#include "presentation/common/quotes/pdf/pdf_export_choices.h"

#include "core/utils/optional_text.h"
#include "data/models/quotes/document_template.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

#include <QStringList>

using namespace Qt::StringLiterals;

PdfExportChoices PdfExportChoices::copyWith(const Changes &changes) const
{
    PdfExportChoices next = *this;
    next.includeAttachments = changes.includeAttachments.value_or(includeAttachments);
    next.billToType = nonEmptyOrNone(changes.billToType).value_or(billToType);
    next.pricingMode = nonEmptyOrNone(changes.pricingMode).value_or(pricingMode);
    next.showQuantities = changes.showQuantities.value_or(showQuantities);
    next.showSignature = changes.showSignature.value_or(showSignature);
    // Presence is tested first, so an empty title clears the old one while an unset title keeps
    // it: "" over "Offer" leaves no title.
    if (changes.documentTitle)
        next.documentTitle = nonEmptyOrNone(changes.documentTitle);
    return next;
}

PdfExportChoices PdfExportChoices::fromTemplate(const DocumentTemplate &documentTemplate)
{
    const QuotePdfSettings &settings = documentTemplate.settings;
    return { .includeAttachments = settings.includeAttachments,
        .billToType = u"client"_s,
        .pricingMode = settings.defaultPricingMode,
        .showQuantities = settings.showQuantities,
        .showSignature = settings.showSignature,
        .documentTitle = settings.documentTitle,
        .look = settings };
}

PdfExportChoices PdfExportChoices::withTemplate(const DocumentTemplate &documentTemplate) const
{
    const PdfExportChoices preset = fromTemplate(documentTemplate);
    // An empty pricing mode in the template keeps the present one, since copyWith takes it as
    // unset. A template without a title passes an empty text on purpose, which clears a title left
    // by an earlier template.
    PdfExportChoices next = copyWith({ .pricingMode = preset.pricingMode,
        .showQuantities = preset.showQuantities,
        .showSignature = preset.showSignature,
        .documentTitle = preset.documentTitle.value_or(QString()) });
    next.look = preset.look;
    return next;
}

std::optional<DocumentTemplate> defaultDocumentTemplate(const QList<DocumentTemplate> &templates)
{
    // When several templates are marked, the first in the list wins.
    for (const DocumentTemplate &each : templates) {
        if (each.isDefault)
            return each;
    }
    return std::nullopt;
}

QString defaultPricingModeOf(
    const QuotePdfSettings &company, const std::optional<DocumentTemplate> &defaultTemplate)
{
    return (defaultTemplate ? defaultTemplate->settings : company).defaultPricingMode;
}

PdfExportChoices startingExportChoices(const QuotePdfSettings &company,
    const std::optional<DocumentTemplate> &defaultTemplate, bool showsPrices)
{
    PdfExportChoices choices;
    if (defaultTemplate)
        choices = choices.withTemplate(*defaultTemplate);
    // value_or returns a copy that lives as long as this reference, so the assignments below
    // cannot alter it.
    const QuotePdfSettings &look = choices.look.value_or(company);
    // With prices hidden, a template set to "detailed" still starts as "total_only".
    choices.pricingMode = showsPrices ? look.defaultPricingMode : u"total_only"_s;
    choices.showQuantities = look.showQuantities;
    choices.showSignature = look.showSignature;
    choices.documentTitle = look.documentTitle;
    return choices;
}

const QStringList &pdfPricingModes()
{
    static const QStringList modes { u"detailed"_s, u"per_area"_s, u"total_only"_s };
    return modes;
}

QString describeDocumentTemplate(
    const AppLocalizations &l10n, const DocumentTemplate &documentTemplate)
{
    const QuotePdfSettings &settings = documentTemplate.settings;
    QStringList parts;
    // A mode other than the two named here, an empty one included, is described as per area.
    if (settings.defaultPricingMode == u"detailed"_s)
        parts.append(texts::pdfPricingDetailed(l10n));
    else if (settings.defaultPricingMode == u"total_only"_s)
        parts.append(texts::pdfPricingTotalOnly(l10n));
    else
        parts.append(texts::pdfPricingPerArea(l10n));
    if (settings.showQuantities)
        parts.append(texts::pdfShowQuantities(l10n));
    if (settings.showSignature)
        parts.append(texts::pdfSignatureLine(l10n));
    return parts.join(u" · "_s);
}
