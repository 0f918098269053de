/*
 * Makes starter templates by laying a few choices over the company's base look, and maps a preset
 * group to its icon and label. documentStarterTemplates() picks the quote or the invoice list, and
 * both build their entries through starter(). isPaymentReceiptLook() goes the other way and
 * recognises a receipt by its title, so it depends on the same pdfReceiptTitle() text that the
 * receipt starters write.
 */
#include "presentation/common/company/document_starter_templates.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/commissions_invoice_documents.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace {

/// What sets one starter apart from the base look that every starter shares.
struct StarterLook {
    QString pricingMode;
    bool showDrawing = true;
    bool showCabinetLayout = false;
    bool showQuantities = true;
    bool showSignature = false;
    bool showDimensions = false;
    // Left unset, it also clears a title the base look had, because starter() assigns it as it is.
    std::optional<QString> documentTitle;
    // A starter that names no group lands in "quote", invoice starters included: the first and
    // third of invoiceStarters() do.
    QString presetGroup = u"quote"_s;
};

DocumentTemplate starter(DocumentTemplateType type, const QString &name, const StarterLook &look,
    const QuotePdfSettings &base)
{
    DocumentTemplate made;
    made.id = QString();
    made.docType = documentTemplateTypeText(type);
    made.name = name;
    made.isDefault = false;
    made.sortOrder = 0;
    // The base is copied first and then overwritten field by field, so a setting that StarterLook
    // doesn't carry keeps the company's value. Assigning the base any later would undo the
    // starter's choices.
    made.settings = base;
    QuotePdfSettings &settings = made.settings;
    // The copied times belong to the base settings, not to this new template.
    settings.createdAt.reset();
    settings.updatedAt.reset();
    settings.defaultPricingMode = look.pricingMode;
    settings.defaultShowDrawing = look.showDrawing;
    settings.defaultShowCabinetLayout = look.showCabinetLayout;
    settings.showQuantities = look.showQuantities;
    settings.showSignature = look.showSignature;
    settings.showDimensions = look.showDimensions;
    settings.documentTitle = look.documentTitle;
    settings.presetGroup = look.presetGroup;
    return made;
}

QList<DocumentTemplate> quoteStarters(const AppLocalizations &l10n, const QuotePdfSettings &base)
{
    const DocumentTemplateType quote = DocumentTemplateType::Quote;
    // Designated initialisers must follow the order in which StarterLook declares its fields, and
    // those left out take its defaults. The first entry therefore shows the drawing, quantities
    // and signature line, but no cabinet layout or dimensions.
    return {
        starter(quote, texts::pdfPresetStandard(l10n),
            { .pricingMode = u"per_area"_s, .showSignature = true }, base),
        starter(quote, texts::pdfPresetNoNumbers(l10n),
            { .pricingMode = u"per_area"_s, .showQuantities = false, .showSignature = true }, base),
        starter(quote, texts::pdfPresetAgreement(l10n),
            { .pricingMode = u"per_area"_s,
                .showQuantities = false,
                .showSignature = true,
                .documentTitle = texts::pdfAgreementTitle(l10n),
                .presetGroup = u"agreement"_s },
            base),
        starter(quote, texts::pdfPresetReceipt(l10n),
            { .pricingMode = u"total_only"_s,
                .showDrawing = false,
                .showQuantities = false,
                .documentTitle = texts::pdfReceiptTitle(l10n),
                .presetGroup = u"agreement"_s },
            base),
        starter(quote, texts::pdfPresetInternal(l10n),
            { .pricingMode = u"detailed"_s,
                .showCabinetLayout = true,
                .showDimensions = true,
                .presetGroup = u"internal"_s },
            base),
    };
}

QList<DocumentTemplate> invoiceStarters(const AppLocalizations &l10n, const QuotePdfSettings &base)
{
    const DocumentTemplateType invoice = DocumentTemplateType::Invoice;
    // The first and third entries differ, besides their names, only in the pricing mode:
    // "detailed" against "total_only".
    return {
        starter(invoice, texts::standard(l10n),
            { .pricingMode = u"detailed"_s, .showCabinetLayout = true, .showDimensions = true },
            base),
        starter(invoice, texts::pdfPresetReceipt(l10n),
            { .pricingMode = u"total_only"_s,
                .showDrawing = false,
                .showCabinetLayout = true,
                .showQuantities = false,
                .showDimensions = true,
                .documentTitle = texts::pdfReceiptTitle(l10n),
                .presetGroup = u"agreement"_s },
            base),
        starter(invoice, texts::pdfPresetNoUnitPrices(l10n),
            { .pricingMode = u"total_only"_s, .showCabinetLayout = true, .showDimensions = true },
            base),
    };
}

} // namespace

QList<DocumentTemplate> documentStarterTemplates(
    const AppLocalizations &l10n, DocumentTemplateType type, const QuotePdfSettings &base)
{
    // Every kind other than Invoice gets the quote starters.
    return type == DocumentTemplateType::Invoice ? invoiceStarters(l10n, base)
                                                 : quoteStarters(l10n, base);
}

bool isPaymentReceiptLook(const QuotePdfSettings &settings)
{
    // A missing title is treated like an empty one, and spaces around a title don't prevent a
    // match.
    const QString title = settings.documentTitle.value_or(QString()).trimmed();
    if (title.isEmpty())
        return false;
    // The title was written in the language in use when the template was made, which need not be
    // the current one, so the receipt title of each listed language is tried.
    for (const AppLocalizations &l10n : { AppLocalizations(u"en"_s),
             AppLocalizations(u"pt"_s, u"BR"_s), AppLocalizations(u"es"_s) }) {
        if (title.compare(texts::pdfReceiptTitle(l10n), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString documentPresetIcon(const QString &presetGroup)
{
    if (presetGroup == u"agreement"_s)
        return u"handshake"_s;
    if (presetGroup == u"internal"_s)
        return u"business_center"_s;
    // "quote", an empty group and an unknown one all end here. The two names tested above must
    // stay equal to those the starters set.
    return u"description"_s;
}

QString documentPresetGroupLabel(const AppLocalizations &l10n, const QString &presetGroup)
{
    if (presetGroup == u"agreement"_s)
        return texts::pdfPresetGroupAgreement(l10n);
    if (presetGroup == u"internal"_s)
        return texts::pdfPresetGroupInternal(l10n);
    // Falls back in the same way as documentPresetIcon(), so an unknown group gets a quote's icon
    // and label together.
    return texts::pdfPresetGroupQuote(l10n);
}
